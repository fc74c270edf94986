/*
 * Plays the screen on which the current silhouette grows. TryShow takes a copy of its progress and
 * a model; a coroutine then raises the value through the manager, animates the fill and puts up
 * the offer: take the item when full, or watch a video for more when not. The video paths stop
 * that coroutine and lock the buttons meanwhile. Leaving through Hide runs the callback given to
 * TryShow.
 */
#include "rewards/ShadowRewardView.h"

#include "app/ads/WatchVideo.h"
#include "app/audio/SoundManager.h"
#include "app/localize/LocaleHelper.h"
#include "app/save/User.h"
#include "app/statics/RemoteConfig.h"
#include "battle/flow/BlendOver.h"
#include "battle/player/CharacterLooks.h"
#include "engine/core/Fields.h"
#include "engine/core/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/Rect.h"
#include "engine/ui/Text.h"
#include "foundation/pool/ObjectPoolingManager.h"
#include "foundation/ui/SimpleLoading.h"
#include "foundation/util/CoroutineWaiter.h"
#include "shop/ShopHelper.h"

using namespace Engine;
using namespace Korvel::Statics;
using Korvel::Localize::LocaleHelper;
using KorvelAssets::Loading::SimpleLoading;

namespace Quorbit::ShadowReward::UI {
namespace {

// Seconds.
constexpr float FILL_DURATION = 1;
constexpr float OFFER_DELAY = 0.5f;
constexpr float NEXT_LEVEL_DELAY = 0.25f;
constexpr float NO_THANKS_DELAY = 2;

using Info = ShadowRewardManager::ShadowRewardInfo;

}  // namespace

void ShadowRewardView_Base::Describe(Fields<ShadowRewardView_Base>& field) {
  ENGINE_FIELDS(field, BTN_NextLevel, BTN_GetIt, BTN_MorePercent, BTN_NoThanks, GO_Balloon, RTF_SkinMask, TMP_Title,
                TMP_NextLevel, TMP_GetIt, TMP_Percent, TMP_MorePercent, TMP_NoThanks);
}

void ShadowRewardView::Init() { Owner().SetActive(false); }

bool ShadowRewardView::TryShow(std::function<void()> onHideCallback, const ModelLoader& onLoadSkin) {
  const auto current = ShadowRewardManager::Instance().TryGetCurrentShadowRewardInfo();
  // With nothing to show, or while already on screen, the new callback runs at once so that the
  // caller can go on. The result is true only in the second case.
  if (!current || Owner().IsActiveSelf()) {
    if (onHideCallback) onHideCallback();
    return current.has_value();
  }

  // Stored before the model is loaded, since Hide calls it when there is none.
  _onHideCallback = std::move(onHideCallback);
  _info = *current;
  _model = onLoadSkin ? onLoadSkin(_info.ItemTypeEnum, _info.ItemId) : nullptr;
  if (!_model) {
    Hide();
    return false;
  }

  Owner().SetActive(true);
  LocaleHelper::Localize(TMP_Title, LocaleKey::SR_TITLE);
  LocaleHelper::Localize(TMP_GetIt, LocaleKey::SR_GETIT);
  LocaleHelper::Localize(TMP_NextLevel, LocaleKey::SR_NEXTLEVEL);
  LocaleHelper::Localize(TMP_NoThanks, LocaleKey::SR_NOTHANKS);
  // The g format drops needless zeros: 20 gives +20%, 12.5 gives +12.5%.
  TMP_MorePercent->SetText(fmt::format("+{:g}%", GetRemoteConfigFloat(RemoteConfig::SR_MORE_PER)));
  HideOffer();
  _coDirecting = StartRoutine(Co_Directing());
  return true;
}

Routine ShadowRewardView::Co_Directing() {
  // Taken before the increase, which overwrites _info.Value, as the fill starts from here.
  const float begin = _info.Fraction();
  ShowFill(begin);
  Korvel::Util::CoroutineWaiter waiter;
  SimpleLoading::Instance().ShowPartOfScreen();
  ShadowRewardManager::Instance().TryIncreaseValue(_info, [this, &waiter](bool, const Info& info) {
    SimpleLoading::Instance().HidePartOfScreen();
    _info.Value = info.Value;
    waiter.Signal();
  });
  co_await waiter.Wait();

  co_await Co_Increase(begin, _info.Fraction());
  co_await Seconds(OFFER_DELAY);
  Show(_info.IsFull() ? &BTN_GetIt->Owner() : GO_Balloon.Get(), true);
  // Counting the fill, the first part of the offer comes at 1.5 seconds; the rest follows at 3.5
  // when full and at 1.75 when not.
  co_await Seconds(_info.IsFull() ? NO_THANKS_DELAY : NEXT_LEVEL_DELAY);
  ShowOffer();
}

Routine ShadowRewardView::Co_Increase(float normalBegin, float normalEnd) {
  return BlendOver(FILL_DURATION, Time::Delta, [=, this](float t) { ShowFill(std::lerp(normalBegin, normalEnd, t)); });
}

void ShadowRewardView::ShowFill(float fraction) {
  // The model sets the range: with 0.2 and 0.8, half full raises the mask to 0.5 of MAX_HEIGHT.
  // The caption is cut, not rounded, so 99.9 reads as 99%.
  const float height = Lerp(_model->ShadowRewardHeightNormalMin(), _model->ShadowRewardHeightNormalMax(), fraction);
  RTF_SkinMask->SetHeight(height * MAX_HEIGHT);
  TMP_Percent->SetText(fmt::format("{0}%", TruncateToInt(fraction * 100)));
}

void ShadowRewardView::HideOffer() {
  Show(GO_Balloon, false);
  for (Button* button : {BTN_GetIt, BTN_NextLevel, BTN_NoThanks}) Show(button, false);
}

void ShadowRewardView::ShowOffer() {
  Show(BTN_GetIt, _info.IsFull());
  Show(BTN_NoThanks, _info.IsFull());
  Show(GO_Balloon, !_info.IsFull());
  Show(BTN_NextLevel, !_info.IsFull());
}

void ShadowRewardView::OnButtonEvent(Button& button) {
  if (_lockedButtons) return;
  if (&button == BTN_GetIt) return OnClickGetIt();
  if (&button == BTN_MorePercent) return OnClickMorePercent();
  if (&button == BTN_NoThanks) return OnClickNoThanks();
  if (&button == BTN_NextLevel) return Hide();
}

void ShadowRewardView::LockForVideo() {
  // Otherwise a sequence still waiting would bring the offer back during the video.
  _coDirecting.Stop();
  _lockedButtons = true;
  HideOffer();
}

void ShadowRewardView::OnClickGetIt() {
  LockForVideo();
  const auto video = [this](const VideoAnswer& answer) { ShadowRewardManager::Instance().TryUnlock(_info, answer); };
  WatchVideo(*this, video, [this](bool isUnlocked) {
    _lockedButtons = false;
    if (!isUnlocked) return ShowOffer();
    LocaleHelper::Localize(TMP_Percent, LocaleKey::SR_HAVEIT);
    Show(BTN_NextLevel, true);
    SoundManager::Shared()->PlaySfx("Reward");
    Common::EquipHelper::TryEquip(_info.ItemTypeEnum, _info.ItemId);
    Korvel::Core::User::Save();  // Nothing else does before the next run.
  });
}

void ShadowRewardView::OnClickMorePercent() {
  LockForVideo();
  const auto video = [this](const VideoAnswer& answer) {
    ShadowRewardManager::Instance().TryMoreValue(_info, [self = Ref(this), answer](bool hasGrown, const Info& info) {
      // The view may be gone when the video ends, and a refusal may carry an all-zero copy; in
      // both cases _info is left alone, but the answer is still given.
      if (self && hasGrown) self->_info = info;
      answer(hasGrown);
    });
  };
  // The start level is captured before the video can change _info, so the animation begins where
  // the fill stood.
  WatchVideo(*this, video, [this, begin = _info.Fraction()](bool hasGrown) {
    if (hasGrown) {
      StartRoutine(Co_IncreaseAfterVideo(begin));
    } else {
      _lockedButtons = false;
      ShowOffer();
    }
  });
}

Routine ShadowRewardView::Co_IncreaseAfterVideo(float normalBegin) {
  // The buttons stay locked until the fill has arrived; ShowOffer then goes by the new value, as
  // the video may have completed the silhouette.
  co_await Co_Increase(normalBegin, _info.Fraction());
  _lockedButtons = false;
  ShowOffer();
  Show(GO_Balloon, false);  // One video a stage.
}

void ShadowRewardView::OnClickNoThanks() {
  // An unfilled silhouette just closes; a full one leads to the shop, opened for the same item.
  if (!_info.IsFull()) return Hide();
  _model = nullptr;
  ObjectPoolingManager::Instance().ResetAllPooledObjects();
  Shop::ShopHelper::ShowShop(_info.ItemTypeEnum, _info.ItemId);
}

void ShadowRewardView::Hide() {
  _model = nullptr;
  Owner().SetActive(false);
  if (_onHideCallback) _onHideCallback();
}

}  // namespace Quorbit::ShadowReward::UI
