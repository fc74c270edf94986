/*
 * Binds the fields of the battle's tuning assets and looks up recommended levels by stage number.
 * `StageDataManager` copies the `Stage` table into a map once, and its lookups read only that
 * copy.
 */
#include "battle/stage/StageConfig.h"

#include "app/statics/CampaignRows.h"
#include "app/statics/DataBase.h"
#include "engine/audio/Sound.h"
#include "engine/core/Fields.h"
#include "engine/core/Log.h"
#include "engine/render/Material.h"
#include "engine/render/Texture.h"

using namespace Engine;
using namespace Korvel::Statics;

namespace Quorbit {

void SO_StageConfigData::Describe(Fields<SO_StageConfigData>& field) {
  ENGINE_FIELDS(field, forceStage, enableCheat_OnlyDev, cheat_FullSkinFromStart_OnlyDev, totalWaveCount,
                Player_RunSpeed, Player_RunSpeed_Acc, Player_HitDamage, Player_MoveMaxX, Player_HoriMoveSpeedMultByDrag,
                Enemy_DieRemoveHeight, SYS_SlowMotionTimeScaleMult, SYS_HideEnemyFromPlayerZ, Player_BasicBodyScale,
                Player_Trans_BodyScaleMult, SFX_GetCoin, SFX_Roullet, bossKillBonus_Dia, endGameMaxMult_Dia,
                endGame_CamFollowsPlayerY, deadMat_boss, BSRaid_MaxTicketCount, BSRaid_TicketRefillDurationSec,
                BSRaid_MaxWavePartsCount);
}

void SO_WaveBGPreset::BGPreset::Describe(Fields<BGPreset>& field) {
  ENGINE_FIELDS(field, id, bgObj, ref_skyBoxMat, ref_camFogColor, ref_trackTexture);
}

void SO_WaveBGPreset::Describe(Fields<SO_WaveBGPreset>& field) { ENGINE_FIELDS(field, bgPresetList); }

namespace Lobby::UI {

StageDataManager::StageDataManager() {
  for (const Stage* row : DataBase::GetValues<Stage>()) _stageStaticData[row->id] = {row->id, row->recommend_lv};
}

const StageDataManager& StageDataManager::Shared() {
  // Built on the first call, so the table has to be loaded by then; rows added later are not seen.
  static const StageDataManager _shared;
  return _shared;
}

int StageDataManager::GetStageRecommendedLevel(int stageNum) const {
  // Uses the row count as the last id, which holds only while ids run from 1 without gaps. With 50
  // rows, stage 73 becomes 50, and 0 or a negative number becomes 1.
  const int key = stageNum < 2 ? 1 : std::min(stageNum, static_cast<int>(_stageStaticData.size()));
  const auto info = GetStageInfo(key);
  // Reached when the ids have a gap or the table is empty, where stage 5 becomes key 0. The caller
  // then gets level 0.
  if (!info) Log::Error("Stage Static Data의 ID 가 순차적으로 배열되어있지 않습니다! ID={0} 가 없습니다!", key);
  return info ? info->recommend_lv : 0;
}

std::optional<StageDataManager::StageInfo> StageDataManager::GetStageInfo(int stageNum) const {
  // No clamping here: a number outside the table gives an empty result.
  const auto entry = _stageStaticData.find(stageNum);
  return entry == _stageStaticData.end() ? std::nullopt : std::optional(entry->second);
}

}  // namespace Lobby::UI
}  // namespace Quorbit
