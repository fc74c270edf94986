/*
 * Answers the battle's questions about one wave and switches its scenery. Respawn lookups choose
 * between the normal and the bonus world's point list, while the two background methods act
 * separately: one recolours the trim and swaps the board texture, the other picks which background
 * object is visible.
 */
#include "battle/stage/WaveInfo.h"

#include "battle/units/BossEnemy.h"
#include "engine/core/Fields.h"
#include "engine/core/Log.h"
#include "engine/render/Material.h"
#include "engine/render/ModelRenderer.h"
#include "engine/render/Texture.h"

using namespace Engine;

namespace Quorbit {

void WaveInfo::Describe(Fields<WaveInfo>& field) {
  ENGINE_FIELDS(field, bg_Origin, bg_Gate, bg_Gate_Good, ref_skyBoxMat_Origin, ref_skyBoxMat_Gate, ref_camFog_Origin_A,
                ref_camFog_Origin_B, ref_camFog_Gate_A, ref_camFog_Gate_B, ref_texture_Origin, ref_texture_InGate,
                _boards, _trimMaterial, _trimColor_Origin, _trimColor_InGate);
  ENGINE_FIELDS(field, _portalObj, _portalObj_Boss, _portalObj_Good, _portalObjOut, _portalObjOut_Good, _bossEnemy,
                playerStartHeight, respawnPoints, respawnPoints_Gate);
  ENGINE_FIELDS(field, isBossStage, AB_BOSS, _bonusWavePrefab, _bonusWavePrefab_Good, _bonusWaveObj, _bonusWaveObj_Good,
                _trackContainer, bgPresetIndex_Origin, bgPresetIndex_Gate);
}

Enemy* WaveInfo::portalObj() const { return _portalObj; }
Enemy* WaveInfo::portalObj_Boss() const { return _portalObj_Boss; }
Enemy* WaveInfo::portalObj_Good() const { return _portalObj_Good; }
Enemy* WaveInfo::portalObjOut() const { return _portalObjOut; }
Enemy* WaveInfo::portalObjOut_Good() const { return _portalObjOut_Good; }
BossEnemy* WaveInfo::bossEnemy() const { return _bossEnemy; }

Vec3 WaveInfo::GetNextRespawnPoint(Vec3 curPlayerPos, bool isAnotherDimension) const {
  const std::vector<Vec3>& points = isAnotherDimension ? respawnPoints_Gate : respawnPoints;
  // `points.back()` below needs at least one point, so an empty list is logged and answered with
  // the zero vector.
  if (points.empty()) {
    Log::Error("Respawn Point 가 하나도 없습니다! isAnotherDimension={0}", isAnotherDimension);
    return Vec3(0);
  }
  // The comparison is strict, so a point level with the player is passed over. With points at z 0,
  // 100 and 200, a player at 100 gets 200, and so does one at 250. The first match is the nearest
  // only because the list is in track order.
  const auto ahead = std::ranges::find_if(points, [&](Vec3 point) { return point.z > curPlayerPos.z; });
  return ahead == points.end() ? points.back() : *ahead;
}

void WaveInfo::ApplyBackgroundTexture(bool isOriginal) {
  // Done before the texture check, so the trim still changes in a wave that has no texture for
  // this world.
  if (_trimMaterial) _trimMaterial->color = isOriginal ? _trimColor_Origin : _trimColor_InGate;
  const auto& texture = isOriginal ? ref_texture_Origin : ref_texture_InGate;
  if (!texture) return;
  for (const Object* board : _boards) {
    const auto* renderer = board ? board->GetInChildren<ModelRenderer>() : nullptr;
    // Boards without a model or with a differently named material are skipped until one with the
    // expected material turns up.
    if (!renderer || renderer->SharedMaterial()->Name() != _materialName) continue;
    // Writing to the shared material once reaches every board that uses it, so the search ends
    // here.
    return renderer->SharedMaterial()->SetTexture("_MainTex", texture);
  }
}

void WaveInfo::ShowOnlyBackground(const Object* background) {
  // Compares object identity, so passing an object that is none of the three hides them all.
  for (Object* candidate : {bg_Origin, bg_Gate, bg_Gate_Good}) Show(candidate, candidate == background);
}

}  // namespace Quorbit
