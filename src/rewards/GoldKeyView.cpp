/*
 * Runs the chest room from the deal to closing. A click on a locked chest takes a reward, grants
 * and saves it and spends a key; when the keys run out, the view either closes, if all chests are
 * open, or shows what the locked ones hold and offers a video for more keys. _lockedButtons holds
 * back clicks on chests and buttons during these steps, and _openedBoxCount ties the chests to the
 * manager's order of rewards.
 */
#include "rewards/GoldKeyView.h"

#include "app/ads/AdsHelper.h"
#include "app/ads/WatchVideo.h"
#include "app/audio/SoundManager.h"
#include "app/localize/LocaleHelper.h"
#include "app/save/User.h"
#include "app/save/UserData.h"
#include "app/statics/ItemRows.h"
#include "app/statics/RemoteConfig.h"
#include "battle/player/CharacterLooks.h"
#include "engine/core/Fields.h"
#include "engine/core/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Rect.h"
#include "engine/ui/Text.h"
#include "lobby/CoinHud.h"
#include "shop/PurchaseManager.h"

using namespace Engine;
using namespace Korvel::Statics;
using Korvel::Core::User;
using Korvel::Localize::LocaleHelper;
using KorvelAssets::Common::AdsHelper;
using Quorbit::Common::UserData;

namespace Quorbit::GoldKeyReward::UI {
namespace {

// Seconds.
constexpr float PAUSE_AFTER_LAST_KEY = 1;
constexpr float REVEAL_DURATION = 2;
constexpr float NO_THANKS_DELAY = 2;

}  // namespace

void GoldKeyView_Base::BestPrizeWeapon::Describe(Fields<BestPrizeWeapon>& field) {
  ENGINE_FIELDS(field, GO_Self, RTF_Self, IMG_WeaponIcon);
}

void GoldKeyView_Base::BossTicket::Describe(Fields<BossTicket>& field) {
  ENGINE_FIELDS(field, GO_Self, RTF_Self, TMP_TicketAmount);
}

void GoldKeyView_Base::Describe(Fields<GoldKeyView_Base>& field) {
  ENGINE_FIELDS(field, CLS_BestPrizeWeapon, CLS_BossTicket, BTN_GetMoreKeys, BTN_NoThanks, GO_keys, TMP_Title,
                TMP_TapchooseToOpen, TMP_GetMoreKeysCaption, TMP_NoThanksCaption, TMP_Coin, TMP_FXCoin);
}

void GoldKeyView::Describe(Fields<GoldKeyView>& field) {
  field.Base<GoldKeyView_Base>();
  ENGINE_FIELDS(field, _chestItemViews, _keyItemViews, _coinHud);
}

void GoldKeyView::Init(std::function<void()> onHideCallback) {
  _onHideCallback = std::move(onHideCallback);
  _openedBoxCount = 0;
  // Comes before the views are set up, since InitBestPrizeView reads the prize of this deal.
  GoldKeyManager::Instance().Init();
  InitBestPrizeView();
  InitChestItemViews();
  InitKeyViews();
  LocaleHelper::Localize(TMP_TapchooseToOpen, LocaleKey::KR_TAPCHOOSETOOPEN);
  LocaleHelper::Localize(TMP_GetMoreKeysCaption, LocaleKey::KR_GETMOREKEY);
  LocaleHelper::Localize(TMP_NoThanksCaption, LocaleKey::KR_NOTHANKS);
  Show(_coinHud, true);
}

void GoldKeyView::InitBestPrizeView() {
  const auto& prize = GoldKeyManager::Instance().BestPrize();
  const ShopItem* weapon = prize ? prize->Weapon : nullptr;
  Show(CLS_BestPrizeWeapon.GO_Self, weapon);
  Show(CLS_BossTicket.GO_Self, !weapon);
  if (weapon) return CLS_BestPrizeWeapon.IMG_WeaponIcon->SetPicture(ItemExtension::GetThumbnailSprite(weapon));
  CLS_BossTicket.TMP_TicketAmount->SetText(BossTicketCaption());
}

void GoldKeyView::InitChestItemViews() {
  for (ChestItemView* chest : _chestItemViews) chest->Init(std::bind_front(&GoldKeyView::OnClickChestBox, this));
}

// Runs at the start and again after a rewarded video. _openedBoxCount is left alone, so a second
// set of keys goes on from reward 3.
void GoldKeyView::InitKeyViews() {
  _keyAmount = GoldKeyManager::KEYS_PER_SET;
  RefreshKeyViews();
  Show(GO_keys, true);
  Show(TMP_TapchooseToOpen, true);
  Show(BTN_GetMoreKeys, false);
  Show(BTN_NoThanks, false);
}

void GoldKeyView::RefreshKeyViews() {
  for (int i = 0; i < std::ssize(_keyItemViews); ++i) _keyItemViews[i]->SetIsOn(i < _keyAmount);
}

void GoldKeyView::OnClickChestBox(ChestItemView& chest, const ChestItemView::Completion& onComplete) {
  if (_lockedButtons || !chest.IsLocked() || _keyAmount <= 0) return;
  const int index = _openedBoxCount++;
  // A chest that a reveal has already shown keeps that reward, so it opens to what the player saw;
  // the index serves for the others.
  const auto reward = chest.RewardInfo() ? chest.RewardInfo() : GoldKeyManager::Instance().GetRewardInfo(index);
  if (!reward) {
    Log::Error("[GoldKeyView.OnClickChestBox] 보상 정보가 없습니다. index: {0}", index);
    return onComplete(reward);
  }

  _lockedButtons = true;
  Grant(*reward, chest);
  onComplete(reward);
  SoundManager::Shared()->PlaySfx(reward->TypeEnum == GoldKeyManager::ERewardType::Coin ? "ChestOpen" : "Reward");
  --_keyAmount;
  RefreshKeyViews();

  if (_keyAmount > 0) {
    _lockedButtons = false;
  } else if (_openedBoxCount == std::ssize(_chestItemViews)) {
    // Nine chests take three sets of three keys, so after the third set there is nothing left to
    // offer.
    StartRoutine(Co_Hide());
  } else {
    // The handle is kept so that OnClickGetMoreKeys can stop the sequence halfway.
    _coBtnDirecting = StartRoutine(Co_ButtonDirecting());
  }
}

void GoldKeyView::Grant(const GoldKeyManager::RewardInfo& reward, const ChestItemView& chest) {
  switch (reward.TypeEnum) {
    case GoldKeyManager::ERewardType::Coin:
      _coinHud->SetSpreadCenter_WorldPosition_WithoutZ(chest.Owner().Position());
      User::AddCoin(reward.Amount);
      break;
    case GoldKeyManager::ERewardType::Item:
      Shop::PurchaseManager::Instance().GiveItem(EShopMainCategory::Weapon, reward.Weapon->ItemId());
      Common::EquipHelper::TryEquip(EShopMainCategory::Weapon, reward.Weapon->ItemId());
      break;
    case GoldKeyManager::ERewardType::BossTicket:
      UserData::SetBossTicket(
          SaturatingAdd(UserData::BossTicket(), GetRemoteConfigInt(RemoteConfig::KR_BOSSTICKET_AMOUNT)));
      break;
  }
  // Saved chest by chest, so a reward already granted does not depend on the room being closed
  // later.
  User::Save();
}

// The chests show their contents from second 1 to second 3, the video button comes at 3 and the
// refusal at 5.
Routine GoldKeyView::Co_ButtonDirecting() {
  Show(GO_keys, false);
  Show(TMP_TapchooseToOpen, false);
  co_await Seconds(PAUSE_AFTER_LAST_KEY);
  RevealLockedChests();
  co_await Seconds(REVEAL_DURATION);
  // Unlocked before the button appears, as OnButtonEvent drops clicks while locked.
  _lockedButtons = false;
  Show(BTN_GetMoreKeys, true);
  co_await Seconds(NO_THANKS_DELAY);
  Show(BTN_NoThanks, true);
}

// Deals the remaining rewards to the locked chests in list order: with three open, the others get
// rewards 3 to 8. At a later reveal the chests already have theirs, and only the showing is
// repeated.
void GoldKeyView::RevealLockedChests() {
  int index = _openedBoxCount;
  for (ChestItemView* chest : _chestItemViews) {
    if (!chest->IsLocked()) continue;
    if (!chest->RewardInfo()) {
      const auto reward = GoldKeyManager::Instance().GetRewardInfo(index);
      if (!reward) {
        Log::Error("[GoldKeyView.Co_ButtonDirecting] 보상 정보가 없습니다. index: {0}", index);
        continue;
      }
      chest->InitRewardInfo(*reward);
    }
    chest->ShowAWhile(REVEAL_DURATION);
    ++index;
  }
}

void GoldKeyView::OnButtonEvent(Button& button) {
  if (_lockedButtons) return;
  if (&button == BTN_GetMoreKeys) return OnClickGetMoreKeys();
  if (&button == BTN_NoThanks) {
    _lockedButtons = true;
    Hide();
  }
}

void GoldKeyView::OnClickGetMoreKeys() {
  _lockedButtons = true;
  WatchVideo(*this, AdsHelper::ShowRewardedVideo_GetMoreGoldKey, [this](bool isRewarded) {
    _lockedButtons = false;
    if (!isRewarded) return;
    // If the refusal button is still pending, the stop keeps it from turning up beside the new
    // keys.
    _coBtnDirecting.Stop();
    InitKeyViews();
  });
}

Routine GoldKeyView::Co_Hide() {
  co_await Seconds(PAUSE_AFTER_LAST_KEY);
  Hide();
}

// The key count is emptied before the save so that the save includes it, and the callback comes
// last, when the room is already inactive.
void GoldKeyView::Hide() {
  GoldKeyManager::Instance().Release();
  Owner().SetActive(false);
  UserData::SetGoldenKey(0);
  User::Save();
  if (_onHideCallback) _onHideCallback();
}

}  // namespace Quorbit::GoldKeyReward::UI
