/*
 * Shows chests that can be opened on a reward, and the keys beside them. Init locks a chest and
 * starts its fidgeting; a click hands the owner a completion, and calling that with a reward opens
 * the chest. A reward set beforehand can also shine through the lock for a moment. The lock flag
 * ties these paths together: it decides whether fidgeting may restart and what remains visible
 * after a glimpse.
 */
#include "rewards/ChestItemView.h"

#include "app/statics/ItemRows.h"
#include "app/statics/RemoteConfig.h"
#include "battle/flow/BlendOver.h"
#include "engine/animation/Animator.h"
#include "engine/core/Fields.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Rect.h"
#include "engine/ui/Text.h"

using namespace Engine;
using namespace Korvel::Statics;

namespace Quorbit::GoldKeyReward::UI {
namespace {

constexpr float GLIMPSE_ALPHA = 0.5f;
constexpr float GLIMPSE_FADE_SHARE = 0.25f;  // Of its duration, at either end.
constexpr float MIN_FIDGET_PAUSE = 1, MAX_FIDGET_PAUSE = 2;

}  // namespace

// Built from the configured amount, so a value of 3 reads "x3"; the `Amount` of the reward itself
// plays no part.
std::string BossTicketCaption() { return "x" + GetRemoteConfigValue(RemoteConfig::KR_BOSSTICKET_AMOUNT); }

void ChestItemView_Base::Unlock::Describe(Fields<Unlock>& field) {
  ENGINE_FIELDS(field, GO_Self, RTF_Self, GO_RewardCoin, GO_BossTicket, IMG_WeaponIcon, TMP_RewardAmount,
                TMP_BossTicketAmount);
}

void ChestItemView_Base::Describe(Fields<ChestItemView_Base>& field) {
  ENGINE_FIELDS(field, CLS_Unlock, BTN_Self, IMG_LockIcon);
}

void ChestItemView::Describe(Fields<ChestItemView>& field) {
  field.Base<ChestItemView_Base>();
  ENGINE_FIELDS(field, _chestBoxAnimator, _rewardCanvasGroup);
}

void ChestItemView::Init(ClickCallback onClickSelf) {
  _onClickSelf = std::move(onClickSelf);
  Show(CLS_Unlock.GO_Self, false);
  Show(IMG_LockIcon, true);
  BTN_Self->SetEnabled(true);
  _isLocked = _isInited = true;
  // An inactive chest is left to OnEnable, which starts the animation once the chest appears.
  if (Owner().IsActive()) StartFidgeting();
}

void ChestItemView::OnEnable() {
  // `_isLocked` is true from construction, so `_isInited` is what keeps a chest quiet before Init.
  if (_isLocked && _isInited) StartFidgeting();
}

void ChestItemView::StartFidgeting() {
  // Init and OnEnable may both ask; a handle that is still set prevents a second loop.
  if (!_coUpdatechestBoxAnimation) _coUpdatechestBoxAnimation = StartRoutine(Co_UpdateChestBoxAnimation());
}

Routine ChestItemView::Co_UpdateChestBoxAnimation() {
  while (true) {
    co_await Seconds(Random::Shared().Range(MIN_FIDGET_PAUSE, MAX_FIDGET_PAUSE));
    _chestBoxAnimator->Play(Random::Shared().Range(0, 2) == 0 ? "ChestBox_Fx1" : "ChestBox_Fx2");
  }
}

void ChestItemView::InitRewardInfo(const GoldKeyManager::RewardInfo& info) {
  using enum GoldKeyManager::ERewardType;
  // Remembered for ShowAWhile, which does nothing until a reward is known.
  _info = info;
  Show(CLS_Unlock.GO_RewardCoin, info.TypeEnum == Coin);
  Show(CLS_Unlock.IMG_WeaponIcon, info.TypeEnum == Item);
  Show(CLS_Unlock.GO_BossTicket, info.TypeEnum == BossTicket);
  switch (info.TypeEnum) {
    case Coin: return CLS_Unlock.TMP_RewardAmount->SetText(std::to_string(info.Amount));
    case Item: return CLS_Unlock.IMG_WeaponIcon->SetPicture(ItemExtension::GetThumbnailSprite(info.Weapon));
    case BossTicket: return CLS_Unlock.TMP_BossTicketAmount->SetText(BossTicketCaption());
  }
}

void ChestItemView::OnButtonEvent(Button& button) {
  // The lock is not checked here, so the owner also hears of clicks on an open chest and can ask
  // IsLocked. The completion holds `this`, so it must not be called after the view is gone.
  if (&button == BTN_Self && _onClickSelf) _onClickSelf(*this, [this](const Reward& reward) { Open(reward); });
}

void ChestItemView::Open(const Reward& reward) {
  // An empty reward means that the owner declined, and the chest stays locked and keeps fidgeting.
  if (!reward) return;
  _coUpdatechestBoxAnimation.Stop();
  // Filled in before the panel is shown, so that no earlier content appears.
  InitRewardInfo(*reward);
  _isLocked = false;
  Show(IMG_LockIcon, false);
  Show(CLS_Unlock.GO_Self, true);
}

void ChestItemView::ShowAWhile(float duration) {
  if (_isLocked && _info) StartRoutine(Co_ShowAWhile(duration));
}

Routine ChestItemView::Co_ShowAWhile(float duration) {
  // A glimpse of 2 seconds fades in for 0.5, holds for 1 and fades out for 0.5.
  const float fade = duration * GLIMPSE_FADE_SHARE;
  // One share drives both pictures in opposite directions: at 1 the reward is half opaque and the
  // lock invisible, at 0 the reward is gone and the lock solid.
  const auto seeThrough = [this](float share) {
    _rewardCanvasGroup->alpha = share * GLIMPSE_ALPHA;
    IMG_LockIcon->SetAlpha(1 - share);
  };
  Show(CLS_Unlock.GO_Self, true);
  co_await BlendOver(fade, Time::Delta, seeThrough);
  co_await Seconds(duration - 2 * fade);
  co_await BlendOver(fade, Time::Delta, [seeThrough](float share) { seeThrough(1 - share); });
  // The chest may have been opened during the glimpse; then the reward has to stay on screen, and
  // the next line makes it fully opaque.
  Show(CLS_Unlock.GO_Self, !_isLocked);
  _rewardCanvasGroup->alpha = 1;
}

void KeyItemView_Base::Describe(Fields<KeyItemView_Base>& field) { ENGINE_FIELDS(field, IMG_iconOff, IMG_iconOn); }

// The picture's active state is the only record of the key, so SetIsOn must switch both pictures
// together.
bool KeyItemView::IsOn() const { return IMG_iconOn->Owner().IsActiveSelf(); }

void KeyItemView::SetIsOn(bool isOn) {
  Show(IMG_iconOn, isOn);
  Show(IMG_iconOff, !isOn);
}

}  // namespace Quorbit::GoldKeyReward::UI
