/*
 * Runs a battle as a machine of phases, from the lobby through the run and endgame to the results,
 * with a branch of its own for boss raids. SwitchPhase does the one-off work of a phase in Enter;
 * OnUpdate then moves the player and OnAfterUpdate the camera, each according to the current
 * phase. Many phases end by themselves through a timed routine or a callback set up on entry. The
 * wave object, the player and the UI views are shared by nearly all of these steps, and several of
 * them do nothing without a wave.
 */
#include "battle/flow/BattleManager.h"

#include "app/ads/AdManager.h"
#include "app/analytics/Analytics.h"
#include "app/analytics/AnalyticsHelper.h"
#include "app/audio/SoundManager.h"
#include "app/localize/LocaleHelper.h"
#include "app/localize/LocaleKey.h"
#include "app/save/User.h"
#include "app/save/UserData.h"
#include "app/services/InappReview.h"
#include "app/statics/RemoteConfig.h"
#include "battle/flow/DiaHelper.h"
#include "battle/flow/PlayerDataManager.h"
#include "battle/flow/TimeManager.h"
#include "battle/player/Player.h"
#include "battle/stage/StageConfig.h"
#include "battle/stage/WaveInfo.h"
#include "battle/ui/BattleUIManager.h"
#include "battle/units/BossEnemy.h"
#include "bossraid/BossRaidManager.h"
#include "bossraid/BossRaidUIMain.h"
#include "engine/animation/Animator.h"
#include "engine/audio/Sound.h"
#include "engine/core/Fields.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/render/Atmosphere.h"
#include "engine/render/Material.h"
#include "foundation/util/FrameHelper.h"
#include "lobby/IngameView.h"
#include "lobby/LobbyUIMain.h"
#include "rewards/GoldKeyView.h"
#include "rewards/ShadowRewardSkinRoot.h"
#include "rewards/TrialRewardManager.h"

using namespace Engine;
using namespace Korvel::Core;
using namespace Korvel::Statics;
using Korvel::Ads::AdManager;
using Korvel::Localize::LocaleHelper;
using Korvel::Util::FrameHelper;
using KorvelAssets::Common::AnalyticsHelper;

namespace Quorbit {
namespace {

using enum E_GamePhase;
using Common::UserData;

constexpr int FPS_AVERAGE_FRAMES = 50;
constexpr int KEYS_FOR_CHESTS = 3;
constexpr Vec3 FIGHT_SPOT_FROM_BOSS{-0.8f, 0, -16};
constexpr float REACH_TO_BOSS_TIME = 1.5f;

// The variant decides when the boss's health bar appears: OTHER shows it with the introduction,
// ORIGIN only when the fight starts.
bool IsRaidVariant(E_AB_TEST variant) { return GetRemoteConfigInt(RemoteConfig::AB_BOSS) == static_cast<int>(variant); }

}  // namespace

void BattleManager::Describe(Fields<BattleManager>& field) {
  ENGINE_FIELDS(field, _uiMain, _bossRaidUiMain, _shadowRewardSkinRoot, data_StageConfig, player, confetties, deadMat);
  ENGINE_FIELDS(field, objectPoolLayer, playerLayer, enemyLayer, effectLayer, bgLayer);
  ENGINE_FIELDS(field, mainCam, cameraContainer, camShaker, camAni, fogFX_Camera, convertDuration);
  ENGINE_FIELDS(field, ref_skyBoxMat_Origin, ref_skyBoxMat_Gate, fogMat_Ground, ref_groundMat_Origin,
                ref_groundMat_Gate, building_Origin, building_Gate, _cheatBlackSkybox, _cheatGreenSkybox);
  ENGINE_FIELDS(field, sfx_hit, sfx_hit2, sfx_hit_final, sfx_jump, sfx_skill, sfx_ilsum, bgm, applauseSFX,
                applauseSFX_Small, fireWorkSFX, victorySFX, deadSFX, deadSFX_Fall, diaSFX, koSFX, roulletSFX,
                sfx_fireIgnite, sfx_bash, sfx_resultAndGetGem, sfx_result, sfx_get_ticket, sfx_powerUp, sfx_touchButton,
                sfx_throwAxe, sfx_breakWall);
}

// Returns null after logging when there is no manager, so callers have to allow for that.
BattleManager* BattleManager::Shared() {
  if (!_shared) Log::Error("BattleManager instance does not exist");
  return _shared;
}

BattleManager& Battle() { return *Ref(BattleManager::Shared()); }

void PlaySfx(const BattleManager::SoundClip& clip, float volume, float pitch) {
  if (SoundManager* sounds = SoundManager::Shared()) sounds->PlaySfx(clip, volume, pitch);  // None while quitting.
}

LobbyUIMain& BattleManager::UIMain() const { return *_uiMain; }
BossRaidUIMain& BattleManager::BossRaidUIMain() const { return *_bossRaidUiMain; }
IngameView& BattleManager::Hud() const { return *_uiMain->IngameView(); }

void BattleManager::OnFirstFrame() {
  if (!User::NoAds()) AdManager::SetEnablePauseAd(true);
  FrameHelper::Init(true, FPS_AVERAGE_FRAMES);
  FrameHelper::AddOnChangeFrameListener(*this, [this](float fps) { OnChangeFPS(fps); });
  Log::Info("<color=#2E8B57>Fancy: {0}</color>", UserData::Option::Fancy());
  SetUpLobby();

  DiaHelper::ClearDiaHelper();
  SoundManager::Shared()->Init();
  PlayerDataManager::Shared()->OnAppInitialized();

  player->TryCreateSkin(false);
  player->SetTranscendBodyScale(0);
  SetEndgameCamFollowY(player->ModelRootBoneTransform());
  TimeManager::Shared()->onTimeScaleChanged.Listen(*this, &BattleManager::UpdateAllAnimSpeed);
  TimeManager::Shared()->EndSlowMotion();
  // When a timer runs out its combo starts over; UpdateUI is what moves both timers on.
  shortComboTimer.AddAlarmListener(*this, [this] { ResetShortCombo(); });
  diaComboTimer.AddAlarmListener(*this, [this] { ResetDiaCombo(); });
  ShowFinishConfetties(false);

  CreateEffectPools();
  StartRoutine(Co_PreLoadFx());
  // The stage comes before the looks and before the first phase, because both depend on
  // curWaveObj: without it the looks are left alone and EnterLobby returns at once.
  CreateStage();
  if (curWaveObj) AdoptWaveLooks();
  ResetMaterials();
  StartRoutine(Co_FrameHelperClear());

  // SetUpLobby has just made the lobby visible, so a boss stage hides it again and opens with the
  // introduction.
  if (BossRaidManager::IsBossStage()) _uiMain->SetVisibleLobbyUI(false);
  SwitchPhase(BossRaidManager::IsBossStage() ? BS_INTRODUCE : LOBBY);

  // Banners begin at stage number 1 and are left out for players with no ads.
  if (User::Stage() >= 1 && !User::NoAds()) {
    AdManager::LoadBanner(AdManager::BannerPosiiton::BOTTOM);
    AdManager::ShowBanner();
  }
}

void BattleManager::SetUpLobby() {
  _uiMain->SetVisibleLobbyUI(true);
  _uiMain->Init([this] { OnPlayIngame(); }, [this](int colorId) { OnChangeSkinColor(colorId); });
  _bossRaidUiMain->Init();

  // A boss stage leaves here, so a boss name waiting in OpeningBossRaidUI_BossName is kept for the
  // next ordinary stage.
  if (BossRaidManager::IsBossStage())
    return LocaleHelper::Localize(_uiMain->StageNumber(), LocaleKey::RESULT_BOSS_CAPTION);
  LocaleHelper::Localize(_uiMain->StageNumber(), LocaleKey::INGAME_STAGE_NUM,
                         PlayerDataManager::Shared()->curStageNum());
  // Reading the name also clears it, so the raid view opens by itself once and not at every later
  // start.
  const std::string lastBoss = std::exchange(BossRaidManager::OpeningBossRaidUI_BossName, {});
  if (!lastBoss.empty()) _bossRaidUiMain->ShowBossRaidView_Immediately(lastBoss);
}

void BattleManager::OnDestroy() {
  // The listener added in OnFirstFrame captures this manager and must not outlive it. The call
  // drops the listeners of others as well.
  FrameHelper::RemoveallOnChangeFrameListeners();
  ResetMaterials();
}

void BattleManager::OnPlayIngame() {
  _uiMain->SetVisibleLobbyUI(false);
  // A boss stage reports its own start event with the boss's stage number, in place of the
  // ordinary one.
  if (BossRaidManager::IsBossStage()) {
    Analytics::Event_Start(AnalyticsHelper::EVENT_BOSS, BossRaidManager::BossStage_BossStageNum, -1, 0);
  } else {
    AnalyticsHelper::SendEvent_StartIngame();
  }
  Hud().InitLevelPraise();
  SwitchPhase(RUNNING);
}

void BattleManager::OnChangeSkinColor(int colorId) {
  UserData::SetSkinColorId(colorId);
  player->ApplySkinColor();
  ColorChangeEffect();
}

// BS_ENDGAME_READY is not among these phases, although the player moves in it too; OnUpdate adds
// it by hand.
bool BattleManager::IsRunningPhase() const {
  return phase == RUNNING || phase == ENDGAME || phase == ENDGAME_CLIMAX || phase == BS_ENDGAME_REACH_TO_BOSS ||
         phase == IDLE_ENTER;
}

// OnUpdate calls this in RUNNING and ENDGAME only, so its other phases do not use up a combo's
// time.
void BattleManager::UpdateUI() {
  shortComboTimer.ElapsedTime(Time::Delta());
  diaComboTimer.ElapsedTime(Time::Delta());
}

void BattleManager::OnUpdate() {
  // The order matters: the phase's own logic first, then the drag, then ApplyMovement, so a drag
  // takes effect in the same frame. The phase is read anew after each step, so a switch made
  // during PhaseUpdate already counts for the drag and the camera below.
  if (IsRunningPhase() || phase == BS_ENDGAME_READY) {
    player->PhaseUpdate();
    if (phase == RUNNING) player->UpdateDragMove();
    player->ApplyMovement();
  }
  switch (phase) {
    case LOBBY: return UpdateHideFarEnemy();
    case RUNNING:
      SetCameraTargetX();
      UpdateHideFarEnemy();
      return UpdateUI();
    case ENDGAME:
      UpdateHideFarEnemy();
      SetCameraTargetX();
      return UpdateUI();
    case BS_ENDGAME_READY:
    case BS_ENDGAME_REACH_TO_BOSS: return SetCameraTargetX();
    default: return;
  }
}

// Runs after the frame's movement, so the camera aims at where the player has ended up. Phases
// that break out of the switch also get the depth target and have the result applied.
// ENDGAME_FINISH only applies the target already set, and the phases under default leave the
// camera alone.
void BattleManager::OnAfterUpdate() {
  switch (phase) {
    case RUNNING:
    case ENDGAME:
    case REVIVE_WAIT:
      SetCameraTargetX();
      // While waiting for a revive the player counts as grounded, whatever IsGrounded says.
      SetCameraTargetY_Ingame(phase == REVIVE_WAIT || player->IsGrounded());
      break;
    case ENDGAME_CLIMAX: SetCameraTargetY_Endgame(); break;
    case BS_ENDGAME_READY:
    case BS_ENDGAME_REACH_TO_BOSS: SetCameraTargetX(); break;
    case IDLE_ENTER: break;
    case ENDGAME_FINISH: return ApplyCameraTarget();
    default: return;
  }
  SetCameraTargetZ();
  ApplyCameraTarget();
}

void BattleManager::SwitchPhase(E_GamePhase next) {
  Log::Info("<color=#FF4500>[CHANGE INGAME PHASE] {0} => {1}</color>", EnumName(phase), EnumName(next));
  // Enter runs while phase still names the phase being left, so code called from it must not
  // expect the new one yet.
  Enter(next);
  phase = next;
}

// Does the work that is due once when a phase begins. The time before the result depends on how
// the run ended: 2 seconds after a finish, 1.5 after a death and 0.5 after a fall.
void BattleManager::Enter(E_GamePhase next) {
  switch (next) {
    case NONE: break;
    case INTRODUCE: StartRoutine(CO_IntroduceBossAndStage()); break;
    case LOBBY: EnterLobby(); break;
    case RUNNING: EnterRunning(); break;
    case ENDGAME:
      DiaHelper::SetPlayerLevel(player->level);
      PlayCamera("EndGame");
      player->MoveToCenterWhile1Sec();
      player->isNotDie = false;
      break;
    case ENDGAME_CLIMAX:
      PlayCamera("EndGame_Finish");
      player->PlayAnimation("EndGame_Finish");
      player->SetVisibleCanvas(false);  // Until the town: it does not follow a leap.
      break;
    case ENDGAME_FINISH:
      DoFinishGameTasks();
      StartRoutine(WaitSecAndGoResultPhase(2));
      break;
    case GOLD_KEY_REWARD: EnterGoldKeyReward(); break;
    case RESULT_START: EnterResultStart(); break;
    case RESULT_DIA_CALCULATE: EnterResultDiaCalculate(); break;
    case WAIT_FOR_NEXT_STAGE: RestartBattle(); break;
    case DEAD:
      SoundManager::Shared()->StopBgm();
      StartRoutine(WaitSecAndGoResultPhase(1.5f));
      break;
    case REVIVE_WAIT: EnterReviveWait(); break;
    case FALLDEAD:
      // Remembered for the result, where a fall changes the review check and leads straight to a
      // restart.
      _isFallDead = true;
      BattleUIManager::Shared()->HideBonusWaveUI();
      StartRoutine(WaitSecAndGoResultPhase(0.5f));
      break;
    case BS_INTRODUCE:
      StartRoutine(CO_IntroduceBossAndStage());
      if (IsRaidVariant(E_AB_TEST::OTHER)) _bossRaidUiMain->ShowBossHP();
      break;
    case BS_LOBBY: _uiMain->ShowFullScreenView(); break;
    case BS_ENDGAME_READY:
      player->BossBattle_Ready();
      StartRoutine(CamContainer_MoveToCenterWhile1Sec());
      PlayCamera("BS_Ready");
      // A raid's ending is a chain of waits: 1 second here, then REACH_TO_BOSS_TIME in
      // EnterReachToBoss, and then the fight.
      WaitAndAction(1, [this] { BossRaid_ReachToBoss(); });
      break;
    case BS_ENDGAME_REACH_TO_BOSS: EnterReachToBoss(); break;
    case BS_ENDGAME_FIGHT:
      StartRoutine(CamContainer_MoveToCenterWhile1Sec());
      PlayCamera("BS_Fight");
      if (IsRaidVariant(E_AB_TEST::ORIGIN)) _bossRaidUiMain->ShowBossHP();
      _bossRaidUiMain->Start_BossFight();
      break;
    case BS_ENDGAME_FINISH_SELECT:
      player->HideYellowTrail();
      player->BossBattle_FinishSelect();
      PlayCamera("BS_Finish_Ready");
      _bossRaidUiMain->Start_FinishSelect();
      break;
    case BS_ENDGAME_FINISH:
      player->BossBattle_Finish();
      PlayCamera("BS_Finish");
      _bossRaidUiMain->Start_Finish();
      break;
    case BS_VICTORY:
      player->Victory();
      StartRoutine(CO_Boss_VictoryProc());
      break;
    case BS_DEFEAT: StartRoutine(CO_Boss_DefeatProc()); break;
    case IDLE_ENTER:
      player->SwitchPhase(E_PlayerPhase::NONE);
      _uiMain->Owner().SetActive(false);
      StartRoutine(Co_EnterIdle());
      break;
  }
}

void BattleManager::EnterLobby() {
  if (!curWaveObj) return;
  const Vec3 position = player->Owner().Position();
  // Only the height comes from the wave; the player keeps its place along the other two axes. The
  // camera rig is set to the same height, so the two start level with each other.
  player->TeleportTo({position.x, curWaveObj->PlayerStartHeight(), position.z});
  SetCameraRigHeight(curWaveObj->PlayerStartHeight());

  // By then the wave's enemies have configured and registered themselves.
  WaitAndAction(0.1f, [this] {
    EnemyLevelUpWithStageIncrease();
    LevelUpEndLevelEnemies_ForRepresentBossLevelUp();
    // Comes last, so that the enemies react to the player's level with their own levels already
    // raised.
    ForEachEnemy([this](Enemy& enemy) { enemy.OnChangePlayerLevel(player->level, false); });
  });
}

void BattleManager::EnterRunning() {
  _uiMain->HideReviveWaitPopup();
  _uiMain->SetVisibleCheatingView(false);
  player->StartRun();
  // The flag is false on the first run, which gets the camera swing and the boost offer below.
  // Once it is set, a return to RUNNING after a revive skips all that and boosts at once.
  if (_isStartBoostButtonShowed) return EnterStartBoost();  // A revive comes with a boost.

  UserData::SaveCurrentTime();
  AdManager::CancelInterstitial();
  CamAni_StartToBack();
  StartRoutine(Co_ProcStartBoost());
  _isStartBoostButtonShowed = true;
}

void BattleManager::EnterGoldKeyReward() {
  // With 2 keys the result starts straight away; with 3 the chest view opens, and its callback
  // leads on to the result.
  if (UserData::GoldenKey() < KEYS_FOR_CHESTS) return SwitchPhase(RESULT_START);
  Hud().SetVisibleTicketHud(false);
  _uiMain->SetVisibleCoinHud(false);
  _uiMain->GoldKeyView()->Init([this] {
    SwitchPhase(RESULT_START);
    _uiMain->SetVisibleCoinHud(true);
  });
  _uiMain->GoldKeyView()->Owner().SetActive(true);
}

void BattleManager::EnterResultStart() {
  // If the number now reads 8, stage 7 was the one cleared, and the trial reward is looked up for
  // 7.
  const int clearedStage = SaturatingSubtract(User::Stage(), 1);  // The finish line has already raised the number.
  TrialRewardManager& trial = TrialRewardManager::Instance();
  if (!trial.IsRewardStage(clearedStage)) return SwitchPhase(RESULT_DIA_CALCULATE);
  trial.TryShowRewardSkin(clearedStage, _shadowRewardSkinRoot);
  // Until the callback runs the phase waits here. The callback hides the skin and clears the
  // reward before it goes on, so the result does not start with either left over.
  _uiMain->TryShowTrialRewardView([this] {
    _shadowRewardSkinRoot->Hide();
    TrialRewardManager::Instance().ClearReward();
    SwitchPhase(RESULT_DIA_CALCULATE);
  });
}

void BattleManager::EnterResultDiaCalculate() {
  const int reviewStage = GetRemoteConfigInt(RemoteConfig::INAPP_REVIEW_APPEAR_LEVEL);
  // A configured 5 matches stage number 5 after a fall, and 6 otherwise, to allow for the number
  // raised at the finish line. The saturating sum keeps a huge configured value from overflowing.
  if (SaturatingAdd(reviewStage, _isFallDead ? 0 : 1) == User::Stage()) InappReview::Show();
  _uiMain->SetVisibleCoinHud(false);
  _uiMain->ShowResultView(isBossDefeated, _isFallDead, [this] {
    _uiMain->SetVisibleCoinHud(true);
    // A fall goes straight to the next attempt; other results leave the choice to
    // OnCloseResultView.
    if (_isFallDead) return SwitchPhase(WAIT_FOR_NEXT_STAGE);
    OnCloseResultView();
  });
}

void BattleManager::EnterReviveWait() {
  if (!curWaveObj) return;
  SetCameraRigHeight(curWaveObj->PlayerStartHeight());
  _uiMain->ShowReviveWaitPopup();
  // The wave picks the point from the player's present position and dimension, so a player in the
  // other dimension is not judged by position alone.
  player->ReviveAt(curWaveObj->GetNextRespawnPoint(player->Owner().Position(), player->IsAnotherDimension()));
}

void BattleManager::EnterReachToBoss() {
  PlaySfx(sfx_skill);
  if (const BossEnemy* boss = curWaveObj ? curWaveObj->bossEnemy() : nullptr) {
    // The player stops a little to the side and 16 short of the boss: for a boss at x 0, z 100,
    // that is x -0.8, z 84.
    player->BossBattle_ReachToBoss(boss->Owner().Position() + FIGHT_SPOT_FROM_BOSS, REACH_TO_BOSS_TIME);
  }
  PlayCamera("BS_ReachToBoss");
  // The wait equals the duration handed to the player, so the fight begins as the approach ends.
  // It is started even when there is no boss to approach, so the phase cannot get stuck.
  WaitAndAction(REACH_TO_BOSS_TIME, [this] { BossRaid_Fight(); });
}

}  // namespace Quorbit
