/*
 * Runs the screen after a stage: it counts up the earned coins, offers to multiply them for a
 * video, pays them out and closes. `Show` works out the total and starts a chain of routines: the
 * counting, then the total with the roulette and, a little later, the next button. A press stops
 * them all and leads, directly or by way of the video, to `Co_GotoNextStage`, which pays.
 * `_totalIncreaseCoin` and `_multiValue` carry the amounts between these steps, and
 * `_lockedButtons` lets one press through at a time.
 */
#include "lobby/ResultView.h"

#include "app/ads/AdManager.h"
#include "app/ads/AdsHelper.h"
#include "app/ads/WatchVideo.h"
#include "app/analytics/AnalyticsHelper.h"
#include "app/localize/LocaleHelper.h"
#include "app/save/User.h"
#include "app/services/HapticUtil.h"
#include "battle/flow/BattleManager.h"
#include "battle/flow/BlendOver.h"
#include "battle/flow/DiaHelper.h"
#include "battle/flow/PlayerDataManager.h"
#include "battle/stage/StageConfig.h"
#include "engine/animation/Animator.h"
#include "engine/core/Fields.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Layout.h"
#include "engine/ui/Rect.h"
#include "engine/ui/Text.h"
#include "foundation/util/ColorExtensions.h"
#include "lobby/AdditionalCoinEarningHelper.h"
#include "lobby/CoinHud.h"
#include "lobby/IngameView.h"

using namespace Engine;
using Korvel::Ads::AdManager;
using Korvel::Core::User;
using Korvel::Localize::LocaleHelper;
using Korvel::Statics::LocaleKey;
using KorvelAssets::Common::AdsHelper;
using KorvelAssets::Common::AnalyticsHelper;
using Quorbit::Common::HapticUtil;

namespace Quorbit::Lobby::UI {
namespace {

/// A stretch of the roulette's gauge. The arrow hurries over the better ones.
struct Section {
  int multiplier;
  int chest;
  float speedFactor;
};
// Matched by index with `LIST_RTF_GaugeSection`, so both need the same order and length. The best
// multiplier sits in the middle, where the arrow moves twice as fast as at the ends.
constexpr Section SECTIONS[] = {{2, 0, 1}, {3, 1, 1.5f}, {5, 2, 2}, {3, 1, 1.5f}, {2, 0, 1}};
// At factor 1 a full sweep would take 1 / 0.6, or about 1.7 seconds; over the x5 section the arrow
// moves at 1.2 sweeps per second.
constexpr float SWEEPS_PER_SECOND = 0.6f;

constexpr float FALL_COIN_FACTOR = 156;

constexpr float COUNT_TIME = 1;
constexpr float PAUSE_BEFORE_BOSS_LINE = 1;
constexpr float PAUSE_BEFORE_TOTAL = 1.5f;
constexpr float NEXT_BUTTON_DELAY = 2;
constexpr float CLOSE_DELAY = 1.5f;

// Grows with the root of the stage, so ever more slowly: stage 4 gives 312 coins and stage 16
// gives 624.
int FallCoin(int stage) { return FloorToInt(std::sqrt(static_cast<float>(stage)) * FALL_COIN_FACTOR); }

/// The banner for this screen, and the interstitial that may follow it.
void PrepareAds() {
  if (!User::NoAds()) {
    AdManager::LoadBanner(AdManager::BannerPosiiton::BOTTOM);
    AdManager::ShowBanner();
  }
  if (!AdManager::IsInterstitialReady()) AdManager::LoadInterstitial();
}

}  // namespace

void ResultView_Base::IncreaseCoin::Describe(Fields<IncreaseCoin>& field) {
  field.Base<SubPanel>();
  ENGINE_FIELDS(field, TMP_BonusCaption, TMP_BonusValue, TMP_BossCaption, TMP_BossValue);
}

void ResultView_Base::Describe(Fields<ResultView_Base>& field) {
  ENGINE_FIELDS(field, CLS_IncreaseCoin, GO_MiddleResult, GO_ResultView_Image_Dim, GO_RewardInfoGroup, GO_TitleComplete,
                GO_TitleFail, TF_Gauge, TMP_ResultTitle, TMP_TitleFail, TMP_EarnedMsg, TMP_NextStageCaption,
                TMP_EarnedCoinAmount, TMP_RewardAdd, TMP_RewardAddGemValue, RTF_EarnedCoinAlign, RTF_GaugePointArea,
                IMG_GaugePoint, LIST_RTF_GaugeSection, LIST_IMG_Chest, AMT_ChestGroup, BTN_Ads, BTN_NextStage, TMP_Coin,
                TMP_FXCoin);
}

void ResultView::Describe(Fields<ResultView>& field) {
  field.Base<ResultView_Base>();
  ENGINE_FIELDS(field, _coinHud);
}

void ResultView::OnFirstFrame() {
  LocaleHelper::Localize(TMP_ResultTitle, LocaleKey::RESULT_COMPLETE);
  LocaleHelper::Localize(TMP_NextStageCaption, LocaleKey::RESULT_NOTHANKS);
  LocaleHelper::Localize(TMP_EarnedMsg, LocaleKey::RESULT_EARNEDMSG);
  LocaleHelper::Localize(TMP_TitleFail, LocaleKey::RESULT_FAIL);
  for (Object* part : {GO_MiddleResult, GO_ResultView_Image_Dim, GO_RewardInfoGroup, GO_TitleComplete, GO_TitleFail}) {
    part->SetActive(false);
  }
}

void ResultView::Show(bool isBossDefeated, bool isFallDead, std::function<void()> onCloseCallback) {
  _isFallDead = isFallDead;
  _onCloseCallback = std::move(onCloseCallback);
  PrepareAds();
  // The press that closed the last showing left the buttons locked.
  _lockedButtons = false;
  _coinHud->SetUseImmediatelyRefresh(false);
  SetActiveBTN_NextStage(false);
  // Stops what an earlier showing may have left running, before new routines start.
  ClearAllRoutine();
  SetActiveResultView(true);

  const int stageCoin = isFallDead ? FallCoin(User::Stage()) : DiaHelper::BonusDiaCount();
  // Empty means that the boss line is not counted at all, which differs from a bonus of 0. A fall
  // gives no boss bonus, even if the boss was beaten.
  std::optional<int> bossCoin;
  if (isBossDefeated && !isFallDead) bossCoin = DiaHelper::BonusKillBoss();
  // Known before the counting starts; the routines only display it.
  _totalIncreaseCoin = SaturatingAdd(stageCoin, bossCoin.value_or(0));
  TMP_EarnedCoinAmount->SetText(std::to_string(_totalIncreaseCoin));
  StartRoutine(Co_ShowIncreaseDirecting(stageCoin, bossCoin));
}

Routine ResultView::Co_ShowIncreaseDirecting(int stageCoin, std::optional<int> bossCoin) {
  const IncreaseCoin& lines = CLS_IncreaseCoin;
  LocaleHelper::Localize(lines.TMP_BonusCaption, LocaleKey::RESULT_BONUS_CAPTION);
  LocaleHelper::Localize(lines.TMP_BossCaption, LocaleKey::RESULT_BOSS_CAPTION);
  // The boss line stays at this value when there is no bonus to count.
  lines.TMP_BossValue->SetText("0");
  lines.GO_Self->SetActive(true);

  // Awaited, so the boss line starts only when this one has reached its full value.
  co_await Co_IncreaseCoinDirecting(lines.TMP_BonusValue, stageCoin, COUNT_TIME);
  if (bossCoin) {
    co_await Seconds(PAUSE_BEFORE_BOSS_LINE);
    co_await Co_IncreaseCoinDirecting(lines.TMP_BossValue, *bossCoin, COUNT_TIME);
  }
  co_await Seconds(PAUSE_BEFORE_TOTAL);

  ShowTotal();
  // Started without waiting, so the delay of the next button runs while the roulette is already
  // turning.
  StartRoutine(RewardGem_Routine());
  StartRoulette();
}

Routine ResultView::Co_IncreaseCoinDirecting(Ref<Text> text, int target, float duration) {
  // The text is captured by value because the function outlives this call. Rounding down shows 150
  // of 301 halfway, and the exact target at `t` = 1, which comes without a vibration.
  return BlendOver(duration, Time::Delta, [text, target](double t) {
    if (t < 1) HapticUtil::Haptic_EnemyHit();
    text->SetText(std::to_string(FloorToInt(t * target)));
  });
}

void ResultView::ShowTotal() {
  CLS_IncreaseCoin.GO_Self->SetActive(false);
  GO_MiddleResult->SetActive(true);
  GO_TitleComplete->SetActive(!_isFallDead);
  GO_TitleFail->SetActive(_isFallDead);
  GO_ResultView_Image_Dim->SetActive(true);
  GO_RewardInfoGroup->SetActive(true);
  // Done once the groups are active, so that the new arrangement includes them.
  Layout::Rebuild(RTF_EarnedCoinAlign->Owner());
  Battle().Hud().SetVisibleTicketHud(false);
}

Routine ResultView::RewardGem_Routine() {
  co_await Seconds(NEXT_BUTTON_DELAY);
  SetActiveBTN_NextStage(true);
}

void ResultView::SetActiveBTN_NextStage(bool isActive) { BTN_NextStage->Owner().SetActive(isActive); }

void ResultView::StartRoulette() { _addArrowRoutine = StartRoutine(AddArrow_Routine()); }

// Swings the arrow back and forth without end, until `ClearAllRoutine` stops it. `rate` is the
// part of the present sweep already covered, and the section under the arrow sets both the
// multiplier and the speed.
Routine ResultView::AddArrow_Routine() {
  Rect& arrow = *IMG_GaugePoint->Owner().Get<Rect>();
  const float y = arrow.AnchoredPosition().y;
  float start = 0, end = RTF_GaugePointArea->Width();
  // Only logged: `SectionAt` keeps to the shorter of the two lists, so the roulette still runs.
  if (LIST_RTF_GaugeSection.size() != std::size(SECTIONS)) {
    Log::Error("[ResultView.AddArrow_Routine] gauge out of range");
  }

  int section = 0;
  // The loop shows a section only when it changes, so the first one has to be shown here.
  ShowSection(section);
  for (float rate = 0;; co_await NextFrame()) {
    // Checked before the position is computed, so the arrow does not leave the gauge. Swapping the
    // ends turns it round at the edge it has just reached.
    if (rate > 1) {
      std::swap(start, end);
      rate = 0;
    }
    const float x = Lerp(start, end, rate);
    arrow.SetAnchoredPosition({x, y});
    // Between two sections the last one stays in force, so there is always a multiplier.
    if (const int under = SectionAt(x).value_or(section); under != section) {
      section = under;
      ShowSection(section);
      HapticUtil::Haptic_EnemyHit();
      PlaySfx(Battle().roulletSFX);
    }
    rate += Time::Delta() * SWEEPS_PER_SECOND * SECTIONS[section].speedFactor;
  }
}

std::optional<int> ResultView::SectionAt(float x) const {
  const size_t count = std::min(LIST_RTF_GaugeSection.size(), std::size(SECTIONS));
  for (size_t i = 0; i < count && LIST_RTF_GaugeSection[i]; ++i) {
    const Rect& section = *LIST_RTF_GaugeSection[i];
    // Treats the anchored position as the middle: a section at 100 with width 80 covers what lies
    // between 60 and 140. The borders themselves belong to neither side.
    if (std::abs(x - section.AnchoredPosition().x) < section.Width() / 2) return i;
  }
  return std::nullopt;
}

void ResultView::ShowSection(int section) {
  UpdateChestIcon(SECTIONS[section].chest);
  UpdateGemMultiplier(SECTIONS[section].multiplier);
}

void ResultView::UpdateChestIcon(int index) {
  for (int i = 0; const Image* chest : LIST_IMG_Chest) Engine::Show(chest, i++ == index);
}

void ResultView::UpdateGemMultiplier(int multiplier) {
  // Stored first, since `MultipliedCoin` reads it for the text below. A total of 300 at x3 shows
  // 900.
  _multiValue = multiplier;
  TMP_RewardAdd->SetText(fmt::format("x{}", multiplier));
  TMP_RewardAddGemValue->SetText(std::to_string(MultipliedCoin()));
}

int ResultView::MultipliedCoin() const { return SaturatingMultiply(_totalIncreaseCoin, _multiValue); }

void ResultView::OnButtonEvent(Button& button) {
  // Tests and locks in one step, so a second press does nothing until the lock is lifted.
  if (std::exchange(_lockedButtons, true)) return;
  // Freezes the arrow, so `_multiValue` keeps the value shown at the press, for the video and for
  // the payment after it.
  ClearAllRoutine();
  if (&button == BTN_Ads) return WatchMultiplierVideo();
  // Any button other than `BTN_Ads` takes the plain total.
  StartRoutine(Co_GotoNextStage(_totalIncreaseCoin, BTN_NextStage->Owner()));
}

void ResultView::WatchMultiplierVideo() {
  // The view can be gone by the time the video ends, so the callback holds a reference and tests
  // it, not a bare `this`.
  AdsHelper::ShowRewardedVideo_IngameReward(_multiValue, [self = Ref<ResultView>(this)](bool isRewarded) {
    if (self) self->OnVideoDone(isRewarded);
  });
}

// After a reward the buttons stay locked, as the payment is under way. Otherwise the roulette
// starts over from its first section, and the player can press again.
void ResultView::OnVideoDone(bool isRewarded) {
  if (isRewarded) {
    StartRoutine(Co_GotoNextStage(MultipliedCoin(), BTN_Ads->Owner()));
    return;
  }
  ShowAdFailToast();
  StartRoulette();
  _lockedButtons = false;
}

// Pays `coins` and closes the screen after a pause. `source` is the object of the pressed button,
// whose position becomes the centre from which the coins spread.
Routine ResultView::Co_GotoNextStage(int coins, Ref<Object> source) {
  Log::Write(Log::Level::Info, Korvel::Util::ColorExtensions::Yellow(fmt::format("돈 들어온 값: {}", coins)));
  _coinHud->SetSpreadCenter_WorldPosition_WithoutZ(source->Position());
  if (const auto& jingle = Battle().data_StageConfig->SFX_GetCoin) PlaySfx(jingle);

  // Set before the analytics event below, which reads it.
  DiaHelper::LastIncreaseDiaCount = coins;
  PlayerDataManager::Shared()->AddDia(coins);
  AdditionalCoinEarningHelper::InLobby::SetLastCoinEarnedFromIngame(_totalIncreaseCoin);
  // Comes after the coins are added and before the pause, so the payment does not depend on the
  // screen closing.
  User::Save();
  if (_isFallDead) {
    AnalyticsHelper::SendEvent_FailIngame();
  } else {
    AnalyticsHelper::SendEvent_SuccessIngame(DiaHelper::EndGameMultiplyValue, DiaHelper::LastIncreaseDiaCount);
  }

  co_await Seconds(CLOSE_DELAY);
  CloseResultView();
  // Runs last, when the screen has closed; an empty callback is allowed.
  if (_onCloseCallback) _onCloseCallback();
}

}  // namespace Quorbit::Lobby::UI
