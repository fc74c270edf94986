#pragma once

#include <map>

#include "battle/Forward.h"
#include "engine/core/Asset.h"
#include "engine/core/Color.h"
#include "engine/scene/Object.h"

namespace Quorbit {

/// The battle's tuning, shared by all stages.
struct SO_StageConfigData final : Engine::Asset {
  static void Describe(Engine::Fields<SO_StageConfigData>& field);

  // For developer builds.
  Engine::Ref<Engine::Object> forceStage;  // Built in place of the stage's own wave.
  bool enableCheat_OnlyDev = true;
  bool cheat_FullSkinFromStart_OnlyDev = false;

  int totalWaveCount = 20;  // The stages go round these.
  float Player_RunSpeed = 25;
  float Player_RunSpeed_Acc = 5;
  int Player_HitDamage = 10;
  float Player_MoveMaxX = 4;  // Half the track's width.
  float Player_HoriMoveSpeedMultByDrag = 3;
  float Enemy_DieRemoveHeight = 35;
  float SYS_SlowMotionTimeScaleMult = 0.3f;
  float SYS_HideEnemyFromPlayerZ = 250;
  float Player_BasicBodyScale = 1.55f;
  std::vector<float> Player_Trans_BodyScaleMult;  // One for each tier.
  std::shared_ptr<Engine::Sound> SFX_GetCoin;
  std::shared_ptr<Engine::Sound> SFX_Roullet;
  int bossKillBonus_Dia = 500;
  float endGameMaxMult_Dia = 4.5f;
  bool endGame_CamFollowsPlayerY = false;
  std::shared_ptr<Engine::Material> deadMat_boss;
  int BSRaid_MaxTicketCount = 1;
  int BSRaid_TicketRefillDurationSec = 1800;
  int BSRaid_MaxWavePartsCount = 9;
};

/// A list of world looks that waves can be set up from.
struct SO_WaveBGPreset final : Engine::Asset {
  struct BGPreset {
    static void Describe(Engine::Fields<BGPreset>& field);

    std::string id;
    Engine::Ref<Engine::Object> bgObj;
    std::shared_ptr<Engine::Material> ref_skyBoxMat;
    Engine::Color ref_camFogColor;
    std::shared_ptr<Engine::Texture> ref_trackTexture;
  };

  static void Describe(Engine::Fields<SO_WaveBGPreset>& field);

  std::vector<BGPreset> bgPresetList;
};

/// The place for settings that must be made before the first scene. There are none.
struct Config {
  static void InitConfig() {}
};

namespace Lobby::UI {

/// The `Stage` table, by stage number.
class StageDataManager {
 public:
  struct StageInfo {
    int id = 0;
    int recommend_lv = 0;
  };

  static const StageDataManager& Shared();

  /// Stages past the table take its last row.
  int GetStageRecommendedLevel(int stageNum) const;
  std::optional<StageInfo> GetStageInfo(int stageNum) const;

 private:
  StageDataManager();

  std::map<int, StageInfo> _stageStaticData;
};

}  // namespace Lobby::UI
}  // namespace Quorbit
