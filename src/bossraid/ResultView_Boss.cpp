/*
 * Plays the end of a boss fight: Show reads the health before and after it, draws one of two
 * outcome panels, starts a count-down routine and records the result. The count-down turns
 * progress into damage, and damage into a health rate that moves the bar and opens chests.
 * _unlockedChestCount ties the pieces together: it is both the number of open chests and the index
 * of the next one to pay, so the count-down, a pause, a quit and the continue button can all ask
 * for chests without paying one twice. The continue button settles what is left and restarts the
 * battle.
 */
#include "bossraid/ResultView_Boss.h"

#include "app/analytics/AnalyticsHelper.h"
#include "app/localize/LocaleHelper.h"
#include "app/save/User.h"
#include "app/statics/CampaignRows.h"
#include "battle/flow/BattleManager.h"
#include "battle/flow/BlendOver.h"
#include "bossraid/Widgets.h"
#include "engine/animation/Animator.h"
#include "engine/core/Fields.h"
#include "engine/core/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Rect.h"
#include "engine/ui/Text.h"
#include "lobby/CoinHud.h"
#include "lobby/LobbyUIMain.h"

using namespace Engine;
using Korvel::Core::User;
using Korvel::Localize::LocaleHelper;
using Korvel::Statics::LocaleKey;
using KorvelAssets::Common::AnalyticsHelper;

namespace Quorbit::Lobby::UI::BossRaid {
namespace {

// The falling order matches the order of LIST_CLS_Chest, so a count of passed thresholds also
// serves as the index of the next chest to open.
constexpr float CHEST_THRESHOLDS[ResultView_Boss::CHEST_COUNT] = {0.75f, 0.5f, 0.25f};
constexpr Color OPENED_CHEST = Color::FromRgb(0x484848);
constexpr float COUNT_DOWN_DELAY = 0.5f;
constexpr float COIN_FLIGHT_TIME = 1.5f;

void SetOpened(const ResultView_Boss::Chest& chest, bool isOpened) {
  chest.IMG_Chest->SetColor(isOpened ? OPENED_CHEST : Color::White());
  Show(chest.IMG_Check, isOpened);
}

// Saving straight after adding means that coins already paid survive if the app ends in the middle
// of the count-down.
void Pay(int coins) {
  User::AddCoin(coins);
  User::Save();
}

}  // namespace

void ResultView_Boss_Base::Chest::Describe(Fields<Chest>& field) {
  field.Base<SubPanel>();
  ENGINE_FIELDS(field, IMG_Chest, IMG_Check, IMG_BottomLine, AMT_AddGenUI, GO_AddGemUI, TMP_AddGemAmount);
}

void ResultView_Boss_Base::BossStageNode::Describe(Fields<BossStageNode>& field) {
  field.Base<SubPanel>();
  ENGINE_FIELDS(field, IMG_Boss_Preview, IMG_FrameCircle, GO_ClearedMark, TMP_Completed);
}

void ResultView_Boss_Base::Outcome::Describe(Fields<Outcome>& field) {
  field.Base<SubPanel>();
  ENGINE_FIELDS(field, LIST_CLS_Chest, CLS_BossStageNode, RTF_HPGuageFrame, RTF_HPGuage_Yellow, RTF_HPGuage,
                IMG_TitleFrame, TMP_ResultTitle, TMP_DamageDone);
}

void ResultView_Boss_Base::Title_Success::Describe(Fields<Title_Success>& field) {
  field.Base<Outcome>();
  ENGINE_FIELDS(field, BTN_Continue_Success, GO_RewardText, TMP_Reward, TMP_RewardAmount, TMP_Continue_Success);
}

void ResultView_Boss_Base::Title_Defeated::Describe(Fields<Title_Defeated>& field) {
  field.Base<Outcome>();
  ENGINE_FIELDS(field, BTN_Continue_Defeat, TMP_CheerUp, TMP_Continue_Defeat);
}

void ResultView_Boss_Base::Describe(Fields<ResultView_Boss_Base>& field) {
  ENGINE_FIELDS(field, CLS_Title_Success, CLS_Title_Defeated);
}

void ResultView_Boss::Describe(Fields<ResultView_Boss>& field) {
  field.Base<ResultView_Boss_Base>();
  ENGINE_FIELDS(field, _coinHud, _dmgCountDuration);
}

// An empty text means that the view is set up properly. PreparePanel and UnlockChest index the
// lists up to CHEST_COUNT without looking at their size, so both panels need exactly that many.
std::string ResultView_Boss::Check() const {
  const bool hasChests =
      CLS_Title_Success.LIST_CLS_Chest.size() == CHEST_COUNT && CLS_Title_Defeated.LIST_CLS_Chest.size() == CHEST_COUNT;
  return hasChests ? "" : "each panel needs three chests";
}

// Counts the thresholds at or above the rate. A rate of 0.6 passes only 0.75 and gives 1; exactly
// 0.5 gives 2, as the comparison includes equality; 0 gives 3.
int ResultView_Boss::GetCheckUnlockCount(float curRate) {
  return static_cast<int>(
      std::ranges::count_if(CHEST_THRESHOLDS, [=](float threshold) { return curRate <= threshold; }));
}

void ResultView_Boss::Init() {
  Hide(true);
  LocaleHelper::Localize(CLS_Title_Success.TMP_ResultTitle, LocaleKey::BSRESULT_SUC_TITLE);
  LocaleHelper::Localize(CLS_Title_Success.TMP_Continue_Success, LocaleKey::BSRESULT_SUC_BTN_GET);
  LocaleHelper::Localize(CLS_Title_Success.CLS_BossStageNode.TMP_Completed, LocaleKey::BSRESULT_SUC_COMPLETED);
  LocaleHelper::Localize(CLS_Title_Success.TMP_Reward, LocaleKey::BSRESULT_SUC_REWARD);
  LocaleHelper::Localize(CLS_Title_Defeated.TMP_ResultTitle, LocaleKey::BSRESULT_DEF_TITLE);
  LocaleHelper::Localize(CLS_Title_Defeated.TMP_CheerUp, LocaleKey::BSRESULT_DEF_CHEER);
  LocaleHelper::Localize(CLS_Title_Defeated.TMP_Continue_Defeat, LocaleKey::BSRESULT_DEF_BTN_NEXT);
}

// Everything the routine and the buttons rely on is set here before the routine starts. Without
// boss data it returns before changing any other member, and the battle simply restarts.
void ResultView_Boss::Show(bool isBossDefeated, std::function<void()> onHide) {
  _curBossData = BossRaidManager::Shared().GetCurBossData();
  if (!_curBossData) return Battle().RestartBattle_AfterBossBattle();  // There is nothing to show or to save.
  _onHide = std::move(onHide);
  _isBossDefeated = isBossDefeated;
  _isInputBlocked = false;

  // This must come before BossHPRemain is read below, so that a victory counts down to zero.
  if (isBossDefeated) BossRaidManager::SetBossHPRemain(0);
  // Both healths are copied before the result is saved, so saving cannot alter what the count-down
  // shows.
  _startBossHp = BossRaidManager::Shared().GetStartHP(*_curBossData);
  _destBossHp = BossRaidManager::BossHPRemain();
  // Chests passed before this fight start open and are not paid again. With 1000 full health, a
  // start at 600 gives one open chest; an end at 200 then pays the second and the third.
  _unlockedChestCount = GetCheckUnlockCount(RateOf(_startBossHp));

  Battle().UIMain().SetVisibleCoinHud(false);
  if (_coinHud) _coinHud->SetUseImmediatelyRefresh(false);
  PreparePanel();
  Owner().SetActive(true);
  StartRoutine(isBossDefeated ? CO_VictorySeq() : CO_DefeatSeq());
  SaveBossRaidResult(isBossDefeated);
}

// Undoes the hiding of the battle's coin display in Show. The callback is optional, and is empty
// when Init first hides the screen.
void ResultView_Boss::Hide(bool _excuteOnHide) {
  Owner().SetActive(false);
  Battle().UIMain().SetVisibleCoinHud(true);
  if (_excuteOnHide && _onHide) _onHide();
}

// Returns the part that both panels share, so the count-down and the chests need no cases of their
// own for victory and defeat.
const ResultView_Boss::Outcome& ResultView_Boss::ShownPanel() const {
  if (_isBossDefeated) return CLS_Title_Success;
  return CLS_Title_Defeated;
}

// Needs _curBossData, so it may be called only after Show has found a boss. The share is of the
// full health, not of the health at the start of the fight.
float ResultView_Boss::RateOf(int health) const { return HealthRate(health, _curBossData->HP_ABTest()); }

void ResultView_Boss::PreparePanel() {
  // The Engine:: prefix is needed because the member function Show hides the free one inside this
  // class.
  Engine::Show(CLS_Title_Success.GO_Self, _isBossDefeated);
  Engine::Show(CLS_Title_Defeated.GO_Self, !_isBossDefeated);
  CLS_Title_Success.TMP_RewardAmount->SetText(std::to_string(_curBossData->clearRewardGem));

  const Outcome& panel = ShownPanel();
  SetBossPicture(*panel.CLS_BossStageNode.IMG_Boss_Preview, *_curBossData, true);
  Engine::Show(panel.CLS_BossStageNode.GO_ClearedMark, false);
  // The count-down moves only RTF_HPGuage, so this bar keeps marking the health from before the
  // fight and the gap between the two is the damage.
  SetGuage(*panel.RTF_HPGuage_Yellow, RateOf(_startBossHp));
  for (int i = 0; i < CHEST_COUNT; ++i) {
    const Chest& chest = panel.LIST_CLS_Chest[i];
    SetOpened(chest, i < _unlockedChestCount);
    Engine::Show(chest.AMT_AddGenUI, false);
    chest.TMP_AddGemAmount->SetText(fmt::format("+{}", _curBossData->interRewardGem));
  }
  // Draws the starting position at once, as the routine waits before its first step. No chest
  // opens here, since the count was taken from the same rate.
  ShowCountDown(0);
}

void ResultView_Boss::SaveBossRaidResult(bool isBossDefeated) {
  AnalyticsHelper::SendEvent_FinishBossBattle(BossRaidManager::BossStage_BossStageNum, isBossDefeated);
  BossRaidManager& raids = BossRaidManager::Shared();
  isBossDefeated ? raids.SaveBossRaidCleared(_curBossData->id)
                 : raids.SaveBossRaidResult(_curBossData->id, _destBossHp);
}

Routine ResultView_Boss::CO_DefeatSeq() {
  // Leaves the starting health in view for a moment before it begins to fall.
  co_await Seconds(COUNT_DOWN_DELAY);
  co_await BlendOver(_dmgCountDuration, Time::Delta, [this](float progress) { ShowCountDown(progress); });
}

// The same count-down, and then a stamp.
Routine ResultView_Boss::CO_VictorySeq() {
  // Waits for the whole count-down, so the bar stays in sight until it has run out.
  co_await CO_DefeatSeq();
  Engine::Show(CLS_Title_Success.RTF_HPGuageFrame, false);
  Engine::Show(CLS_Title_Success.CLS_BossStageNode.GO_ClearedMark, true);
}

// In whole points of health, so that the last step is exactly what was saved.
void ResultView_Boss::ShowCountDown(float progress) {
  // Going from 1000 to 400, a progress of 0.5 gives 300 damage. The product is taken in double
  // because a float cannot hold every large int exactly.
  const int damage = TruncateToInt(static_cast<double>(_startBossHp - _destBossHp) * progress);
  // Cuts to tenths of a percent of full health, so 2999 of 3000 reads 99.9 and not 100. The double
  // also keeps the product from overflowing an int, and the lower bound of 1 prevents a division
  // by zero.
  const int permille = TruncateToInt(1000.0 * damage / std::max(_curBossData->HP_ABTest(), 1));
  LocaleHelper::Localize(ShownPanel().TMP_DamageDone, LocaleKey::BSRESULT_DAMAGE_DONE,
                         static_cast<float>(permille) / 10);

  const float rate = RateOf(_startBossHp - damage);
  SetGuage(*ShownPanel().RTF_HPGuage, rate);
  UnlockChestsAt(rate);
}

// One step can pass several thresholds, hence the loop. The count goes up before the body of
// UnlockChest runs, so a chest being paid no longer counts as due.
void ResultView_Boss::UnlockChestsAt(float rate) {
  while (_unlockedChestCount < GetCheckUnlockCount(rate)) UnlockChest(_unlockedChestCount++);
}

// Pays at once what the count-down would still reach; its later steps then find nothing more to
// open. Pauses and quits can arrive before Show has chosen a boss, hence the check.
void ResultView_Boss::UnlockEarnedChests() {
  if (_curBossData) UnlockChestsAt(RateOf(_destBossHp));
}

void ResultView_Boss::UnlockChest(int chestIndex) {
  const Chest& chest = ShownPanel().LIST_CLS_Chest[chestIndex];
  SetOpened(chest, true);
  Engine::Show(chest.AMT_AddGenUI, true);
  PlaySfx(Battle().diaSFX, 0.5f);
  // SetCoinHud turns this off again before the clear reward is paid.
  if (_coinHud) _coinHud->SetUseImmediatelyRefresh(true);
  Pay(_curBossData->interRewardGem);
}

void ResultView_Boss::OnButtonEvent(Button& button) {
  const bool continues =
      &button == CLS_Title_Success.BTN_Continue_Success || &button == CLS_Title_Defeated.BTN_Continue_Defeat;
  // Other buttons leave the flag alone. The first press on a continue button sets it, and further
  // presses are ignored until Show clears it, so the clear reward is paid once.
  if (!continues || std::exchange(_isInputBlocked, true)) return;
  // The button works during the count-down too, so chests that have not opened yet are paid before
  // leaving.
  UnlockEarnedChests();
  if (_isBossDefeated) return ClaimReward();
  PlaySfx(Battle().sfx_result);
  Battle().RestartBattle_AfterBossBattle();
}

void ResultView_Boss::ClaimReward() {
  // The starting point has to be set before Pay adds the coins that fly from it.
  SetCoinHud(CLS_Title_Success.BTN_Continue_Success->Owner().Position());
  PlaySfx(Battle().sfx_resultAndGetGem);
  Pay(_curBossData->clearRewardGem);
  // The action captures nothing, so it does not depend on this view still being there when the
  // wait ends.
  Battle().WaitAndAction(COIN_FLIGHT_TIME, [] { Battle().RestartBattle_AfterBossBattle(); });
}

void ResultView_Boss::SetCoinHud(Vec3 position) {
  if (!_coinHud) return;
  _coinHud->SetUseImmediatelyRefresh(false);
  _coinHud->SetSpreadCenter_WorldPosition_WithoutZ(position);
}

}  // namespace Quorbit::Lobby::UI::BossRaid
