#pragma once

#include "battle/Forward.h"
#include "engine/core/Color.h"
#include "engine/scene/Object.h"

namespace Quorbit {

class BossEnemy;
class Enemy;

/// The two arms of a remote experiment.
enum class E_AB_TEST { ORIGIN, OTHER };

/// What a wave template says about itself: the looks of its normal world ("Origin") and of its bonus worlds ("Gate"),
/// its portals, its boss, and where a revived character is put.
class WaveInfo final : public Engine::Component {
 public:
  /// The bonus worlds lie this far to the side.
  static constexpr float anotherDimensionPosX = 1000;
  static constexpr float anotherDimensionPosX_Good = 2000;
  static constexpr int trackCountFromLastEnemy = 6;
  static constexpr float blockWidthZ = 7;

  static void Describe(Engine::Fields<WaveInfo>& field);

  /// The first point ahead, or else the last.
  Engine::Vec3 GetNextRespawnPoint(Engine::Vec3 curPlayerPos, bool isAnotherDimension) const;
  /// The boards share one material, and so does their trim: they all change at once.
  void ApplyBackgroundTexture(bool isOriginal);
  /// Hides the other backgrounds; all of them for null.
  void ShowOnlyBackground(const Engine::Object* background);

  Enemy* portalObj() const;
  Enemy* portalObj_Boss() const;
  Enemy* portalObj_Good() const;
  Enemy* portalObjOut() const;
  Enemy* portalObjOut_Good() const;
  BossEnemy* bossEnemy() const;

  const std::shared_ptr<Engine::Material>& Ref_skyBoxMat_Origin() const { return ref_skyBoxMat_Origin; }
  const std::shared_ptr<Engine::Material>& Ref_skyBoxMat_Gate() const { return ref_skyBoxMat_Gate; }
  // A is the distance fog, B the height fog.
  Engine::Color Ref_camFog_Origin_A() const { return ref_camFog_Origin_A; }
  Engine::Color Ref_camFog_Origin_B() const { return ref_camFog_Origin_B; }
  Engine::Color Ref_camFog_Gate_A() const { return ref_camFog_Gate_A; }
  Engine::Color Ref_camFog_Gate_B() const { return ref_camFog_Gate_B; }
  float PlayerStartHeight() const { return playerStartHeight; }

  Engine::Ref<Engine::Object> bg_Origin, bg_Gate, bg_Gate_Good;
  std::vector<Engine::Vec3> respawnPoints, respawnPoints_Gate;  // In track order.

 private:
  static constexpr std::string_view _materialName = "BG_Obj_All";

  std::shared_ptr<Engine::Material> ref_skyBoxMat_Origin, ref_skyBoxMat_Gate;
  Engine::Color ref_camFog_Origin_A, ref_camFog_Origin_B, ref_camFog_Gate_A, ref_camFog_Gate_B;
  std::shared_ptr<Engine::Texture> ref_texture_Origin, ref_texture_InGate;
  std::shared_ptr<Engine::Material> _trimMaterial;  // Of the road's rims and barriers.
  Engine::Color _trimColor_Origin, _trimColor_InGate;
  float playerStartHeight = 0;
  std::vector<Engine::Ref<Engine::Object>> _boards;
  Engine::Ref<Enemy> _portalObj, _portalObj_Boss, _portalObj_Good, _portalObjOut, _portalObjOut_Good;
  Engine::Ref<BossEnemy> _bossEnemy;

  // Notes for the wave's author; the game does not read them.
  bool isBossStage = false;
  E_AB_TEST AB_BOSS = E_AB_TEST::OTHER;
  Engine::Ref<Engine::Object> _bonusWavePrefab, _bonusWavePrefab_Good, _bonusWaveObj, _bonusWaveObj_Good,
      _trackContainer;
  int bgPresetIndex_Origin = 0, bgPresetIndex_Gate = 0;
};

/// Marks a stretch of raid track that joins any other.
class WaveParts final : public Engine::Component {};

/// Marks a place of `WaveInfo`'s respawn lists; it hides itself.
class RespawnPoint final : public Engine::Component {
  void OnFirstFrame() override { Owner().SetActive(false); }
};

}  // namespace Quorbit
