/*
 * Drives the widgets seen during a run, on request from the battle. The start-boost offer slides
 * between a shown and a hidden x position, and its click callback lives only as long as the offer.
 * The gauge is scaled from a size recorded on the first frame, and can be read back as a share.
 * Praise follows the player's level: InitLevelPraise sets the starting level, and
 * UpdateLevelPraise then compares each new level with the last one. A collected ticket is animated
 * by a routine that ends at the ticket counter.
 */
#include "lobby/IngameView.h"

#include "app/save/UserData.h"
#include "battle/flow/BattleManager.h"
#include "battle/flow/BlendOver.h"
#include "battle/player/Player.h"
#include "engine/animation/Animator.h"
#include "engine/core/Fields.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/render/Camera.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Rect.h"
#include "engine/ui/Text.h"
#include "engine/ui/Ui.h"

using namespace Engine;
using Quorbit::Common::UserData;

namespace Quorbit::Lobby::UI {
namespace {

constexpr float OFFER_SHOWN_X = 0;
constexpr float OFFER_HIDDEN_X = 250;
constexpr float OFFER_SLIDE_TIME = 0.25f;

constexpr int NORMAL_PRAISE_STEP = 100;
constexpr int SPECIAL_PRAISE_STEP = 400;

constexpr Vec2 TICKET_START_OFFSET{-53, 257};
constexpr float TICKET_HOVER_TIME = 0.4f;
constexpr float TICKET_FLIGHT_TIME = 0.3f;

// Gives null for an empty list, which ShowPraise ignores. The upper bound of Range is exclusive,
// so the index stays inside the list.
Object* PickOne(const auto& banners) {
  return banners.empty() ? nullptr : banners[Random::Shared().Range(0, static_cast<int>(banners.size()))].GO_Self.Get();
}

}  // namespace

void IngameView_Base::StartBoostDurationTimer::Describe(Fields<StartBoostDurationTimer>& field) {
  field.Base<SubPanel>();
  ENGINE_FIELDS(field, RTF_Gauge);
}

void IngameView_Base::AxeSkill::Describe(Fields<AxeSkill>& field) {
  field.Base<SubPanel>();
  ENGINE_FIELDS(field, BTN_SkillBtnBg, RTF_AxeSkill);
}

void IngameView_Base::KeyBox::Describe(Fields<KeyBox>& field) {
  field.Base<SubPanel>();
  ENGINE_FIELDS(field, GO_On, GO_Off);
}

void IngameView_Base::GoldKey::Describe(Fields<GoldKey>& field) {
  field.Base<SubPanel>();
  ENGINE_FIELDS(field, LIST_CLS_KeyBox, AMT_Contents);
}

void IngameView_Base::PraiseNormal::Describe(Fields<PraiseNormal>& field) {
  field.Base<SubPanel>();
  ENGINE_FIELDS(field, IMG_PraiseNormal);
}

void IngameView_Base::PraiseSpecial::Describe(Fields<PraiseSpecial>& field) {
  field.Base<SubPanel>();
  ENGINE_FIELDS(field, IMG_PraiseSpecial);
}

void IngameView_Base::Praise::Describe(Fields<Praise>& field) {
  field.Base<SubPanel>();
  ENGINE_FIELDS(field, LIST_CLS_PraiseNormal, LIST_CLS_PraiseSpecial);
}

void IngameView_Base::Describe(Fields<IngameView_Base>& field) {
  ENGINE_FIELDS(field, CLS_StartBoostDurationTimer, CLS_AxeSkill, CLS_GoldKey, CLS_MoveTutorial, CLS_Praise,
                BTN_StartBoost, GO_ForFree, GO_ForAds, RTF_BoostAlign, RTF_TicketHud, RTF_Partial_TicketIcon,
                AMT_TicketIcon, TMP_TicketAmount, TMP_Title, TMP_EffectValue, TMP_LevelCaption);
}

void IngameView::Describe(Fields<IngameView>& field) {
  field.Base<IngameView_Base>();
  ENGINE_FIELDS(field, _curve);
}

// The gauge's full size has to be recorded before anything shrinks it, since every later share is
// a fraction of this size.
void IngameView::OnFirstFrame() {
  SetVisibleStartBoostDurationGauge(false);
  _boostTimerGaugeOrgSize = CLS_StartBoostDurationTimer.RTF_Gauge->Size();
  SetVisibleTicketHud(false);
  Show(RTF_Partial_TicketIcon, false);
  HideTutoMoveUI();
  HidePraises();
}

void IngameView::OnButtonEvent(Button& button) {
  if (&button == CLS_AxeSkill.BTN_SkillBtnBg) return Battle().player->DoSkill_Axe();
  if (&button != BTN_StartBoost) return;
  if (const auto onClick = _onClickStartBoostBtn) onClick();  // A copy: it may hide the offer.
}

void IngameView::ShowStartBoost(std::function<void()> onBtnClick) {
  GO_ForFree->SetActive(UserData::HasFreeStartBoost());
  GO_ForAds->SetActive(!UserData::HasFreeStartBoost());
  // The callback is stored before the slide begins, so the button already answers while the offer
  // is moving in.
  _onClickStartBoostBtn = std::move(onBtnClick);
  MoveStartBoostAlign(OFFER_HIDDEN_X, OFFER_SHOWN_X);
}

void IngameView::HideStartBoost() {
  MoveStartBoostAlign(OFFER_SHOWN_X, OFFER_HIDDEN_X);
  // The callback goes at once, not at the end of the slide, so a tap on the departing offer does
  // nothing.
  _onClickStartBoostBtn = nullptr;
}

void IngameView::HideStartBoost_Immediately() {
  // A slide left running would move the offer again on its next step and undo the position set
  // below.
  _coMoveStartBoostAlign.Stop();
  RTF_BoostAlign->SetAnchoredPosition({OFFER_HIDDEN_X, RTF_BoostAlign->AnchoredPosition().y});
  _onClickStartBoostBtn = nullptr;
}

// Only one slide runs at a time, and a new one starts from beginX, wherever the last one had got
// to. On an inactive object the offer jumps straight to its end. The height is kept as it is.
void IngameView::MoveStartBoostAlign(float beginX, float endX) {
  _coMoveStartBoostAlign.Stop();
  const float y = RTF_BoostAlign->AnchoredPosition().y;
  if (!Owner().IsActive()) return RTF_BoostAlign->SetAnchoredPosition({endX, y});
  _coMoveStartBoostAlign = StartRoutine(Co_MoveStartBoostAlign({beginX, y}, {endX, y}));
}

// This is a plain function that returns the routine of BlendOver, so the lambda must copy begin
// and end. References to them would dangle as soon as this function returned.
Routine IngameView::Co_MoveStartBoostAlign(Vec2 begin, Vec2 end) {
  return BlendOver(OFFER_SLIDE_TIME, Time::Delta, [this, begin, end](float t) {
    // At the end the exact target is used, whatever value the curve finishes on.
    RTF_BoostAlign->SetAnchoredPosition(t < 1 ? Lerp(begin, end, _curve.Evaluate(t)) : end);
  });
}

// Reads the share back from the gauge's present width: a full width of 200 and a present one of 50
// give 0.25. No separate value is stored.
float IngameView::StartBoostDurationNormal() const {
  return InverseLerp(0, _boostTimerGaugeOrgSize.x, CLS_StartBoostDurationTimer.RTF_Gauge->Width());
}

void IngameView::SetStartBoostDurationNormal(float share) {
  CLS_StartBoostDurationTimer.RTF_Gauge->SetSize(_boostTimerGaugeOrgSize * Vec2(share, 1));
}

void IngameView::ShowGoldKey() {
  for (int slot = 0; const KeyBox& box : CLS_GoldKey.LIST_CLS_KeyBox) {
    // With 2 keys held, slots 0 and 1 show their lit object and the later slots the unlit one.
    const bool isHeld = slot++ < UserData::GoldenKey();
    box.GO_On->SetActive(isHeld);
    box.GO_Off->SetActive(!isHeld);
  }
  CLS_GoldKey.AMT_Contents->Play("GoldKeyCount_Show");
}

void IngameView::ShowTutoMoveUI() { Show(CLS_MoveTutorial.AMT_tutorial, true); }

void IngameView::HideTutoMoveUI() { Show(CLS_MoveTutorial.AMT_tutorial, false); }

void IngameView::InitLevelPraise() { _playerPrevoiusLevel = Battle().player->level; }

// Integer division finds a crossed step: from 95 to 105 the hundreds go from 0 to 1, which earns
// normal praise. From 390 to 410 both steps are crossed, and the special one is tested first and
// returns, so only one banner shows. A jump over several steps also gives one banner, and a
// falling level gives none. Outside the running phase the remembered level stays unchanged.
void IngameView::UpdateLevelPraise() {
  if (Battle().phase != E_GamePhase::RUNNING) return;
  const int level = Battle().player->level;
  const int previous = std::exchange(_playerPrevoiusLevel, level);
  if (previous / SPECIAL_PRAISE_STEP < level / SPECIAL_PRAISE_STEP) return ShowSpecialPraise();
  if (previous / NORMAL_PRAISE_STEP < level / NORMAL_PRAISE_STEP) ShowNormalPraise();
}

void IngameView::ShowNormalPraise() { ShowPraise(PickOne(CLS_Praise.LIST_CLS_PraiseNormal)); }

void IngameView::ShowSpecialPraise() { ShowPraise(PickOne(CLS_Praise.LIST_CLS_PraiseSpecial)); }

void IngameView::ShowPraise(Object* banner) {
  if (!banner) return;
  HidePraises();
  banner->SetActive(true);
}

void IngameView::HidePraises() {
  for (const SubPanel& banner : CLS_Praise.LIST_CLS_PraiseNormal) Show(banner.GO_Self, false);
  for (const SubPanel& banner : CLS_Praise.LIST_CLS_PraiseSpecial) Show(banner.GO_Self, false);
}

bool IngameView::VisibleTicketHud() const { return RTF_TicketHud->Owner().IsActiveSelf(); }

void IngameView::SetVisibleTicketHud(bool isVisible) {
  // Switching off first, even when the counter is already visible, gives the off-to-on change that
  // restarts its animations.
  Show(RTF_TicketHud, false);
  Show(RTF_TicketHud, isVisible);
}

void IngameView::ShowAcquireTicketUI(Vec3 worldPosition) {
  SetVisibleTicketHud(true);
  StartRoutine(Co_AcquireTicketPartial(worldPosition));
}

Routine IngameView::Co_AcquireTicketPartial(Vec3 worldPosition) {
  const Vec2 pixel = Battle().mainCam->Get<Camera>()->WorldToScreen(worldPosition);
  const Vec3 start(Ui::FromScreen(pixel) + TICKET_START_OFFSET, 0);
  const Vec3 end(Vec2(RTF_TicketHud->Owner().LocalPosition()), 0);
  Object& ticket = RTF_Partial_TicketIcon->Owner();
  ticket.SetActive(true);
  ticket.SetLocalPosition(start);
  TMP_TicketAmount->SetText(std::to_string(UserData::BossTicket()));

  co_await Seconds(TICKET_HOVER_TIME);
  // Capturing by reference is fine here, because this routine waits for the blend and its locals
  // live in its own frame meanwhile.
  co_await BlendOver(TICKET_FLIGHT_TIME, Time::Delta, [&](float t) { ticket.SetLocalPosition(Lerp(start, end, t)); });

  // The count is read again, as it may have changed during the 0.7 seconds of hovering and flight.
  TMP_TicketAmount->SetText(std::to_string(UserData::BossTicket()));
  ticket.SetActive(false);
  AMT_TicketIcon->Play("TicketIconBoing");
}

}  // namespace Quorbit::Lobby::UI
