/*
 * Controls how a wave looks: sky, camera fog, background and pooled effects. AdoptWaveLooks copies
 * the materials and colours of curWaveObj into the manager, and the change routines blend between
 * those copies, so it has to run before a world change. Entering and leaving the other dimension
 * both go through ChangeWorld, which starts the fog and sky blends side by side. Effects are drawn
 * by name from the pools that CreateEffectPools sets up.
 */
#include "app/save/UserData.h"
#include "battle/flow/BattleManager.h"
#include "battle/objects/BattleTrack.h"
#include "battle/player/Player.h"
#include "battle/stage/WaveInfo.h"
#include "battle/ui/BattleUIManager.h"
#include "battle/units/Enemy.h"
#include "bossraid/BossRaidManager.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/render/Atmosphere.h"
#include "engine/render/Material.h"
#include "engine/resources/Resources.h"
#include "foundation/pool/ObjectPoolingManager.h"
#include "foundation/util/tessel/Transforms.h"
#include "lobby/LobbyUIMain.h"

using namespace Engine;

namespace Quorbit {
namespace {

constexpr float RETURN_BEYOND_PORTAL = 8;
constexpr float FOG_FADE_TIME = 1.5f;
// Height scale at which a shrinking building stops, in place of an exact zero.
constexpr float FLATTENED = 0.0001f;

using Names = std::initializer_list<std::string_view>;

void BlendMaterial(Material& target, const Material& from, const Material& to, float t, Names colors, Names numbers) {
  for (const auto name : colors) target.SetColor(name, Lerp(from.GetColor(name), to.GetColor(name), t));
  for (const auto name : numbers) target.SetFloat(name, Lerp(from.GetFloat(name), to.GetFloat(name), t));
}

// Only the active sky is written; the two source materials stay as they were. If either is
// missing, the sky keeps its present look.
void BlendSky(const Material* from, const Material* to, float t) {
  if (!from || !to) return;
  BlendMaterial(*Sky::Active(), *from, *to, t, {"_SkyColor", "_HorizonColor", "_GroundColor"},
                {"_Exponent1", "_Exponent2"});
}

}  // namespace

const std::vector<BattleManager::EffectInfo> BattleManager::_effectInfos = {
    {"FX_slash_01", 30},   {"FX_hit_01", 30},         {"FX_hit_10", 2},        {"FX_hit_Ilsum", 30},
    {"FX_Ilsum", 5},       {"FX_LightningStrike", 5}, {"FX_Lvup_Big", 10},     {"FX_Lvup_Small", 30},
    {"FX_FallEmo", 2},     {"FX_Change", 4},          {"FX_EndGameAttack", 2}, {"FX_StartBoost", 2},
    {"FX_FireTornado", 1}, {"FX_IceAxeThrow", 1},     {"FX_hit_07", 1},        {"FX_Dash", 5}};

std::string BattleManager::EffectInfo::Path() const { return Unit::EffectPath(Name); }

void BattleManager::AdoptWaveLooks() {
  WaveInfo& wave = *curWaveObj;
  ref_skyBoxMat_Origin = wave.Ref_skyBoxMat_Origin();
  ref_skyBoxMat_Gate = wave.Ref_skyBoxMat_Gate();
  Color_CamFog_Origin_A = wave.Ref_camFog_Origin_A();
  Color_CamFog_Origin_B = wave.Ref_camFog_Origin_B();
  Color_CamFog_GateWorld_A = wave.Ref_camFog_Gate_A();
  Color_CamFog_GateWorld_B = wave.Ref_camFog_Gate_B();
  wave.ShowOnlyBackground(wave.bg_Origin);
  for (auto* marker : wave.Owner().GetAllInChildren<BattleTrackMaker>()) marker->Owner().SetActive(false);
  wave.ApplyBackgroundTexture(true);
}

void BattleManager::ResetMaterials() {
  if (fogFX_Camera) fogFX_Camera->SetEnabled(Common::UserData::Option::Fancy());
  SetFogColors(Color_CamFog_Origin_A, Color_CamFog_Origin_B);
  // Blending the origin with itself at 0 simply copies its values into the active sky, which
  // clears away colours left by the gate world.
  if (!_cheatIsBackgroundColorSolid) BlendSky(ref_skyBoxMat_Origin.get(), ref_skyBoxMat_Origin.get(), 0);
}

void BattleManager::EnterAnotherDimension(bool isHardMode) {
  for (Enemy* exit : {curWaveObj->portalObjOut(), curWaveObj->portalObjOut_Good()}) {
    if (!exit) continue;
    UnregistEnemy(*exit);
    exit->Owner().SetActive(true);
  }
  ChangeWorld(true, isHardMode);
  // SetCameraTargetX reads the player's pivot and position, so it has to come after the player's
  // own change of dimension.
  if (player->EnterAnotherDimension(isHardMode)) SetCameraTargetX();
  _uiMain->SetVisibleStageText(false);
  if (!BossRaidManager::IsBossStage()) BattleUIManager::Shared()->ShowBonusWaveUI();
}

void BattleManager::OutAnotherDimension() {
  _uiMain->SetVisibleStageText(true);
  ChangeWorld(false, false);
  const Enemy* portal = curWaveObj->portalObj() ? curWaveObj->portalObj() : curWaveObj->portalObj_Good();
  // A portal at z 100 gives 108, just past it, and the good portal stands in when the normal one
  // is absent. With neither, the player's current z is used.
  const float z = portal ? portal->Owner().Position().z + RETURN_BEYOND_PORTAL : player->Owner().Position().z;
  if (player->OutAnotherDimension(z)) SetCameraTargetX();
}

void BattleManager::ChangeWorld(bool goGate, bool isHardMode) {
  WaveInfo& wave = *curWaveObj;
  // Under this cheat the sky, fog and background objects stay put, and only the background texture
  // changes.
  if (!_cheatIsBackgroundColorSolid) {
    std::pair from{Color_CamFog_Origin_A, Color_CamFog_Origin_B},
        to{Color_CamFog_GateWorld_A, Color_CamFog_GateWorld_B};
    if (!goGate) std::swap(from, to);
    // The fade begins at the stored colours of the world being left, not at whatever is on screen.
    StartRoutine(CO_ChangeSkyFogColor(from.first, from.second, to.first, to.second));
    StartRoutine(CO_ChangeSkyBoxColor(goGate));
    wave.ShowOnlyBackground(!goGate ? wave.bg_Origin : isHardMode ? wave.bg_Gate_Good : wave.bg_Gate);
  }
  wave.ApplyBackgroundTexture(!goGate);
}

void BattleManager::SetGradientColor(Gradient& gradient, Color destColor) {
  // One colour from transparent to opaque, so only the strength of the fog varies along the
  // gradient.
  gradient = Gradient(destColor.WithAlpha(0), destColor.WithAlpha(1));
}

void BattleManager::SetFogColors(Color distance, Color height) {
  if (!fogFX_Camera) return;
  SetGradientColor(fogFX_Camera->distanceGradient, distance);
  SetGradientColor(fogFX_Camera->heightGradient, height);
  fogFX_Camera->Apply();
}

// Calls show with the elapsed share of duration, then once more with exactly 1, which the loop
// itself doesn't reach. With a duration of 1 and frames of 0.4, show gets 0, 0.4, 0.8 and 1. A
// duration of 0 goes straight to 1. The timer must outlive the routine, and routines that overlap
// need separate timers, because each start sets its timer to zero.
Routine BattleManager::Co_Convert(float* timer, float duration, std::function<void(float)> show) {
  for (*timer = 0; *timer < duration;) {
    show(*timer / duration);
    *timer += Time::Delta();
    co_await NextFrame();
  }
  show(1);
}

Routine BattleManager::CO_ChangeSkyFogColor(Color OriginA_, Color OriginB_, Color DestA_, Color DestB_) {
  // The colours are captured by value, since the routine runs on after the caller's own variables
  // are gone.
  return Co_Convert(&SkyColorTimer, convertDuration,
                    [=, this](float t) { SetFogColors(Lerp(OriginA_, DestA_, t), Lerp(OriginB_, DestB_, t)); });
}

Routine BattleManager::CO_ChangeSkyBoxColor(bool goGate) {
  return Co_Convert(&SkyBoxColorTimer, convertDuration, [this, goGate](float t) {
    // The way back plays the same blend in reverse: at t 0.25 the sky still has 0.75 of the gate
    // look.
    BlendSky(ref_skyBoxMat_Origin.get(), ref_skyBoxMat_Gate.get(), goGate ? t : 1 - t);
  });
}

Routine BattleManager::CO_ChangeGroundFogColor(bool goGate) {
  return Co_Convert(&GroundColorTimer, 1, [this, goGate](float t) {
    // Tested at each step, so with a material missing the routine runs its full time and changes
    // nothing.
    if (!fogMat_Ground || !ref_groundMat_Origin || !ref_groundMat_Gate) return;
    BlendMaterial(*fogMat_Ground, *ref_groundMat_Origin, *ref_groundMat_Gate, goGate ? t : 1 - t, {"_Color"},
                  {"_IntersectionThresholdMax"});
  });
}

Routine BattleManager::CO_ShowHideBuildings(bool goGate) {
  return Co_Convert(&showBuildngTimer, convertDuration, [this, goGate](float t) {
    if (!building_Origin || !building_Gate) return;
    // The building of the world being left shrinks while the other grows: at t 0.3 their heights
    // are 0.7 and 0.3.
    tesselExtension::SetScaleY(*(goGate ? building_Origin : building_Gate), std::max(1 - t, FLATTENED));
    tesselExtension::SetScaleY(*(goGate ? building_Gate : building_Origin), t);
  });
}

Routine BattleManager::Co_FadeOutFog() {
  const auto setIntensity = [this](float intensity) {
    if (!fogFX_Camera) return;
    fogFX_Camera->distanceIntensity = fogFX_Camera->heightIntensity = intensity;
    fogFX_Camera->Apply();
  };
  for (float remaining = FOG_FADE_TIME; remaining > 0;) {
    remaining -= Time::Delta();
    // After 0.3 of the 1.5 seconds the intensity is 1.2 / 1.5 = 0.8. The floor at zero keeps a
    // long last frame from making it negative.
    setIntensity(std::max(remaining, 0.0f) / FOG_FADE_TIME);
    co_await NextFrame();
  }
  setIntensity(0);
  ShowFinishConfetties(false);
}

void BattleManager::CreateEffectPools() {
  // The first layer is kept across scenes and reused by later calls, so the pools keep a parent
  // that outlives the scene.
  if (!objectPoolLayer_DontDestroy) {
    objectPoolLayer->KeepAcrossScenes();
    objectPoolLayer_DontDestroy = objectPoolLayer;
  }
  for (const EffectInfo& effect : _effectInfos) CreateObjectPool(effect.Name, effect.Path(), effect.Capacity, 0);
}

void BattleManager::CreateObjectPool(const std::string& objName, const std::string& href, int initialPoolSize,
                                     int maxPoolSize) {
  auto& pools = ObjectPoolingManager::Instance();
  // An existing pool is left as it is, so this can run again in each scene, but a new size has no
  // effect on it.
  if (pools.CheckPoolExists(objName)) return;
  pools.CreatePool(Resources::Template(href), initialPoolSize, maxPoolSize, objectPoolLayer_DontDestroy);
}

Object* BattleManager::GetObject(const std::string& objName) {
  return ObjectPoolingManager::Instance().GetObject(objName);
}

Object* BattleManager::ShowEffect(const std::string& name, Vec3 position) {
  Object* effect = GetObject(name);
  if (effect) effect->SetPosition(position);
  return effect;
}

Routine BattleManager::Co_PreLoadFx() {
  // The flag is set before the first wait, so a second start ends at once even while the first is
  // still waiting.
  if (std::exchange(_isPreLoadedFxs, true)) co_return;
  std::vector<Ref<Object>> shown;
  // Requests every effect twice, 32 requests for the 16 entries, and holds them all before hiding
  // any, so the second round can't be given an object hidden after the first.
  for (int round = 0; round < 2; ++round) {
    for (const EffectInfo& effect : _effectInfos) shown.emplace_back(GetObject(effect.Name));
  }
  co_await Seconds(0.25f);
  for (Object* effect : shown) Show(effect, false);
  co_await Seconds(1);
  _useCheckFancy = true;
}

void BattleManager::ColorChangeEffect() {
  const auto material = Player::LoadSkinColor();
  if (!material) return;
  // The effect is found by the name of the skin colour's material, so the two names must match. A
  // player without such a material gets no effect and no error.
  const std::string path = fmt::format("Prefabs/Effects/FX_Color/{}", material->Name());
  const Object* effect = Resources::Template(path);
  if (!effect) return Log::Error("{} 를 찾을 수 없습니다", path);
  effect->Instantiate();
}

}  // namespace Quorbit
