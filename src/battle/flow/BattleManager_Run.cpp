/*
 * Runs the parts of a battle that stretch over time or end in a scene load: the intro flight, the
 * start boost offered for a rewarded video, the waits before a result, the restarts and the
 * cheats. The routines wait and then mostly hand control on through SwitchPhase. A boost goes from
 * the offer to the button, to the video's callback and on to a duration routine; these steps share
 * _boostOffer and _coUpdateStartBoostDuration. A restart writes the boss choice to static fields
 * before it loads the scene, because statics outlive the scene's objects.
 */
#include <limits>

#include "app/ads/AdsHelper.h"
#include "app/ads/WatchVideo.h"
#include "app/audio/SoundManager.h"
#include "app/save/User.h"
#include "app/save/UserData.h"
#include "app/startup/BuildSetting.h"
#include "app/startup/Loader.h"
#include "app/statics/RemoteConfig.h"
#include "arcadeidle/ArcadeIdleManager.h"
#include "battle/flow/BattleManager.h"
#include "battle/flow/PlayerDataManager.h"
#include "battle/flow/TimeManager.h"
#include "battle/player/Player.h"
#include "battle/stage/WaveInfo.h"
#include "battle/units/BossEnemy.h"
#include "bossraid/BossRaidManager.h"
#include "bossraid/BossRaidUIMain.h"
#include "engine/animation/Animator.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/render/Atmosphere.h"
#include "foundation/pool/ObjectPoolingManager.h"
#include "foundation/ui/SimpleLoading.h"
#include "foundation/util/tessel/SceneReload.h"
#include "lobby/IngameView.h"
#include "lobby/LobbyUIMain.h"
#include "rewards/ShadowRewardManager.h"
#include "rewards/ShadowRewardSkinRoot.h"
#include "rewards/ShadowRewardView.h"

using namespace Engine;
using namespace Korvel::Core;
using namespace Korvel::Statics;
using Korvel::BuildTools::BuildSetting;
using KorvelAssets::Common::AdsHelper;
using KorvelAssets::Loading::SimpleLoading;

namespace Quorbit {
namespace {

using enum E_GamePhase;

// Far longer than a video, so the freeze lasts until EndStopMotion is called.
constexpr float VIDEO_HIT_STOP = 9999;
/// Boosts multiply the speed again and again; past this the contacts could no longer keep up.
constexpr float MAX_BOOSTED_SPEED = 250;

constexpr Vec3 INTRO_VIEW_OFFSET{-1.5f, 21.1f, -21};
constexpr float INTRO_HOLD_TIME = 1.4f;
constexpr float INTRO_GLIDE_TIME = 3;
constexpr float INTRO_GLIDE_GAIN = 0.02f;

// The fields and the pools are dealt with before the load is requested, so the new scene starts
// from the new values.
void ReloadGameScene(std::string bossName, int bossStageNum) {
  BossRaidManager::BossStage_BossName = std::move(bossName);
  BossRaidManager::BossStage_BossStageNum = bossStageNum;
  ObjectPoolingManager::Instance().ResetAllPooledObjects();
  tesselExtension::LoadSceneAsync("GameScene");
}

}  // namespace

// Waits until the offer is taken, its time runs out or the character dies. It ends at once without
// an in-game view, below the minimum stage or on a boss stage.
Routine BattleManager::Co_ProcStartBoost() {
  if (!_uiMain->IngameView()) co_return;
  if (User::Stage() < GetRemoteConfigInt(RemoteConfig::START_BOOST_STAGE_MIN) || BossRaidManager::IsBossStage())
    co_return;
  co_await Seconds(0.5f);

  _boostOffer = {.isWait = true};
  Hud().ShowStartBoost([this] { OnPressStartBoost(); });
  const float limit = GetRemoteConfigFloat(RemoteConfig::START_BOOST_WAIT);
  for (float timer = 0; timer < limit && _boostOffer.isWait && player->isAlive();) {
    // The battle's clock stands still during the video's hit-stop, so the offer can't run out
    // while the video plays.
    timer += TimeManager::deltaTime();
    co_await NextFrame();
  }
  // Locked before hiding, so a press that arrives while the button is going away does nothing.
  _boostOffer.lockedBtn = true;
  Hud().HideStartBoost();
}

void BattleManager::OnPressStartBoost() {
  // The exchange locks the button and tells whether it was locked already, so a double press
  // starts one video.
  if (std::exchange(_boostOffer.lockedBtn, true)) return;
  TimeManager::Shared()->StopMotion(VIDEO_HIT_STOP);
  WatchVideo(*this, AdsHelper::ShowRewardedVideo_IngameStartBoost, [this](bool isRewarded) {
    _boostOffer.lockedBtn = isRewarded;  // A paid offer closes on its next frame: no second video before then.
    // A refused or failed video must lift the freeze here. After a rewarded one,
    // Co_UpdateStartBoostDuration lifts it.
    if (!isRewarded) return TimeManager::Shared()->EndStopMotion();
    _boostOffer.isWait = false;
    EnterStartBoost();
  });
}

void BattleManager::EnterStartBoost() {
  // A boost still running is stopped first; otherwise two countdowns would drive the same gauge
  // and the older one would end the new boost early.
  _coUpdateStartBoostDuration.Stop();
  _coUpdateStartBoostDuration = StartRoutine(Co_UpdateStartBoostDuration());
}

Routine BattleManager::Co_UpdateStartBoostDuration() {
  TimeManager::Shared()->EndStopMotion();
  PlaySfx(sfx_powerUp);
  const float speedUp = std::max(1.0f, GetRemoteConfigFloat(RemoteConfig::START_BOOST_SPEED_UP));
  // A configured factor below 1 counts as 1, so a boost can't slow the character. With a factor of
  // 1.5, 100 becomes 150, while 200 would give 300 and is held at 250. ExitStartBoost doesn't take
  // the speed back.
  _playerSpeedOverride = std::min(_playerSpeedOverride * speedUp, MAX_BOOSTED_SPEED);
  player->SetIsStartBoostMode(true);
  UpdateEnemyLevelFx();
  Hud().SetVisibleStartBoostDurationGauge(true);

  const float duration = GetRemoteConfigFloat(RemoteConfig::START_BOOST_DURATION);
  // Counts on the battle's clock, so a hit-stop pauses the boost and a slow motion stretches it.
  // The gauge falls from full to empty.
  for (float remaining = duration; remaining >= 0; remaining -= TimeManager::deltaTime()) {
    Hud().SetStartBoostDurationNormal(InverseLerp(0, duration, remaining));
    co_await NextFrame();
  }
  ExitStartBoost();
}

void BattleManager::ExitStartBoost() {
  Hud().SetVisibleStartBoostDurationGauge(false);
  player->SetIsStartBoostMode(false);
  UpdateEnemyLevelFx();
}

// Clears away both the offer and a running boost at once.
void BattleManager::ForceExitStartBoost() {
  Hud().HideStartBoost_Immediately();
  if (!_coUpdateStartBoostDuration) return;
  // A stopped routine never reaches its own call of ExitStartBoost, so the gauge and the
  // character's mode have to be reset here.
  _coUpdateStartBoostDuration.Stop();
  ExitStartBoost();
}

void BattleManager::Revive() {
  if (!player->isAlive()) SwitchPhase(REVIVE_WAIT);
}

void BattleManager::WaitAndAction(float waitTime, std::function<void()> onFinish) {
  StartRoutine(CO_WaitAndAction(waitTime, std::move(onFinish)));
}

// The callback is taken by value and so lives in the routine until the wait is over, whatever
// becomes of the caller's copy. An empty one is skipped.
Routine BattleManager::CO_WaitAndAction(float waitTime, std::function<void()> onFinish) {
  co_await Seconds(waitTime);
  if (onFinish) onFinish();
}

Routine BattleManager::WaitSecAndGoResultPhase(float waitTime) {
  co_await Seconds(waitTime);
  // Chosen after the wait, from the state at that moment. A boss stage comes first, so a fall
  // there still leads to BS_DEFEAT; elsewhere a fall skips the gold key reward.
  SwitchPhase(BossRaidManager::IsBossStage() ? BS_DEFEAT : _isFallDead ? RESULT_DIA_CALCULATE : GOLD_KEY_REWARD);
}

void BattleManager::DoFinishGameTasks() {
  SoundManager::Shared()->StopBgm();
  ShowFinishConfetties(true);
  PlaySfx(applauseSFX);
  player->Victory();
}

void BattleManager::ShowFinishConfetties(bool isAcitve) {
  for (Object* confetti : confetties) Show(confetti, isAcitve);
}

// The character enters idle 2.5 seconds after the start, and the town is initialised 2 seconds
// before that. Without a town the same waits apply.
Routine BattleManager::Co_EnterIdle() {
  PlaySfx(applauseSFX);
  ShowFinishConfetties(true);
  co_await Seconds(0.5f);
  if (auto* town = ArcadeIdle::ArcadeIdleManager::Instance()) town->Init();
  co_await Seconds(2);
  player->PlayAnimation("Run");
  player->EnterIdle();
  player->FloatCanvas();
  PlayCamera("Enter_Idle");
  StartRoutine(Co_FadeOutFog());
}

// Holds the loading screen until the loader is done, shows the boss or its portal, then glides the
// camera container to the origin and opens the lobby phase.
Routine BattleManager::CO_IntroduceBossAndStage() {
  while (!Loader::IsDone()) co_await NextFrame();
  SimpleLoading::Instance().HideFullScreen(0.5f, nullptr);

  const bool showsPortal = BossRaidManager::IsBossStage() && GetRemoteConfigInt(RemoteConfig::AB_BOSS) == 0;
  // The portal stands in for the boss only on a boss stage with AB_BOSS at 0. Without a wave or a
  // focus, the view starts from the origin plus the offset.
  const Enemy* focus = !curWaveObj ? nullptr : showsPortal ? curWaveObj->portalObj_Boss() : curWaveObj->bossEnemy();
  const Vec3 start = (focus ? focus->Owner().Position() : Vec3(0)) + INTRO_VIEW_OFFSET;
  cameraContainer->SetPosition(start);
  PlayCamera("Introduce");
  co_await Seconds(INTRO_HOLD_TIME);
  PlayCamera("Introduce_Glide");

  // The gain is added once a frame. At 60 frames a second it reaches 0.02 after one second, more
  // than the frame time of about 0.017, so the glide takes about 1.6 seconds instead of 3. As
  // elapsed is raised before the position is set, the last pass has a fraction of at least 1.
  for (float elapsed = 0, gain = 0; elapsed < INTRO_GLIDE_TIME;) {
    elapsed += Time::Delta() + gain;
    gain += Time::Delta() * INTRO_GLIDE_GAIN;  // The glide speeds up the longer it lasts.
    cameraContainer->SetPosition(Lerp(start, Vec3(0), elapsed / INTRO_GLIDE_TIME));
    co_await NextFrame();
  }
  SwitchPhase(BossRaidManager::IsBossStage() ? BS_LOBBY : LOBBY);
}

Routine BattleManager::CO_Boss_VictoryProc() {
  PlaySfx(applauseSFX);
  ShowFinishConfetties(true);
  co_await Seconds(1.5f);
  _bossRaidUiMain->ShowResultView_Boss(true);
}

Routine BattleManager::CO_Boss_DefeatProc() {
  co_await Seconds(0.1f);
  PlaySfx(applauseSFX);
  _bossRaidUiMain->ShowResultView_Boss(false);
}

// Does nothing but log an error when the wave, the boss or its animator is absent.
void BattleManager::BossRaid_PlayBossHitAnim() {
  const BossEnemy* boss = curWaveObj ? curWaveObj->bossEnemy() : nullptr;
  if (!boss) return Log::Error("보스 Enemy가 없습니다.");
  if (!boss->animator) return Log::Error("보스 Enemy의 Animator가 없습니다.");
  boss->animator->Play("Hit");
}

// Moves straight on when there is no view or no shadow reward. Otherwise the phase switch is left
// to the view's first callback, and the second passes on whether the skin could be shown.
void BattleManager::OnCloseResultView() {
  auto* view = _uiMain->ShadowRewardView();
  if (!view || !ShadowReward::ShadowRewardManager::Instance().HasAnyShadowReward())
    return SwitchPhase(WAIT_FOR_NEXT_STAGE);
  view->TryShow(
      [this] {
        SwitchPhase(WAIT_FOR_NEXT_STAGE);
        _shadowRewardSkinRoot->Hide();
      },
      [this](EShopMainCategory category, int itemId) { return _shadowRewardSkinRoot->TryShow(category, itemId); });
}

void BattleManager::RestartBattle() {
  AdsHelper::ShowInterstitial_AfterIngameReward(nullptr);
  // The name is static and would otherwise carry over into the next scene.
  // RestartBattle_AfterBossBattle leaves it as RestartBattle_ToBossBattle set it.
  BossRaidManager::OpeningBossRaidUI_BossName.clear();
  ReloadGameScene({}, 0);
}

void BattleManager::RestartBattle_ToBossBattle(const std::string& bossId, int bossStageNum) {
  BossRaidManager::OpeningBossRaidUI_BossName = bossId;
  ReloadGameScene(bossId, bossStageNum);
}

void BattleManager::RestartBattle_AfterBossBattle() {
  AdsHelper::ShowInterstitial_AfterBossBattle(nullptr);
  ReloadGameScene({}, 0);
}

void BattleManager::Cheat_GoNextLevel() { Cheat_GoLevel(SaturatingAdd(User::Stage(), 1)); }
// From stage 1 this asks for stage 0, which Cheat_GoLevel doesn't store; the battle just restarts
// on stage 1.
void BattleManager::Cheat_GoPrevLevel() { Cheat_GoLevel(SaturatingSubtract(User::Stage(), 1)); }

void BattleManager::Cheat_GoLevel(int stageNum) {
  if (!BuildSetting::IS_DEV()) return;
  if (stageNum > 0) {
    PlayerDataManager::Shared()->SetCurStageNum(stageNum);
    // SetCurStageNum changes the stage without saving it.
    User::Save();
  }
  RestartBattle();
}

void BattleManager::Cheat_SaveTime(float minuteAfter) {
  if (BuildSetting::IS_DEV()) Common::UserData::Cheat_SaveCurrentTimeAddMinute(minuteAfter);
}

void BattleManager::Cheat_ShowMeTheMoney() {
  if (!BuildSetting::IS_DEV()) return;
  // Goes past PlayerDataManager, so neither its cap of 999,999,999 nor its change event applies.
  // The next SetDia brings the balance back under the cap.
  User::SetCoin(std::numeric_limits<int>::max());
  User::Save();
}

void BattleManager::Cheat_SetBackground(const std::shared_ptr<Material>& sky) {
  if (!BuildSetting::IS_DEV()) return;
  _cheatIsBackgroundColorSolid = true;
  Sky::SetActive(sky);
  if (curWaveObj) curWaveObj->ShowOnlyBackground(nullptr);
  if (fogFX_Camera) fogFX_Camera->SetEnabled(false);
}

}  // namespace Quorbit
