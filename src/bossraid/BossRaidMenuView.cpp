/*
 * Drives the screen on which one raid boss at a time is viewed and challenged. The middle of the
 * screen follows `_selectedStageNum`: SelectStage looks up the boss at that position, asks the
 * rules for its record and its lock, and hands both to the Refresh methods. Button presses enter
 * through OnButtonEvent, which drops them while a ticket or video challenge is under way. Init has
 * to run before Show, since it fills the boss list, the last position and the map. Going back runs
 * the callback given to Show, whereas starting a raid skips it.
 */
#include "bossraid/BossRaidMenuView.h"

#include "app/ads/AdsHelper.h"
#include "app/ads/WatchVideo.h"
#include "app/localize/Locale.h"
#include "app/localize/LocaleHelper.h"
#include "app/save/UserData.h"
#include "app/statics/CampaignRows.h"
#include "battle/flow/BattleManager.h"
#include "bossraid/BossRaidUIMain.h"
#include "bossraid/Widgets.h"
#include "engine/core/Fields.h"
#include "engine/core/Log.h"
#include "engine/render/Texture.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Layout.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Text.h"
#include "foundation/ui/ToastMessage.h"

using namespace Engine;
using Korvel::Localize::LocaleHelper;
using Korvel::Statics::DataBase;
using Korvel::Statics::LocaleKey;
using Korvel::Statics::ExtensionMethod::Locale;
using KorvelAssets::Common::AdsHelper;
using Quorbit::Common::UserData;

namespace Quorbit::Lobby::UI::BossRaid {
namespace {

// An arrow that leads nowhere stays in place at half opacity and takes no presses.
void SetArrow(Button& arrow, Image& picture, bool leadsOn) {
  arrow.SetInteractable(leadsOn);
  picture.SetColor({1, 1, 1, leadsOn ? 1 : 0.5f});
}

}  // namespace

void BossRaidMenuView_Base::BossImageArea::Describe(Fields<BossImageArea>& field) {
  field.Base<SubPanel>();
  ENGINE_FIELDS(field, BTN_ToBeforeList, BTN_ToNextList, IMG_ToBeforeList, IMG_ToNextList, IMG_Preview, IMG_BG_Locked,
                IMG_BG_Unlocked, IMG_FrameCircle_Locked, IMG_FrameCircle_Unlocked, IMG_FrameCircle_Cleared, IMG_Clear,
                IMG_Icon_lock, GO_Clear, TMP_Clear);
}

void BossRaidMenuView_Base::UnlockConditionArea::Describe(Fields<UnlockConditionArea>& field) {
  field.Base<SubPanel>();
  ENGINE_FIELDS(field, RTF_ContidionFrame, TMP_ConditionStage, TMP_YouNeed);
}

void BossRaidMenuView_Base::BossHealthArea::Describe(Fields<BossHealthArea>& field) {
  field.Base<SubPanel>();
  ENGINE_FIELDS(field, RTF_HealthBar, TMP_BossHealth);
}

void BossRaidMenuView_Base::ChallengeButtonArea::Describe(Fields<ChallengeButtonArea>& field) {
  field.Base<SubPanel>();
  ENGINE_FIELDS(field, BTN_Challenge, BTN_Challenge_AD, BTN_Challenge_Unable, TMP_Challenge, TMP_Challenge_Ad,
                TMP_Challenge_Unable, TMP_TicketCost);
}

void BossRaidMenuView_Base::MiddleView::Describe(Fields<MiddleView>& field) {
  field.Base<SubPanel>();
  ENGINE_FIELDS(field, CLS_BossImageArea, CLS_UnlockConditionArea, CLS_BossHealthArea, CLS_ChallengeButtonArea,
                BTN_BossMap, TMP_BossTitle, TMP_Map);
}

void BossRaidMenuView_Base::TopView::Describe(Fields<TopView>& field) {
  field.Base<SubPanel>();
  ENGINE_FIELDS(field, BTN_Back, TMP_TicketAmount);
}

void BossRaidMenuView_Base::BossMap::Describe(Fields<BossMap>& field) {
  field.Base<SubPanel>();
  ENGINE_FIELDS(field, BTN_Back);
}

void BossRaidMenuView_Base::Describe(Fields<BossRaidMenuView_Base>& field) {
  ENGINE_FIELDS(field, CLS_MiddleView, CLS_TopView, CLS_BossMap, IMG_FullscreenDim);
}

void BossRaidMenuView::Describe(Fields<BossRaidMenuView>& field) {
  field.Base<BossRaidMenuView_Base>();
  ENGINE_FIELDS(field, bossMapElementLeft, bossMapElementRight, scrollRect, bossMapbg, bossMapNamebg, bossMapClearCheck,
                diffY);
  // Both steps are also offered as named actions, a second way in beside OnButtonEvent, so each
  // checks its own bounds.
  field.Action("ClickPreviousStage", &BossRaidMenuView::ClickPreviousStage);
  field.Action("ClickNextStage", &BossRaidMenuView::ClickNextStage);
}

void BossRaidMenuView::Init() {
  // No callback is stored before the first Show, so this only switches the owner off.
  Hide(true);
  HideBossMap();

  const ChallengeButtonArea& buttons = CLS_MiddleView.CLS_ChallengeButtonArea;
  LocaleHelper::Localize(buttons.TMP_Challenge, LocaleKey::BSSTAGE_CHALLENGE_NORMAL);
  LocaleHelper::Localize(buttons.TMP_Challenge_Ad, LocaleKey::BSSTAGE_CHALLENGE_ADS);
  LocaleHelper::Localize(buttons.TMP_Challenge_Unable, LocaleKey::BSSTAGE_CHALLENGE_UNABLE);
  LocaleHelper::Localize(CLS_MiddleView.CLS_UnlockConditionArea.TMP_YouNeed, LocaleKey::BSSTAGE_YOUNEED);
  LocaleHelper::Localize(CLS_MiddleView.TMP_Map, LocaleKey::BSSTAGE_BOSSMAP);
  Engine::Show(CLS_MiddleView.CLS_BossImageArea.IMG_Clear, false);

  // RefreshArrows and ClickNextStage compare with this position, and CreateBossMap reads `bosses`,
  // so both are filled before the map is built.
  _lastStageNum = FindLastStageNum();
  bosses = DataBase::GetValues<Boss>();
  CreateBossMap();
}

// Lifts the input block that ChallengeWithTicket leaves set. LAST_UNLOCKED is turned into a real
// position by the rules; another number goes to SelectStage as it is, and one without a boss
// leaves the earlier selection on screen.
void BossRaidMenuView::Show(int stageIndex, std::function<void()> onHide) {
  _onHide = std::move(onHide);
  _isInputBlocked = false;
  Owner().SetActive(true);
  SelectStage(stageIndex == BossRaidUIMain::LAST_UNLOCKED ? FindLastUnlockedStageNum() : stageIndex);
}

// The owner is switched off first, so the callback finds the menu already gone. It stays stored
// until the next Show replaces it.
void BossRaidMenuView::Hide(bool _excuteOnHide) {
  Owner().SetActive(false);
  if (_excuteOnHide && _onHide) _onHide();
}

void BossRaidMenuView::SelectStage(int stageNumber) {
  const Boss* boss = BossRaidManager::Shared().GetBossDataByStageNum(stageNumber);
  if (!boss) return;
  _selectedStageNum = stageNumber;
  // In the short raid this read may rescale and save the health, so the bar below is drawn from
  // the corrected value.
  const BossFightInfo info = GetBossFightInfo(*boss);
  const bool isUnlocked = GetIsUnlocked(*boss);

  CLS_MiddleView.TMP_BossTitle->SetText(fmt::format("{}. {}", stageNumber, isUnlocked ? Locale(boss->title) : "????"));
  RefreshPortrait(*boss, isUnlocked, info.killCount);
  RefreshArrows();
  RefreshChallengeButtons(isUnlocked);
  Engine::Show(CLS_MiddleView.CLS_BossHealthArea.GO_Self, isUnlocked);
  Engine::Show(CLS_MiddleView.CLS_UnlockConditionArea.GO_Self, !isUnlocked);
  isUnlocked ? RefreshBossHealthUI(*boss, info.remainHP) : RefreshUnlockCondition(*boss);
}

// With 2 kills on the ladder, the stamp and the cleared frame show and the counter is hidden; with
// 2 kills off it, the counter shows beside the unlocked or the locked frame. The stamp takes
// precedence over the lock, so exactly one of the three frames is visible.
void BossRaidMenuView::RefreshPortrait(const Boss& boss, bool isUnlocked, int killCount) {
  const BossImageArea& area = CLS_MiddleView.CLS_BossImageArea;
  SetBossPicture(*area.IMG_Preview, boss, isUnlocked);
  Engine::Show(area.IMG_BG_Unlocked, isUnlocked);
  Engine::Show(area.IMG_BG_Locked, !isUnlocked);

  // On the ladder a beaten boss is stamped; otherwise its defeats are counted.
  const bool isStamped = killCount > 0 && IsLadder();
  Engine::Show(area.IMG_Clear, isStamped);
  Engine::Show(area.IMG_FrameCircle_Cleared, isStamped);
  Engine::Show(area.IMG_FrameCircle_Unlocked, !isStamped && isUnlocked);
  Engine::Show(area.IMG_FrameCircle_Locked, !isStamped && !isUnlocked);
  Engine::Show(area.GO_Clear, killCount > 0 && !isStamped);
  LocaleHelper::Localize(area.TMP_Clear, LocaleKey::BSSTAGE_CLEAR, killCount);
}

void BossRaidMenuView::RefreshArrows() {
  const BossImageArea& area = CLS_MiddleView.CLS_BossImageArea;
  SetArrow(*area.BTN_ToBeforeList, *area.IMG_ToBeforeList, _selectedStageNum != 1);
  SetArrow(*area.BTN_ToNextList, *area.IMG_ToNextList, _selectedStageNum != _lastStageNum);
}

// The three buttons exclude each other: a locked boss gets the unable one whatever the tickets, an
// unlocked boss the ticket button from 1 ticket up and the video button at 0.
void BossRaidMenuView::RefreshChallengeButtons(bool isUnlocked) {
  const int tickets = UserData::BossTicket();
  RefreshTicketAmountUI(tickets);
  const ChallengeButtonArea& buttons = CLS_MiddleView.CLS_ChallengeButtonArea;
  Engine::Show(buttons.BTN_Challenge, isUnlocked && tickets > 0);
  Engine::Show(buttons.BTN_Challenge_AD, isUnlocked && tickets <= 0);
  Engine::Show(buttons.BTN_Challenge_Unable, !isUnlocked);
}

void BossRaidMenuView::RefreshTicketAmountUI(int ticketAmount) {
  CLS_TopView.TMP_TicketAmount->SetText(std::to_string(ticketAmount));
}

void BossRaidMenuView::RefreshBossHealthUI(const Boss& boss, int remainHP) {
  const int maximum = boss.HP_ABTest();
  // A negative maximum would give std::clamp an invalid range, and 0 leaves no share to draw, so
  // the former text and bar are kept.
  if (maximum <= 0)
    return Log::Error("[BossRaidMenuView.RefreshBossHealthUI()] Boss 가 0 이하의 최대 체력을 갖고 있습니다.");
  const BossHealthArea& area = CLS_MiddleView.CLS_BossHealthArea;
  // The number is held in range like the bar: a saved 1200 against a maximum of 1000 reads
  // "1000/1000".
  area.TMP_BossHealth->SetText(fmt::format("{}/{}", std::clamp(remainHP, 0, maximum), maximum));
  SetGuage(*area.RTF_HealthBar, HealthRate(remainHP, maximum));
}

// Names only the first unmet condition, in the order earlier bosses, campaign stage, player level.
// The last branch needs no test: SelectStage calls this for locked bosses only, so once the first
// two are met the level is what is missing.
void BossRaidMenuView::RefreshUnlockCondition(const Boss& boss) {
  const UnlockConditionArea& area = CLS_MiddleView.CLS_UnlockConditionArea;
  if (IsLadder() && !IsBossUnlocked_ClearedPrevStageCond(boss)) {
    LocaleHelper::Localize(area.TMP_ConditionStage, LocaleKey::BSSTAGE_NEED_PREVSTAGE);
  } else if (!IsBossUnlocked_StageCond(boss)) {
    LocaleHelper::Localize(area.TMP_ConditionStage, LocaleKey::BSSTAGE_NEED_STAGE, boss.appear_stage);
  } else {
    LocaleHelper::Localize(area.TMP_ConditionStage, LocaleKey::BSSTAGE_NEED_LEVEL, boss.requirePlayerLevel);
  }
  Layout::Rebuild(area.RTF_ContidionFrame->Owner());
}

void BossRaidMenuView::ClickPreviousStage() {
  if (_selectedStageNum > 1) SelectStage(_selectedStageNum - 1);
}

void BossRaidMenuView::ClickNextStage() {
  if (_selectedStageNum < _lastStageNum) SelectStage(_selectedStageNum + 1);
}

// Buttons are told apart by address. BTN_Challenge_Unable has no branch, so pressing it does
// nothing.
void BossRaidMenuView::OnButtonEvent(Button& button) {
  if (_isInputBlocked) return;
  if (&button == CLS_MiddleView.CLS_BossImageArea.BTN_ToBeforeList) return ClickPreviousStage();
  if (&button == CLS_MiddleView.CLS_BossImageArea.BTN_ToNextList) return ClickNextStage();
  if (&button == CLS_MiddleView.CLS_ChallengeButtonArea.BTN_Challenge) return ChallengeWithTicket();
  if (&button == CLS_MiddleView.CLS_ChallengeButtonArea.BTN_Challenge_AD) return ChallengeWithVideo();
  if (&button == CLS_MiddleView.BTN_BossMap) return ShowBossMap();
  if (&button == CLS_BossMap.BTN_Back) return HideBossMap();
  if (&button == CLS_TopView.BTN_Back) Hide(true);
}

// The ticket is spent and the amount redrawn before the raid starts, so the player sees the cost
// while the menu is still up. The input block is not lifted here; the next Show does that.
void BossRaidMenuView::ChallengeWithTicket() {
  _isInputBlocked = true;  // The menu stays up while the blind is drawn.
  Battle().UseSingleTicket();
  RefreshTicketAmountUI(UserData::BossTicket());
  BossRaidManager::Shared().StartBossBattle(_selectedStageNum);
}

// Input stays blocked until the video reports back, so no button press can select another boss
// meanwhile. Without a reward the menu becomes usable again. With one, Hide(false) skips the
// callback, which would otherwise bring the lobby back just as the raid starts.
void BossRaidMenuView::ChallengeWithVideo() {
  _isInputBlocked = true;
  WatchVideo(*this, AdsHelper::ShowRewardedVideo_BossBattleEnter_WithOutTicket, [this](bool isRewarded) {
    _isInputBlocked = false;
    if (!isRewarded) return;
    Hide(false);
    BossRaidManager::Shared().StartBossBattle(_selectedStageNum);
  });
}

void BossRaidMenuView::ShowAdFailToast() { KorvelAssets::ToastMessage::Show(Locale(LocaleKey::TOAST_FAIELD_LOAD_ADS)); }

}  // namespace Quorbit::Lobby::UI::BossRaid
