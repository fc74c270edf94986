/*
 * Runs the closing fight of a boss raid as a chain of phases. Show takes a snapshot of both
 * fighters, and SwitchPhase then starts each phase's action. Taps deal damage until the timer's
 * alarm tells the battle that the finish is ready. After a short pause the combo runs, and it ends
 * in victory or in defeat with the boss's remaining health stored. DamageToBoss decides between
 * these paths, and the phase guards which attacks still count.
 */
#include "bossraid/BossRaidEndGameView.h"

#include "app/localize/LocaleHelper.h"
#include "app/save/User.h"
#include "app/save/UserData.h"
#include "app/statics/CampaignRows.h"
#include "app/statics/RemoteConfig.h"
#include "battle/flow/BattleManager.h"
#include "battle/flow/TimeManager.h"
#include "battle/player/Player.h"
#include "battle/units/BossEnemy.h"
#include "bossraid/BossRaidDMGFX.h"
#include "bossraid/Widgets.h"
#include "engine/audio/Sound.h"
#include "engine/core/Fields.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/ui/Rect.h"
#include "engine/ui/Text.h"
#include "lobby/CoinHud.h"
#include "lobby/LobbyUIMain.h"

using namespace Engine;
using namespace Korvel::Statics;
using Korvel::Core::User;
using Korvel::Localize::LocaleHelper;

namespace Quorbit::Lobby::UI::BossRaid {
namespace {

using enum E_BossRaidPhase;

constexpr float CRITICAL_PERCENT_PER_LEVEL = 0.5f;
constexpr float BACK_GUAGE_SPEED = 0.2f;  // bars a second
constexpr Vec2 POPUP_SPOT{66, 119};       // Mirrored for an attack from the right.

// Nine hits that cannot kill and one that can.
constexpr int COMBO_HITS = 10;
constexpr float COMBO_SLOW_MOTION = 0.05f;

// Seconds.
constexpr float BREATH_TIME = 0.3f;
constexpr float COMBO_WIND_UP_TIME = 0.9f;
constexpr float COMBO_IGNITE_TIME = 0.3f;
constexpr float COMBO_HIT_INTERVAL = 0.1f;
constexpr float COMBO_HIT_STOP = 0.2f;
constexpr float VICTORY_DELAY = 1;
constexpr float DEFEAT_DELAY = 2.5f;

// Saturates, so a very high level cannot wrap round to a negative damage.
int Doubled(int damage, bool isDoubled = true) { return SaturatingMultiply(damage, isDoubled ? 2 : 1); }

bool DrawCritical() {
  // The chance grows by half a percent a level: at level 20 the threshold is 10, and a draw of 10
  // or less is critical.
  const auto level = static_cast<float>(Common::UserData::UpgradeBossCrtical());
  return level * CRITICAL_PERCENT_PER_LEVEL >= static_cast<float>(Random::Shared().Range(0, 100));
}

}  // namespace

void BossRaidEndGameView_Base::BossUI::Describe(Fields<BossUI>& field) {
  field.Base<SubPanel>();
  ENGINE_FIELDS(field, RTF_HPGuageFrame, RTF_HPGuage, RTF_HPGuage_Back, RTF_TimeGuageFrame, RTF_TimeGuage);
}

void BossRaidEndGameView_Base::PlayerUI::Describe(Fields<PlayerUI>& field) {
  field.Base<SubPanel>();
  ENGINE_FIELDS(field, RTF_HPGuageFrame, RTF_HPGuage, TMP_AtkPower);
}

void BossRaidEndGameView_Base::Describe(Fields<BossRaidEndGameView_Base>& field) {
  ENGINE_FIELDS(field, CLS_BossUI, CLS_PlayerUI, GO_BossUI, GO_PlayerUI, GO_TapFast, GO_DMGFX, TMP_PlayerLevel,
                TMP_TapFast, LIST_RTF_DMGUI);
}

void BossRaidEndGameView::Describe(Fields<BossRaidEndGameView>& field) {
  field.Base<BossRaidEndGameView_Base>();
  ENGINE_FIELDS(field, _coinHud, _sfx_whip, randomHitFxOffset);
}

std::string BossRaidEndGameView::Check() const {
  // An empty list would leave ShowBossHitFX with no popup to index and a remainder by zero.
  return LIST_RTF_DMGUI.empty() ? "the fight needs at least one damage popup" : "";
}

void BossRaidEndGameView::Init() {
  bossFightTouchManager.Init([this](Vec3) { OnTap(); }, nullptr, nullptr);
  // The alarm serves both ends of the tapping: time running out, and StopAndInvoke when the boss
  // is worn down early.
  _remainTimer.AddAlarmListener(*this, [] { Battle().BossRaid_FinishReady(); });
  for (const Rect* popup : LIST_RTF_DMGUI) {
    Engine::Show(popup, false);
    popup->Owner().Get<BossRaidDMGFX>()->SetCoinAmount(GetRemoteConfigInt(RemoteConfig::BOSS_CRITICAL_COIN));
  }
  Engine::Show(GO_PlayerUI, false);
  Engine::Show(TMP_PlayerLevel, false);
  ShowTapPrompt(false);
  LocaleHelper::Localize(TMP_TapFast, LocaleKey::BSSTAGE_TAP_FAST);
  Hide();
}

void BossRaidEndGameView::Show(Player* player, BossEnemy* bossEnemy) {
  // Hidden first, so that each failed check below leaves the overlay closed.
  Hide();
  if (!player) return Log::Error("BossRaidEndGameView.Show():player 값이 null 입니다!");
  if (!bossEnemy) return Log::Error("BossRaidEndGameView.Show():bossEnemy 값이 null 입니다!");
  const std::string& name = BossRaidManager::BossStage_BossName;
  const std::vector<const Boss*> rows = DataBase::GetValues<Boss>();
  const auto row = std::ranges::find(rows, name, &Boss::name);
  if (row == rows.end()) return Log::Error("BossRaidEndGameView.Show():Static 에 보스 데이터가 없습니다. ({})", name);

  _player = player;
  _bossEnemy = bossEnemy;
  _bossData = *row;
  _bossMaxHp = _bossData->HP_ABTest();
  _bossHp = BossRaidManager::Shared().GetStartHP(*_bossData);
  // The pale bar starts level with the real one. Otherwise a boss with saved damage would open
  // with a drain that no hit caused.
  _bossHpBackRate = HealthRate(_bossHp, _bossMaxHp);
  // The level is copied, so later changes to the character do not alter this fight's attack or
  // health bar.
  _playerMaxHp = _playerHp = _playerAtk = player->level;

  Engine::Show(_coinHud, false);
  Owner().SetActive(true);
  UpdateHPUI();
  UpdateHPBackGuage();
}

void BossRaidEndGameView::SwitchPhase(E_BossRaidPhase phase) {
  // Stored before the action, because StartFight attacks at once and DoBasicAttack ignores attacks
  // outside the tapping phase.
  _phase = phase;
  switch (phase) {
    case E_NONE: break;
    case E_BOSSFIGHT: StartFight(); break;
    case E_BOSSFIGHT_FINISH_SELECT:
      ShowTapPrompt(false);
      StartRoutine(WaitAndAction(BREATH_TIME, [] { Battle().BossRaid_Finish(); }));
      break;
    case E_BOSSFIGHT_FINISH: StartRoutine(CO_BossFight_Finish()); break;
    case E_VICTORY:
      Battle().KillStageBoss();
      StartRoutine(CO_WaitAndShowVictoryPopup(VICTORY_DELAY));
      break;
    case E_DEFEAT: Defeat(); break;
  }
}

void BossRaidEndGameView::StartFight() {
  Battle().UIMain().SetVisibleCoinHud(false);
  Engine::Show(_coinHud, true);
  ShowTapPrompt(true);
  // The timer starts before the free attack, as that attack may already stop it and set off its
  // alarm.
  _remainTimer.StartTimer(_fightDuration);
  DoBasicAttack();  // A free one, which may already end the tapping.
}

void BossRaidEndGameView::ShowTapPrompt(bool isShown) {
  Engine::Show(CLS_BossUI.RTF_TimeGuageFrame, isShown);
  Engine::Show(GO_TapFast, isShown);
}

void BossRaidEndGameView::OnUpdate() {
  if (_phase == E_BOSSFIGHT) {
    bossFightTouchManager.Update();
    _remainTimer.ElapsedTime(Time::Delta());
    // The bar shows the share of time left: 2 of 5 seconds gives 0.4.
    SetTimerRate(_remainTimer.remainTime() / _fightDuration);
    _touchAtkCoolTimer.ElapsedTime(Time::Delta());
  }
  // Outside the phase check, so the pale bar goes on draining during the combo as well.
  UpdateHPBackGuage();
}

void BossRaidEndGameView::OnTap() {
  // A tap during the cooldown is dropped, not queued.
  if (_touchAtkCoolTimer.IsRunning()) return;
  DoBasicAttack();
  _touchAtkCoolTimer.StartTimer(_touchAtkCoolTime);
}

void BossRaidEndGameView::DoBasicAttack() {
  if (_phase != E_BOSSFIGHT) return;
  PlaySfx(Battle().sfx_bash, 0.1f, ComboPitch(0.03f));
  Battle().player->BossRaid_DoBasicAttack();

  const bool isCritical = DrawCritical();
  // The plain attack goes to both calls, since each doubles it for a critical hit. The popup and
  // the coins follow even when this hit ends the tapping.
  DamageToBoss(_playerAtk, false, isCritical);
  ShowBossHitFX(_playerAtk, isRightAtk, isCritical);
  if (isCritical) GetCriticalCoin();
  isRightAtk = !isRightAtk;
}

void BossRaidEndGameView::DamageToBoss(int damage, bool isKillBoss, bool isCritical) {
  if (_phase != E_BOSSFIGHT && _phase != E_BOSSFIGHT_FINISH) return;
  const int left = SaturatingSubtract(_bossHp, Doubled(damage, isCritical));
  // With 10 health left, a critical hit of 8 gives 10 - 16 = -6. While tapping, the boss is held
  // at 1 and the timer is ended early. Only a hit with `isKillBoss` may bring it to 0, and such a
  // hit still leaves whatever health exceeds its damage.
  _bossHp = std::max(left, isKillBoss ? 0 : 1);
  if (_phase == E_BOSSFIGHT && left <= 0 && !isKillBoss) _remainTimer.StopAndInvoke();

  // At 0 the phase turns to victory here, which the finishing routine checks later to avoid
  // calling a defeat.
  _bossHp > 0 ? Battle().BossRaid_PlayBossHitAnim() : SwitchPhase(E_VICTORY);
  PlaySfx(Battle().sfx_hit2, 0.4f, ComboPitch(0.04f));
  ++curCombo;
  UpdateHPUI();
}

void BossRaidEndGameView::ShowBossHitFX(int damage, bool isRightAttack, bool isCritical) {
  const auto advance = [this] { hitDmgUIIndex = (hitDmgUIIndex + 1) % LIST_RTF_DMGUI.size(); };
  const auto scatter = [this] { return Random::Shared().Range(-randomHitFxOffset, randomHitFxOffset); };

  // An attack from the left skips an odd popup, so a run of left hits, such as the combo, uses 0,
  // 2, 4 and so on.
  if (!isRightAttack && hitDmgUIIndex % 2 == 1) advance();  // The even popups fly off to the right.
  // With an offset of 30, a left attack lands at x from 36 to 96 and a right one from -96 to -36.
  const Vec2 position{scatter() + (isRightAttack ? -POPUP_SPOT.x : POPUP_SPOT.x), scatter() + POPUP_SPOT.y};
  LIST_RTF_DMGUI[hitDmgUIIndex]->Owner().Get<BossRaidDMGFX>()->Pop(Doubled(damage, isCritical), isCritical, position);
  if (isCritical) PlaySfx(_sfx_whip, 0.3f);
  advance();
}

void BossRaidEndGameView::GetCriticalCoin() {
  _coinHud->SetUseImmediatelyRefresh(true);
  // Paid and saved on the spot, without waiting for the outcome of the fight.
  User::AddCoin(GetRemoteConfigInt(RemoteConfig::BOSS_CRITICAL_COIN));
  User::Save();
}

// The callback is taken by value, so the coroutine holds its own copy across the wait.
Routine BossRaidEndGameView::WaitAndAction(float waitTime, std::function<void()> onFinish) {
  co_await Seconds(waitTime);
  onFinish();
}

Routine BossRaidEndGameView::CO_BossFight_Finish() {
  co_await Seconds(COMBO_WIND_UP_TIME);
  PlaySfx(Battle().sfx_fireIgnite);
  co_await Seconds(COMBO_IGNITE_TIME);

  // Ten hits at 0.1 seconds make one second of slow motion, started just before the first hit.
  TimeManager::Shared()->SlowMotion(COMBO_HITS * COMBO_HIT_INTERVAL, COMBO_SLOW_MOTION);
  for (int hit = 1; hit < COMBO_HITS; ++hit) {
    DoComboHit(false);
    co_await Seconds(COMBO_HIT_INTERVAL);
  }
  TimeManager::Shared()->StopMotion(COMBO_HIT_STOP);
  DoComboHit(true);

  co_await Seconds(DEFEAT_DELAY);
  // The last hit may leave the boss standing. At attack 50 the combo deals 10 x 100: a boss at 900
  // is held at 1 after nine hits and falls to the tenth, while one at 1200 keeps 200 and wins.
  if (_phase != E_VICTORY) Defeat();
}

void BossRaidEndGameView::DoComboHit(bool isKillBoss) {
  // Already doubled here and passed as not critical, so the damage is not doubled twice.
  DamageToBoss(Doubled(_playerAtk), isKillBoss, false);
  ShowBossHitFX(Doubled(_playerAtk), false, false);
}

Routine BossRaidEndGameView::CO_WaitAndShowVictoryPopup(float waitTime) {
  co_await Seconds(waitTime);
  Battle().BossBattleVictory();
  Hide();
}

void BossRaidEndGameView::DamageToPlayer() {
  // Before a successful Show there is no boss row, and nothing happens.
  if (_bossData) DamageToPlayer(_bossData->atk);
}

void BossRaidEndGameView::DamageToPlayer(int damage) {
  if (_phase != E_BOSSFIGHT) return;
  _playerHp = std::max(SaturatingSubtract(_playerHp, damage), 0);
  if (_playerHp == 0) SwitchPhase(E_DEFEAT);
  UpdateHPUI();
}

void BossRaidEndGameView::Defeat() {
  // The health is handed over before the battle changes phase, so the defeat phase can already
  // rely on it.
  BossRaidManager::SetBossHPRemain(_bossHp);
  Battle().SwitchPhase(E_GamePhase::BS_DEFEAT);
  Hide();
}

void BossRaidEndGameView::UpdateHPUI() {
  SetBossHpRate(HealthRate(_bossHp, _bossMaxHp));
  SetPlayerHpRate(HealthRate(_playerHp, _playerMaxHp));
}

void BossRaidEndGameView::UpdateHPBackGuage() {
  // Drains a fifth of the bar a second but never below the real health: from 1 to 0.6 takes two
  // seconds. If the health is above the pale bar, the bar jumps up to it.
  _bossHpBackRate = std::max(HealthRate(_bossHp, _bossMaxHp), _bossHpBackRate - Time::Delta() * BACK_GUAGE_SPEED);
  SetBossHpRate_Back(_bossHpBackRate);
}

void BossRaidEndGameView::SetTimerRate(float rate) { SetGuage(*CLS_BossUI.RTF_TimeGuage, rate); }
void BossRaidEndGameView::SetBossHpRate(float rate) { SetGuage(*CLS_BossUI.RTF_HPGuage, rate); }
void BossRaidEndGameView::SetBossHpRate_Back(float rate) { SetGuage(*CLS_BossUI.RTF_HPGuage_Back, rate); }
void BossRaidEndGameView::SetPlayerHpRate(float rate) { SetGuage(*CLS_PlayerUI.RTF_HPGuage, rate); }
void BossRaidEndGameView::SetPlayerAtkPower(int power) { CLS_PlayerUI.TMP_AtkPower->SetText(std::to_string(power)); }

}  // namespace Quorbit::Lobby::UI::BossRaid
