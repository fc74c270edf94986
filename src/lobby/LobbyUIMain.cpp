/*
 * Connects the game scene's views with each other and with the battle. Init hands each clickable
 * view a callback into this class, and those callbacks share one flag, _lockedButtons, which lets
 * a single action through at a time. A handler takes the flag with TryLock, while popups take it
 * with LockUntilCalled and give it back through the returned function. Colour changes carry the
 * lock across a rewarded video and the wheel's spin. The remaining methods forward to the view
 * that holds the widget or the rule.
 */
#include "lobby/LobbyUIMain.h"

#include "app/ads/AdsHelper.h"
#include "app/ads/WatchVideo.h"
#include "app/save/User.h"
#include "app/save/UserData.h"
#include "app/services/HapticUtil.h"
#include "app/startup/BuildSetting.h"
#include "app/statics/ItemRows.h"
#include "app/statics/RemoteConfig.h"
#include "battle/flow/BattleManager.h"
#include "engine/core/Fields.h"
#include "engine/ui/Text.h"
#include "foundation/pool/ObjectPoolingManager.h"
#include "foundation/ui/SimpleLoading.h"
#include "lobby/BottomView.h"
#include "lobby/ChatingView.h"
#include "lobby/CoinHud.h"
#include "lobby/FullScreenView.h"
#include "lobby/IngameView.h"
#include "lobby/MiddleView.h"
#include "lobby/OfflineRewardView.h"
#include "lobby/OptionsHelper.h"
#include "lobby/ProgressBar.h"
#include "lobby/ResultView.h"
#include "lobby/ReviveView.h"
#include "lobby/ReviveWaitView.h"
#include "lobby/SkipThisLevelView.h"
#include "lobby/TopView.h"
#include "rewards/GoldKeyView.h"
#include "rewards/ShadowRewardView.h"
#include "rewards/TrialRewardView.h"
#include "shop/ShopHelper.h"

using namespace Engine;
using namespace Korvel::Statics;
using Korvel::Core::User;
using KorvelAssets::Common::AdsHelper;
using KorvelAssets::Loading::SimpleLoading;
using Quorbit::Common::HapticPattern;
using Quorbit::Common::HapticUtil;
using Quorbit::Common::UserData;

namespace Quorbit::Lobby::UI {
namespace {

constexpr float BLIND_FADE_SECONDS = 0.25f;

}  // namespace

void LobbyUIMain::Describe(Fields<LobbyUIMain>& field) {
  ENGINE_FIELDS(field, _fullScreenView, _topView, _middleView, _resultView, _bottomView, _offlineRewardView,
                _skipThisLevelView, _reviveView, _reviveWaitView, _shadowRewardView, _trialRewardView, _progressBar,
                _cheatingView, _ingameView, _goldKeyView);
}

void LobbyUIMain::Init(std::function<void()> onPlayIngame, std::function<void(int)> onChangeSkinColor) {
  // Both callbacks are stored before any view is set up, since the lambdas given to the views lead
  // to them.
  _onPlayIngame = std::move(onPlayIngame);
  _onChangeSkinColor = std::move(onChangeSkinColor);

  _fullScreenView->Init([this] { OnClickPlayGame(); });
  // The top view is set up before the middle and offline reward views, which are given its coin
  // counter.
  _topView->Init([this] { OnClickOption(); });
  _middleView->Init(CoinHud(), [this](EMainMenuStyle style, int itemId) { OnClickMainMenu(style, itemId); });
  _resultView->Init();
  _bottomView->Init();
  _offlineRewardView->Init(CoinHud());
  _skipThisLevelView->Init();
  _reviveView->Init();
  _reviveWaitView->Init();
  // This view may be null, so it is tested, while the others are used directly and must be
  // assigned in the scene.
  if (_shadowRewardView) _shadowRewardView->Init();
  _trialRewardView->Init();
  _progressBar->Init();
  Show(_goldKeyView, false);
  SetVisibleStageText(true);

  SimpleLoading& loading = SimpleLoading::Instance();
  // If the loading blind still covers the screen, it is faded away only now, after the views have
  // been set up.
  if (loading.IsShownFullOfScreen()) loading.HideFullScreen(BLIND_FADE_SECONDS);
  // The tutorial needs the exact opening stage, while the raid's button in MiddleView shows from
  // that stage on. With an opening stage of 5, stage 5 brings the tutorial once per process, and
  // stage 6 only the button.
  if (!_isBossOpen && User::Stage() == GetRemoteConfigInt(RemoteConfig::BOSS_TUTORIAL_OPEN_STAGE)) ShowBossTutorial();
  ShowOfflineRewardPopup();
}

::CoinHud* LobbyUIMain::CoinHud() const { return _topView->CoinHud(); }
IngameView* LobbyUIMain::IngameView() const { return _ingameView; }
GoldKeyReward::UI::GoldKeyView* LobbyUIMain::GoldKeyView() const { return _goldKeyView; }
ShadowReward::UI::ShadowRewardView* LobbyUIMain::ShadowRewardView() const { return _shadowRewardView; }
Text* LobbyUIMain::StageNumber() const { return _topView->StageNumber(); }
void LobbyUIMain::SetStageNumber(Text* caption) { _topView->SetStageNumber(caption); }

// The middle view stands for the whole lobby here. The full-screen view could not, because it is
// also switched on its own by ShowFullScreenView and ShowBossTutorial.
bool LobbyUIMain::VisibleLobbyUI() const { return _middleView->Owner().IsActiveSelf(); }
bool LobbyUIMain::VisibleStageText() const { return _topView->VisibleStageText(); }
void LobbyUIMain::SetVisibleStageText(bool isVisible) { _topView->SetVisibleStageText(isVisible); }
bool LobbyUIMain::VisibleCoinHud() const { return CoinHud()->Owner().IsActiveSelf(); }
void LobbyUIMain::SetVisibleCoinHud(bool isVisible) { Show(CoinHud(), isVisible); }
bool LobbyUIMain::VisibleCheatingView() const { return _cheatingView->Owner().IsActiveSelf(); }
void LobbyUIMain::ShowFullScreenView() { Show(_fullScreenView, true); }

void LobbyUIMain::SetVisibleCheatingView(bool isVisible) {
  if (Korvel::BuildTools::BuildSetting::IS_DEV()) Show(_cheatingView, isVisible);
}

void LobbyUIMain::SetVisibleLobbyUI(bool isVisible) {
  SetMenusActive(isVisible);
  _topView->SetVisibleOptions(isVisible);
}

void LobbyUIMain::SetLobbyUIsActive(bool isActive) {
  SetMenusActive(isActive);
  Show(_topView, isActive);
}

// The part that both callers share. They differ in the top bar: one switches only its options, the
// other the whole bar.
void LobbyUIMain::SetMenusActive(bool isActive) {
  Show(_middleView, isActive);
  Show(_fullScreenView, isActive);
  Show(_bottomView, isActive);
  Show(_progressBar, isActive);
}

// Takes the lock without testing it, so a popup may open while it is already held. The lock is a
// flag and not a count: one release frees it, however many times it was taken.
std::function<void()> LobbyUIMain::LockUntilCalled() {
  _lockedButtons = true;
  return [this] { _lockedButtons = false; };
}

// The lock is never released: the next lobby is a fresh scene.
void LobbyUIMain::OnClickPlayGame() {
  if (TryLock() && _onPlayIngame) _onPlayIngame();
}

void LobbyUIMain::OnClickOption() {
  if (!TryLock()) return;
  HapticUtil::Haptic(HapticPattern::LightImpact);
  // The result of Show becomes the new state of the lock, so false frees the buttons at once. With
  // true they stay locked until the callback runs. The fancy setting is copied at opening, and the
  // battle hears of it only if it differs at closing.
  _lockedButtons = Options::OptionsHelper::Show([this, wasFancy = UserData::Option::Fancy()] {
    if (UserData::Option::Fancy() != wasFancy) Battle().OnChangeFancyOption();
    _lockedButtons = false;
  });
}

void LobbyUIMain::OnClickMainMenu(EMainMenuStyle mainMenuStyle, int shownItemId) {
  if (!TryLock()) return;
  HapticUtil::Haptic(HapticPattern::LightImpact);
  // Returns with the lock still held, and ChangeSkinColor takes over its release.
  if (mainMenuStyle == EMainMenuStyle::ChangeColor) return ChangeSkinColor();

  ObjectPoolingManager::Instance().ResetAllPooledObjects();
  // ChangeColor has already returned, so a style other than ShopWeapon can only be ShopSkin here.
  const bool isWeapon = mainMenuStyle == EMainMenuStyle::ShopWeapon;
  Shop::ShopHelper::ShowShop(isWeapon ? EShopMainCategory::Weapon : EShopMainCategory::Skin, shownItemId);
  // A shop that opens comes behind the blind; without one the lobby goes on.
  _lockedButtons = SimpleLoading::Instance().IsShownFullOfScreen();
}

// The lock taken by the click lasts through the video. Without a reward it is released and nothing
// changes. With one it stays held until the wheel stops, and only then is the new colour's id
// passed to the owner.
void LobbyUIMain::ChangeSkinColor() {
  WatchVideo(*this, AdsHelper::ShowRewardedVideo_ChangeSkinColor, [this](bool isRewarded) {
    _lockedButtons = isRewarded;
    if (!isRewarded) return;
    _middleView->ChangeSkinColor([this](int colorId) {
      _lockedButtons = false;
      if (_onChangeSkinColor) _onChangeSkinColor(colorId);
    });
  });
}

// The start layer comes back with the rest of the lobby, when the raid's menu closes.
void LobbyUIMain::ShowBossTutorial() {
  // Set before anything is shown, and static, so a later lobby in the same process skips the
  // tutorial. Hiding the full-screen view keeps a touch beside the raid's button from starting the
  // run.
  _isBossOpen = true;
  Show(_fullScreenView, false);
  _middleView->SetBossTutorial(true);
}

void LobbyUIMain::ShowOfflineRewardPopup() {
  // LockUntilCalled locks as soon as it is evaluated, so it must stay behind the test. Without a
  // popup nobody would call the release.
  if (_offlineRewardView->IsRewardAvailable()) _offlineRewardView->Show(LockUntilCalled());
}

void LobbyUIMain::ShowRevivePopup() { _reviveView->Show(LockUntilCalled()); }
// Unlike the revive popup, this one neither takes the lock nor reports back.
void LobbyUIMain::ShowReviveWaitPopup() { _reviveWaitView->Show(); }
void LobbyUIMain::HideReviveWaitPopup() { _reviveWaitView->Hide(); }

// The lock is taken while the lambda is being built, before the popup shows. On closing it is
// released first. Then a skipped level restarts the battle, and a refused offer moves on to the
// fall-death phase.
void LobbyUIMain::ShowSkipThisLevelPopup() {
  _skipThisLevelView->Show([unlock = LockUntilCalled()](bool isSkipped) {
    unlock();
    if (isSkipped) return Battle().RestartBattle();
    Battle().SwitchPhase(E_GamePhase::FALLDEAD);
  });
}

void LobbyUIMain::ShowResultView(bool isBossDefeated, bool isFallDead, std::function<void()> onCloseCallback) {
  // The caption is not restored when the result closes. Init shows it again for the next lobby.
  SetVisibleStageText(false);
  _resultView->Show(isBossDefeated, isFallDead, std::move(onCloseCallback));
}

bool LobbyUIMain::CanShowTrialRewardView() const { return _trialRewardView->CanShow(); }

bool LobbyUIMain::TryShowTrialRewardView(std::function<void()> onCloseOrFailCallback) {
  return _trialRewardView->TryShow(std::move(onCloseOrFailCallback));
}

}  // namespace Quorbit::Lobby::UI
