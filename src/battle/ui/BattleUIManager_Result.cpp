/*
 * Runs the plain result panel from opening to payment. StartResultUIProc shows the panel and
 * starts a routine that counts up the bonus coins, then the boss coins, adding both to
 * _earnedDiaInThisStage. When both counts are done, the routine works out the video's extra and
 * reveals the buttons. The sum stays on the screen until GotoNextStage saves it and switches the
 * phase. Both buttons go through _lockedButtons, so a second press does nothing while the first is
 * being handled.
 */
#include "app/ads/AdsHelper.h"
#include "app/ads/WatchVideo.h"
#include "app/save/User.h"
#include "battle/flow/BattleManager.h"
#include "battle/flow/BlendOver.h"
#include "battle/flow/DiaHelper.h"
#include "battle/flow/PlayerDataManager.h"
#include "battle/stage/StageConfig.h"
#include "battle/ui/BattleUIManager.h"
#include "engine/animation/Animator.h"
#include "engine/core/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

using namespace Engine;
using Korvel::Core::User;
using KorvelAssets::Common::AdsHelper;

namespace Quorbit {
namespace {

constexpr float COUNT_UP_TIME = 0.5f;
constexpr int VIDEO_MULTIPLIER = 2;

}  // namespace

void BattleUIManager::SetUpResultPanel() {
  BTN_Ads->onClick.Listen(*this, &BattleUIManager::OnClickResultAd);
  BTN_NextStage->onClick.Listen(*this, &BattleUIManager::GotoNextStage);
  for (Object* part : {&BTN_Ads->Owner(), &BTN_NextStage->Owner(), resultPanel.Get(), goToNextStageText.Get()})
    Show(part, false);
}

void BattleUIManager::SetStageText(int stage) { stageNumText->SetText(fmt::format("STAGE  {}", stage)); }

void BattleUIManager::StartResultUIProc() {
  // A panel that is already open is left alone, as a second count would add the same coins again.
  if (resultPanel->IsActiveSelf()) return;
  resultPanel->SetActive(true);
  SetStageText(User::Stage());
  _coResultDirecting = StartRoutine(ResultDiaCountProc());
}

Routine BattleUIManager::ResultDiaCountProc() {
  UpdateDiaUI();
  co_await Co_UpdateCoin(bonusDiaCountText, DiaHelper::BonusDiaCount());
  co_await Co_UpdateCoin(bossDiaCountText, Battle().isBossDefeated ? Battle().data_StageConfig->bossKillBonus_Dia : 0);
  // The sum already holds the coins once, so the video adds the multiplier less one: 30 earned
  // gives 30 × (2 - 1) = 30, shown as "+30", for 60 in all.
  _bonusCoin = SaturatingMultiply(_earnedDiaInThisStage, VIDEO_MULTIPLIER - 1);
  TMP_AdsCoinAmount->SetText(fmt::format("+{}", _bonusCoin));
  for (Object* part : {&BTN_Ads->Owner(), &BTN_NextStage->Owner(), goToNextStageText.Get()}) Show(part, true);
}

Routine BattleUIManager::Co_UpdateCoin(Ref<Text> line, int amount) {
  co_await BlendOver(COUNT_UP_TIME, Time::Delta,
                     [line, amount](float t) { line->SetText(std::to_string(RoundToInt(double{t} * amount))); });
  AddDia(amount);
}

void BattleUIManager::AddDia(int amount) {
  _earnedDiaInThisStage = SaturatingAdd(_earnedDiaInThisStage, amount);
  UpdateDiaUI();
}

void BattleUIManager::UpdateDiaUI() {
  totalDiaCountText->SetText(std::to_string(_earnedDiaInThisStage));
  if (totalDiaCountAnim) totalDiaCountAnim->Restart();
}

void BattleUIManager::SaveCurrentDia() {
  PlayerDataManager::Shared()->AddDia(_earnedDiaInThisStage);
  User::Save();
}

void BattleUIManager::OnClickResultAd() {
  if (std::exchange(_lockedButtons, true)) return;
  WatchVideo(*this, std::bind_front(AdsHelper::ShowRewardedVideo_IngameReward, VIDEO_MULTIPLIER),
             [this](bool isRewarded) {
               // The lock is released before the result is looked at: after an unpaid video the
               // buttons work again, and after a paid one GotoNextStage has to take the same lock
               // itself or it would return without saving.
               _lockedButtons = false;
               if (!isRewarded) return;
               AddDia(_bonusCoin);
               GotoNextStage();
             });
}

void BattleUIManager::GotoNextStage() {
  if (std::exchange(_lockedButtons, true)) return;
  SaveCurrentDia();
  Battle().SwitchPhase(E_GamePhase::WAIT_FOR_NEXT_STAGE);
}

}  // namespace Quorbit
