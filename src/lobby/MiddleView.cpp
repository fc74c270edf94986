/*
 * Runs the lobby's middle menu: colour wheel, skin and weapon shops, boss raid and reward buttons.
 * Init fills the captions, decides which buttons show and listens for coin changes, which refresh
 * the alerts. Colour and shop clicks go out through one callback to the owner, which applies its
 * lock and may call back into ChangeSkinColor. The raid opens directly from here. The colour list,
 * the present index and the wheel's angle belong together: index times 45 degrees is the resting
 * angle, and a spin updates the index only at its end.
 */
#include "lobby/MiddleView.h"

#include "app/localize/LocaleHelper.h"
#include "app/localize/LocaleKey.h"
#include "app/save/User.h"
#include "app/save/UserData.h"
#include "app/statics/DataBase.h"
#include "app/statics/ItemRows.h"
#include "app/statics/RemoteConfig.h"
#include "battle/flow/BattleManager.h"
#include "battle/flow/BlendOver.h"
#include "battle/player/CharacterLooks.h"
#include "bossraid/BossRaidUIMain.h"
#include "engine/animation/Animator.h"
#include "engine/core/Fields.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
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
using Quorbit::Common::CharacterColorSettings;
using Quorbit::Common::UserData;

namespace Quorbit::Lobby::UI {
namespace {

constexpr float PIECE_DEGREES = 45;
// Four full turns added to every spin, so even a move to the neighbouring colour looks like a real
// spin.
constexpr float SPIN_DEGREES = 4 * 360;
constexpr float SPIN_SECONDS = 1.5f;
constexpr int PIECES_PER_TICK = 2;
constexpr int STARTER_ITEM_ID = 1;
constexpr int LAST_UNLOCKED_BOSS = -1;

// Null means that nothing in the category can be bought now. The alerts and the choice of the
// shop's first item both rest on this.
const ShopItem* BuyableItem(EShopMainCategory category) {
  return Shop::PurchaseManager::Instance().GetPossiblePurchaseItem(category, EShopSubCategory::Normal, true, nullptr);
}

// The shop always needs an item to show, so the starter item stands in when nothing can be bought.
int ItemToShow(EShopMainCategory category) {
  const ShopItem* item = BuyableItem(category);
  return item ? item->item_id : STARTER_ITEM_ID;
}

}  // namespace

void MiddleView_Base::MenuButton::Describe(Fields<MenuButton>& field) {
  field.Base<SubPanel>();
  ENGINE_FIELDS(field, BTN_Self);
}

void MiddleView_Base::ChangeColor::Describe(Fields<ChangeColor>& field) {
  field.Base<MenuButton>();
  ENGINE_FIELDS(field, RTF_ColorTable, TMP_Caption, LIST_IMG_ColorPiece);
}

void MiddleView_Base::Skin::Describe(Fields<Skin>& field) {
  field.Base<MenuButton>();
  ENGINE_FIELDS(field, AMT_Alert, TMP_Caption);
}

// Builds on Skin, which builds on MenuButton, so the button, alert and caption are listed by the
// bases and only the tutorial is added here.
void MiddleView_Base::BossRaid::Describe(Fields<BossRaid>& field) {
  field.Base<Skin>();
  ENGINE_FIELDS(field, AMT_BossTutorial);
}

void MiddleView_Base::GetCoin::Describe(Fields<GetCoin>& field) {
  field.Base<MenuButton>();
  ENGINE_FIELDS(field, TMP_GetCoinValue);
}

void MiddleView_Base::TimeRerward::Describe(Fields<TimeRerward>& field) {
  field.Base<MenuButton>();
  ENGINE_FIELDS(field, AMT_Alert, IMG_TimeBg, TMP_LeftTime);
}

void MiddleView_Base::TimeRewardPopupDone::Describe(Fields<TimeRewardPopupDone>& field) {
  field.Base<SubPanel>();
  ENGINE_FIELDS(field, BTN_X2Get, BTN_Claim, IMG_Dimd, TMP_Title, TMP_TimeReward, TMP_X2Get, TMP_Claim);
}

void MiddleView_Base::TimeRewardPopupWait::Describe(Fields<TimeRewardPopupWait>& field) {
  field.Base<SubPanel>();
  ENGINE_FIELDS(field, BTN_Continue, IMG_Dimd, TMP_Title, TMP_Time, TMP_Description, TMP_Continue);
}

void MiddleView_Base::Describe(Fields<MiddleView_Base>& field) {
  ENGINE_FIELDS(field, CLS_ChangeColor, CLS_Skin, CLS_Weapon, CLS_BossRaid, CLS_GetCoin, CLS_TimeRerward,
                CLS_TimeRewardPopupDone, CLS_TimeRewardPopupWait, IMG_BossTutorialDimd);
}

void MiddleView::Describe(Fields<MiddleView>& field) {
  field.Base<MiddleView_Base>();
  ENGINE_FIELDS(field, _curveForColor);
}

void MiddleView::Init(CoinHud* coinHud, std::function<void(EMainMenuStyle, int)> onClickMainMenu) {
  _coinHud = coinHud;
  _onClickMainMenu = std::move(onClickMainMenu);
  LocalizeCaptions();
  Show(CLS_BossRaid.GO_Self, User::Stage() >= GetRemoteConfigInt(RemoteConfig::BOSS_TUTORIAL_OPEN_STAGE));
  // The colour button stays hidden when the wheel cannot be set up or has nothing to change to.
  // ChangeSkinColor relies on that, as it does not check the list itself.
  Show(CLS_ChangeColor.GO_Self, InitColors());
  InitGetCoinClass();
  User::OnChangedCoinEvent().Listen(*this, &MiddleView::AlertAnim);
  HideAlert();
  // The event only reports later changes, so the first state of the alerts is set by hand.
  AlertAnim(User::Coin());
}

void MiddleView::LocalizeCaptions() {
  LocaleHelper::Localize(CLS_ChangeColor.TMP_Caption, LocaleKey::LOBBY_BTN_COLOR);
  LocaleHelper::Localize(CLS_Skin.TMP_Caption, LocaleKey::LOBBY_BTN_SKIN);
  LocaleHelper::Localize(CLS_Weapon.TMP_Caption, LocaleKey::LOBBY_BTN_WEAPON);
  LocaleHelper::Localize(CLS_BossRaid.TMP_Caption, LocaleKey::LOBBY_BTN_BOSS);
  LocaleHelper::Localize(CLS_TimeRewardPopupDone.TMP_Title, LocaleKey::TIMEREWARD_POPUP_TITLE);
  LocaleHelper::Localize(CLS_TimeRewardPopupDone.TMP_X2Get, LocaleKey::TIMEREWARD_POPUP_X2BTN);
  LocaleHelper::Localize(CLS_TimeRewardPopupDone.TMP_Claim, LocaleKey::OFFLINE_REWARD_CLAIM);
  LocaleHelper::Localize(CLS_TimeRewardPopupWait.TMP_Title, LocaleKey::TIMEREWARD_POPUP_TITLE);
  LocaleHelper::Localize(CLS_TimeRewardPopupWait.TMP_Description, LocaleKey::TIMEREWARD_POPUP_DESC);
  LocaleHelper::Localize(CLS_TimeRewardPopupWait.TMP_Continue, LocaleKey::TIMEREWARD_POPUP_CONTINUE);
}

/// False when there is no wheel to spin.
bool MiddleView::InitColors() {
  const auto fail = [](std::string_view line) {
    Log::Error("{}", line);
    return false;
  };
  const auto& pieces = CLS_ChangeColor.LIST_IMG_ColorPiece;
  if (pieces.empty()) return fail("[LobbyUI.MiddleView.InitColors] UI 에 color 를 표현할 이미지가 존재하지 않습니다.");
  _colorStaticDatas = DataBase::GetValues<CharacterColor>();
  if (_colorStaticDatas.empty())
    return fail("[LobbyUI.MiddleView.InitColors] 캐릭터 컬러 스태틱 정보가 존재하지 않습니다.");
  // The loop below uses one index for both lists, and a spin later uses the index of a piece to
  // look up its colour id. Different lengths would read past the end of one of them.
  if (_colorStaticDatas.size() != pieces.size())
    return fail("[LobbyUI.MiddleView.InitColors] 스태틱 정보와 UI 의 개수가 서로 다릅니다.");

  const CharacterColorSettings* settings = CharacterColorSettings::Instance();
  for (int i = 0; i < std::ssize(pieces); ++i) {
    const int id = _colorStaticDatas[i]->id;
    pieces[i]->SetColor(settings ? settings->GetColor(id) : Color());
    // The saved colour id is turned into an index, because the wheel counts in pieces and ids need
    // not follow the order of the list.
    if (id == UserData::SkinColorId()) _currentColorIndex = i;
  }
  TurnWheel(static_cast<float>(_currentColorIndex) * PIECE_DEGREES);
  // With a single colour there is nothing to change to, and ChangeSkinColor would ask for a random
  // number from an empty range.
  return pieces.size() > 1;
}

void MiddleView::TurnWheel(float degrees) { CLS_ChangeColor.RTF_ColorTable->Owner().SetLocalEuler({0, 0, degrees}); }

void MiddleView::ChangeSkinColor(std::function<void(int)> doneCallback) {
  const int count = static_cast<int>(_colorStaticDatas.size());
  // Some steps on from the present colour, but never all the way round to it.
  const int steps = Random::Shared().Range(1, _currentColorIndex < 0 ? count + 1 : count);
  // With 8 colours and present index 6, the steps run from 1 to 7, and 3 steps give (6 + 3) % 8 =
  // 1. With index -1 they run from 1 to 8 and reach each index from 0 to 7. The handle is kept so
  // that OpenBossRaid can tell that a spin is under way.
  _spin = StartRoutine(Co_ChangeSkinColorDirecting((_currentColorIndex + steps) % count, std::move(doneCallback)));
}

Routine MiddleView::Co_ChangeSkinColorDirecting(int newIndex, std::function<void(int)> doneCallback) {
  const float begin = static_cast<float>(_currentColorIndex) * PIECE_DEGREES;
  // The wheel only turns forward, so a lower index gets one more turn. From index 6 to 1 the start
  // is 270 and the end 45 + 360 = 405. With the four extra turns the distance is 405 + 1440 - 270
  // = 1575 degrees.
  const float end = static_cast<float>(newIndex) * PIECE_DEGREES + (newIndex < _currentColorIndex ? 360 : 0);
  const float dist = end + SPIN_DEGREES - begin;
  int ticks = 0;
  co_await BlendOver(SPIN_SECONDS, Time::Delta, [&](float fraction) {
    const float turned = _curveForColor.Evaluate(fraction) * dist;
    TurnWheel(begin + turned);
    // Counts the ticks due so far, one for every two pieces or 90 degrees: 1575 degrees make 35
    // pieces and 17 ticks. A frame that passes several ticks plays the sound once.
    const int due = static_cast<int>(turned / PIECE_DEGREES) / PIECES_PER_TICK;
    if (std::exchange(ticks, due) < due) PlaySfx(Battle().roulletSFX);
  });
  // Leaves out the four extra turns, which look the same, and rests exactly on the piece whatever
  // the curve's last value was.
  TurnWheel(end);
  // Set before the callback, so that code run from there already finds the new colour as the
  // present one.
  _currentColorIndex = newIndex;
  if (doneCallback) doneCallback(_colorStaticDatas[newIndex]->id);
}

void MiddleView::SetBossTutorial(bool value) {
  Show(IMG_BossTutorialDimd, value);
  Show(CLS_BossRaid.AMT_BossTutorial, value);
}

// What can be bought is asked afresh, so the coin count itself is not needed. The raid's alert
// depends on tickets and is merely refreshed on the same occasion.
void MiddleView::AlertAnim(int /*coin*/) {
  Show(CLS_BossRaid.AMT_Alert, UserData::BossTicket() > 0);
  Show(CLS_Skin.AMT_Alert, BuyableItem(EShopMainCategory::Skin) != nullptr);
  Show(CLS_Weapon.AMT_Alert, BuyableItem(EShopMainCategory::Weapon) != nullptr);
}

void MiddleView::HideAlert() {
  Show(CLS_Skin.AMT_Alert, false);
  Show(CLS_Weapon.AMT_Alert, false);
}

void MiddleView::OnButtonEvent(Button& button) {
  if (&button == CLS_ChangeColor.BTN_Self) {
    // The colour path in LobbyUIMain returns before it reads the item id, so -1 only fills the
    // place.
    ClickMainMenu(EMainMenuStyle::ChangeColor, -1);
  } else if (&button == CLS_Skin.BTN_Self) {
    ClickMainMenu(EMainMenuStyle::ShopSkin, ItemToShow(EShopMainCategory::Skin));
  } else if (&button == CLS_Weapon.BTN_Self) {
    ClickMainMenu(EMainMenuStyle::ShopWeapon, ItemToShow(EShopMainCategory::Weapon));
  } else if (&button == CLS_BossRaid.BTN_Self) {
    // The raid does not pass through the owner's callback and so not through its lock, which is
    // why OpenBossRaid looks at the spin itself.
    OpenBossRaid();
  } else {
    OnRewardButton(button);
  }
}

void MiddleView::ClickMainMenu(EMainMenuStyle style, int shownItemId) {
  if (_onClickMainMenu) _onClickMainMenu(style, shownItemId);
}

void MiddleView::OpenBossRaid() {
  // The raid's menu hides this view, which would end the spin before it pays and leave the lobby locked.
  if (_spin) return;
  Battle().BossRaidUIMain().ShowBossRaidPopup(LAST_UNLOCKED_BOSS);
  // Ends the tutorial if this click answered it, and changes nothing if it was not showing.
  SetBossTutorial(false);
}

}  // namespace Quorbit::Lobby::UI
