/*
 * Runs three lobby upgrade cards: start level, offline reward and boss critical. Init loads the
 * levels from the preferences and ReadyUpgradeSystem loads the price rows, without which the cards
 * neither redraw nor react. CheckButtons turns level, balance and stage into a State for a card;
 * SetButton draws it and sets two flags, which OnButtonEvent reads to choose between Buy and
 * WatchFor. A purchase or a rewarded video goes through LevelUp, which stores the new level, and
 * CheckButtons then draws again. LedgerOf and CardOf hand this shared code the fields and widgets
 * of one upgrade.
 */
#include "lobby/BottomView.h"

#include <algorithm>

#include "app/ads/WatchVideo.h"
#include "app/localize/LocaleHelper.h"
#include "app/localize/LocaleKey.h"
#include "app/save/User.h"
#include "app/save/UserData.h"
#include "app/services/HapticUtil.h"
#include "app/statics/CampaignRows.h"
#include "app/statics/DataBase.h"
#include "app/statics/RemoteConfig.h"
#include "battle/flow/BattleManager.h"
#include "battle/player/Player.h"
#include "engine/animation/Animator.h"
#include "engine/audio/Sound.h"
#include "engine/core/Fields.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/render/Texture.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Layout.h"
#include "engine/ui/Rect.h"
#include "engine/ui/Text.h"
#include "foundation/util/tessel/Texts.h"
#include "foundation/util/tessel/Transforms.h"

using namespace Engine;
using namespace Korvel::Statics;
using Korvel::Core::User;
using Korvel::Localize::LocaleHelper;
using KorvelAssets::Common::AdsHelper;
using Quorbit::Common::HapticPattern;
using Quorbit::Common::HapticUtil;
using Quorbit::Common::UserData;

namespace Quorbit::Lobby::UI {
namespace {

using Kind = AdsHelper::EUpgradeType;

constexpr Kind KINDS[] = {Kind::level, Kind::offline, Kind::boss};
// Boss critical stops at this level whatever the length of the upgrade table; the other two stop
// at its row count.
constexpr int BOSS_CRITICAL_CAP = 100;
constexpr int CHANCES = 1000;

}  // namespace

struct BottomView::Ledger {
  const char* titleKey;
  // In the preferences: the level, and the stage of the last video.
  int (*Level)();
  void (*SetLevel)(int);
  int (*AdStage)();
  void (*SetAdStage)(int);
  // In the view.
  int BottomView::*level;
  // SetButton writes both flags on a redraw. WatchFor clears them, so a second press is refused
  // while the video is pending.
  bool BottomView::*isButtonOn;
  bool BottomView::*isAdOn;
  Ref<Object> BottomView::*effect;
  // Buy passes false and WatchFor true; the flag travels on to LevelUp.
  void (BottomView::*Raise)(bool fromAds);
};

const BottomView::Ledger& BottomView::LedgerOf(Kind kind) {
  using View = BottomView;
  // Rows are picked by the numeric value of the kind, so they must keep the order of the enum.
  // Being static, a row can still be used by the callback in WatchFor after that method has
  // returned.
  static constexpr Ledger LEDGERS[] = {
      {LocaleKey::UPGRADE_START_TITLE, UserData::UpgradeStartLevel, UserData::SetUpgradeStartLevel,
       UserData::StartLevelAdStage, UserData::SetStartLevelAdStage, &View::_currentStartLevel,
       &View::_startLevelButtonOn, &View::_startLevelAdOn, &View::_startLevelFx, &View::StartLevelUpgrade},
      {LocaleKey::UPGRADE_OFFLINE_TITLE, UserData::UpgradeOfflineReward, UserData::SetUpgradeOfflineReward,
       UserData::OfflineRewardAdStage, UserData::SetOfflineRewardAdStage, &View::_currentOfflineReward,
       &View::_offlineRewardButtonOn, &View::_offlineRewardAdOn, &View::_offlineRewardFx, &View::OfflineRewardUpgrade},
      {LocaleKey::UPGRADE_BOSS_CRITICAL, UserData::UpgradeBossCrtical, UserData::SetUpgradeBossCrtical,
       UserData::BossCriticalAdStage, UserData::SetBossCriticalAdStage, &View::_currentBossCritical,
       &View::_bossCriticalButtonOn, &View::_bossCriticalAdOn, &View::_bossCriticalFx, &View::BossCriticalUpgrade},
  };
  return LEDGERS[static_cast<int>(kind)];
}

void BottomView_Base::Describe(Fields<BottomView_Base>& field) {
  ENGINE_FIELDS(field, BTN_StartLevel, CLS_StartLevelCoin, CLS_StartLevelAd, CLS_StartLevelNomoney,
                CLS_StartLevelComplete, RTF_StartLevelAlign, IMG_StartGemIcon, TMP_StartLevelTitle, TMP_StartLevel,
                TMP_StartLevelCost, TMP_StartAdText);
  ENGINE_FIELDS(field, BTN_OfflineReward, CLS_OfflineRewardCoin, CLS_OfflineRewardAd, CLS_OfflineRewardNomoney,
                CLS_OfflineRewardComplete, RTF_OfflineRewardAlign, IMG_OfflineGemIcon, TMP_OfflineRewardTitle,
                TMP_OfflineReward, TMP_OfflineRewardCost, TMP_OfflineAdText);
  ENGINE_FIELDS(field, BTN_BossCritical, CLS_BossCriticalCoin, CLS_BossCriticalAd, CLS_BossCriticalNomoney,
                CLS_BossCriticalComplete, RTF_BossCriticalAlign, IMG_BossCriticalGemIcon, TMP_BossCriticalTitle,
                TMP_BossCriticalProbability, TMP_BossCriticalCost, TMP_BossCriticalAdText);
}

// The card holds references, so the widgets dereferenced here must be bound. A kind other than
// level or offline falls through to the boss card.
BottomView_Base::UpgradeCard BottomView_Base::CardOf(Kind kind) const {
  if (kind == Kind::level) {
    return {*BTN_StartLevel,        CLS_StartLevelCoin,   CLS_StartLevelAd,  CLS_StartLevelNomoney,
            CLS_StartLevelComplete, *RTF_StartLevelAlign, *IMG_StartGemIcon, *TMP_StartLevelTitle,
            *TMP_StartLevel,        *TMP_StartLevelCost};
  }
  if (kind == Kind::offline) {
    return {*BTN_OfflineReward,        CLS_OfflineRewardCoin,   CLS_OfflineRewardAd, CLS_OfflineRewardNomoney,
            CLS_OfflineRewardComplete, *RTF_OfflineRewardAlign, *IMG_OfflineGemIcon, *TMP_OfflineRewardTitle,
            *TMP_OfflineReward,        *TMP_OfflineRewardCost};
  }
  return {*BTN_BossCritical,        CLS_BossCriticalCoin,     CLS_BossCriticalAd,
          CLS_BossCriticalNomoney,  CLS_BossCriticalComplete, *RTF_BossCriticalAlign,
          *IMG_BossCriticalGemIcon, *TMP_BossCriticalTitle,   *TMP_BossCriticalProbability,
          *TMP_BossCriticalCost};
}

void BottomView::Describe(Fields<BottomView>& field) {
  field.Base<BottomView_Base>();
  ENGINE_FIELDS(field, _normalBackground, _adBackground, _noMoneyBackground, _completeBackground, _GemIcon, _offGemIcon,
                _upgradeSoundClip, _startLevelFx, _offlineRewardFx, _bossCriticalFx);
}

std::string BottomView::GetCostString(int64_t cost) {
  // Ordered from large to small, because the loop takes the first unit the cost reaches. A cost
  // below 1,000 matches none and is printed as a plain number.
  static constexpr std::pair<int64_t, char> UNITS[] = {
      {1'000'000'000'000, 'T'}, {1'000'000'000, 'B'}, {1'000'000, 'M'}, {1'000, 'K'}};
  for (const auto& [unit, letter] : UNITS) {
    if (cost < unit) continue;
    const int64_t step = unit / 1000;
    // Integer arithmetic, with halves rounded up. For 1,234,567 the step is 1,000, the quotient
    // 1,234 and the remainder 567; doubled, that passes the step, so the result is 1,235 and
    // prints as 1.235M.
    const int64_t thousandths = cost / step + (cost % step * 2 >= step ? 1 : 0);
    std::string decimals = fmt::format(".{:03}", thousandths % 1000);
    // Strips trailing zeros, then a bare point: .500 becomes .5, while .000 vanishes because the
    // search finds nothing and npos + 1 is 0.
    decimals.erase(decimals.find_last_not_of(".0") + 1);
    return fmt::format("{}{}{}", thousandths / 1000, decimals, letter);
  }
  return tesselExtension::SetFormat(cost, TextFormatType::Number);
}

void BottomView::Init() {
  for (const Kind kind : KINDS) this->*LedgerOf(kind).level = LedgerOf(kind).Level();
  if (Player* player = Battle().player) player->SetLevel(_currentStartLevel);
  // Leaving here keeps the row list empty, so later calls of OnEnable and OnButtonEvent return at
  // once.
  if (User::Stage() < GetRemoteConfigInt(RemoteConfig::UPGRADE_OPEN_STAGE)) return HideButtons();
  for (const Kind kind : KINDS) LocaleHelper::Localize(&CardOf(kind).title, LedgerOf(kind).titleKey);
  ReadyUpgradeSystem();
}

void BottomView::HideButtons() {
  for (const Kind kind : KINDS) Show(&CardOf(kind).button, false);
}

void BottomView::ReadyUpgradeSystem() {
  _upgradeStatics = DataBase::GetValues<Upgrade>();
  if (_upgradeStatics.empty()) return Log::Error("[LobbyUI.BottomView.Init] 스태틱 데이터를 찾을 수 없습니다.");
  // The first row sets the worth of one level; below the cap, the cards multiply it by the current
  // level.
  _startLevelAmount = _upgradeStatics.front()->start_level;
  _offlineRewardAmount = _upgradeStatics.front()->offline_reward;
  _bossCriticalAmount = _upgradeStatics.front()->boss_critical;
  LevelUpEffectSet();
  // OnEnable gives up while the rows are missing, so a view that was live before they arrived has
  // to start listening now.
  if (IsLive()) OnEnable();
}

void BottomView::LevelUpEffectSet() {
  const Player* player = Battle().player;
  if (!player) return Log::Error("[LobbyUIBottomView.LevelupEffectSet] Player is null.");
  for (const Kind kind : KINDS) {
    Object& effect = *(this->*LedgerOf(kind).effect);
    // Switched off before it moves under the player, where it then plays at the character. LevelUp
    // turns it on.
    effect.SetActive(false);
    effect.SetParent(&player->Owner());
    tesselExtension::Reset(effect);
  }
}

// The buttons follow the balance for as long as they show, which they do again after the raid's menu.
void BottomView::OnEnable() {
  if (_upgradeStatics.empty()) return;
  User::OnChangedCoinEvent().Listen(*this, &BottomView::CheckButtons);
  // Catches up on coins that changed while the view was not listening.
  CheckButtons(User::Coin());
}

void BottomView::OnDisable() {
  User::OnChangedCoinEvent().Remove(*this);
  _upgradeCounter = 0;
}

const Upgrade* BottomView::GetUpgradeData(const std::vector<const Upgrade*>& rows, int level) {
  // Searches by the level field rather than by position, so a missing level gives null instead of
  // another level's row.
  const auto row = std::ranges::find(rows, level, &Upgrade::level);
  return row == rows.end() ? nullptr : *row;
}

int BottomView::GetStringCost(const std::vector<const Upgrade*>& rows, int level) {
  const Upgrade* row = GetUpgradeData(rows, level);
  // Only a damaged store holds a level below the table's first; it costs what the first does, never nothing.
  if (!row && !rows.empty() && level < rows.front()->level) row = rows.front();
  return row ? TruncateToInt(static_cast<double>(row->Price())) : 0;
}

BottomView::State BottomView::StateOf(Kind kind, int cap) const {
  const Ledger& ledger = LedgerOf(kind);
  // Must come first: past the last row the price is 0, which the coin test would take for
  // affordable.
  if (this->*ledger.level >= cap) return State::Complete;
  if (User::Coin() >= GetStringCost(this->*ledger.level)) return State::Coin;
  // A video used at stage 7 stores 7, and 7 < 7 refuses another until stage 8.
  return ledger.AdStage() < User::Stage() ? State::Ad : State::Nomoney;
}

void BottomView::CheckButtons(int /*coin*/) {
  CheckStartLevelButton();
  CheckOfflineRewardButton();
  CheckBossCriticalButton();
}

// Below the cap the card shows worth times level, so 2 a level at level 3 reads 6; at the cap it
// shows the level itself. The product saturates instead of overflowing.
void BottomView::CheckStartLevelButton() {
  const State state = StateOf(Kind::level, std::ssize(_upgradeStatics));
  SetButton(Kind::level, state,
            state == State::Complete
                ? fmt::format("等级{}", _currentStartLevel)
                : fmt::format("等级.{}", SaturatingMultiply(_startLevelAmount, _currentStartLevel)));
}

void BottomView::CheckOfflineRewardButton() {
  const State state = StateOf(Kind::offline, std::ssize(_upgradeStatics));
  const int perLevel = state == State::Complete ? 1 : _offlineRewardAmount;
  SetButton(Kind::offline, state, std::to_string(SaturatingMultiply(perLevel, _currentOfflineReward)));
}

void BottomView::CheckBossCriticalButton() {
  const State state = StateOf(Kind::boss, BOSS_CRITICAL_CAP);
  // Guards the index below: a complete level of 100 reads index 99, which needs at least 100 rows.
  // Otherwise the percentage is the first row's value times the level.
  const bool hasLastRow = state == State::Complete && _currentBossCritical <= std::ssize(_upgradeStatics);
  const float percent = hasLastRow ? _upgradeStatics[_currentBossCritical - 1]->boss_critical
                                   : _bossCriticalAmount * static_cast<float>(_currentBossCritical);
  // Seven significant digits hide float noise, so 0.1 times 3 prints as 0.3%.
  SetButton(Kind::boss, state, fmt::format("{:.7g}%", percent));
}

void BottomView::SetButton(Kind kind, State state, const std::string& value) {
  const Ledger& ledger = LedgerOf(kind);
  this->*ledger.isButtonOn = state == State::Coin || state == State::Ad;
  this->*ledger.isAdOn = state == State::Ad;

  const UpgradeCard card = CardOf(kind);
  // Called for all four states, so that the three panels that do not match are switched off. The
  // background changes just for the match.
  const auto showIn = [&](State shownIn, const SubPanel& panel, const std::shared_ptr<Texture>& background) {
    Show(panel.GO_Self, state == shownIn);
    if (state == shownIn) card.button.Owner().Get<Image>()->SetPicture(background);
  };
  showIn(State::Coin, card.coin, _normalBackground);
  showIn(State::Ad, card.ad, _adBackground);
  showIn(State::Nomoney, card.nomoney, _noMoneyBackground);
  showIn(State::Complete, card.complete, _completeBackground);

  card.coinIcon.SetPicture(state == State::Coin ? _GemIcon : _offGemIcon);
  card.value.SetText(value);
  card.price.SetText(state == State::Complete ? "MAX" : GetCostString(GetStringCost(this->*ledger.level)));
  Show(&card.priceRow, state != State::Ad);
  // The price text and the row's visibility have just changed, so the layout is rebuilt after
  // both.
  Layout::Rebuild(card.priceRow.Owner());
}

void BottomView::OnButtonEvent(Button& button) {
  if (_upgradeStatics.empty()) return;
  for (const Kind kind : KINDS) {
    if (&button != &CardOf(kind).button) continue;
    // Reached when the card is too dear, complete or waiting for its video; the press spends
    // nothing.
    if (!(this->*LedgerOf(kind).isButtonOn)) return HapticUtil::Haptic(HapticPattern::Failure);
    return this->*LedgerOf(kind).isAdOn ? WatchFor(kind) : Buy(kind);
  }
}

void BottomView::Buy(Kind kind) {
  const Ledger& ledger = LedgerOf(kind);
  // The price belongs to the current level, so it is taken before Raise moves the level on.
  User::AddCoin(SaturatingSubtract(0, GetStringCost(this->*ledger.level)));
  User::Save();
  (this->*ledger.Raise)(false);
  // Repeats the redraw with the raised level, since any redraw during the payment still saw the
  // old one.
  CheckButtons(User::Coin());
}

// The stage's chance is used up whether or not the video pays.
void BottomView::WatchFor(Kind kind) {
  const Ledger& ledger = LedgerOf(kind);
  this->*ledger.isButtonOn = this->*ledger.isAdOn = false;
  ledger.SetAdStage(User::Stage());
  // The callback redraws in both cases, which sets the button flags again.
  WatchVideo(*this, std::bind_front(AdsHelper::ShowRewardedVideo_Upgrade, kind), [this, &ledger](bool isRewarded) {
    if (isRewarded) (this->*ledger.Raise)(true);
    CheckButtons(User::Coin());
  });
}

void BottomView::StartLevelUpgrade(bool fromAds) {
  // Without a player the stored level still rises, and a later Init hands it over through
  // SetLevel.
  if (Player* player = Battle().player) {
    player->LevelUp(1);
  } else {
    Log::Error("[BottomView.StartLevelUpgrade] Player is null.");
  }
  Battle().UpdateEnemyLevelFx();
  LevelUp(Kind::level, fromAds);
}

void BottomView::LevelUp(Kind kind, bool fromAds) {
  const Ledger& ledger = LedgerOf(kind);
  ledger.SetLevel(++(this->*ledger.level));

  HapticUtil::Haptic(HapticPattern::MediumImpact);
  PlaySfx(_upgradeSoundClip);
  Object& effect = *(this->*ledger.effect);
  // Off and on again, so an effect still active from the last upgrade starts anew.
  effect.SetActive(false);
  effect.SetActive(true);
  if (Animator* card = CardOf(kind).button.Owner().Get<Animator>()) card->SetTrigger("Upgraded");

  // Video upgrades count too, but the interstitial is left to purchases, so it does not follow
  // straight after a video.
  ++_upgradeCounter;
  if (!fromAds) OnUpgradeComplete();
}

void BottomView::OnUpgradeComplete() const {
  // The counter is not reset here: once it reaches the limit, each further purchase draws again
  // until the view is hidden.
  if (_upgradeCounter < GetRemoteConfigInt(RemoteConfig::IS_C_UPGRADE)) return;
  const auto draw = static_cast<float>(Random::Shared().Range(0, CHANCES));
  // A chance of 0.25 becomes 250, so a draw of 250 or less asks for the ad.
  if (GetRemoteConfigFloat(RemoteConfig::IS_P_UPGRADE) * CHANCES >= draw) AdsHelper::ShowInterstitial_AfterUpgrade();
}

}  // namespace Quorbit::Lobby::UI
