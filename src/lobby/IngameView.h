#pragma once

#include <functional>
#include <vector>

#include "engine/core/Curve.h"
#include "engine/scene/Object.h"
#include "foundation/ui/UIBase.h"
#include "lobby/MoveTutorial.h"
#include "lobby/SubPanel.h"

namespace Quorbit::Lobby::UI {

class IngameView_Base : public Korvel::UIv2::UIBase {
 public:
  struct StartBoostDurationTimer : SubPanel {
    static void Describe(Engine::Fields<StartBoostDurationTimer>& field);

    Engine::Ref<Engine::Rect> RTF_Gauge;
  };
  struct AxeSkill : SubPanel {
    static void Describe(Engine::Fields<AxeSkill>& field);

    Engine::Ref<Engine::Button> BTN_SkillBtnBg;
    Engine::Ref<Engine::Rect> RTF_AxeSkill;
  };
  struct KeyBox : SubPanel {
    static void Describe(Engine::Fields<KeyBox>& field);

    Engine::Ref<Engine::Object> GO_On, GO_Off;
  };
  struct GoldKey : SubPanel {
    static void Describe(Engine::Fields<GoldKey>& field);

    std::vector<KeyBox> LIST_CLS_KeyBox;
    Engine::Ref<Engine::Animator> AMT_Contents;
  };
  struct PraiseNormal : SubPanel {
    static void Describe(Engine::Fields<PraiseNormal>& field);

    Engine::Ref<Engine::Image> IMG_PraiseNormal;  // The band behind the word.
  };
  struct PraiseSpecial : SubPanel {
    static void Describe(Engine::Fields<PraiseSpecial>& field);

    Engine::Ref<Engine::Image> IMG_PraiseSpecial;
  };
  struct Praise : SubPanel {
    static void Describe(Engine::Fields<Praise>& field);

    std::vector<PraiseNormal> LIST_CLS_PraiseNormal;
    std::vector<PraiseSpecial> LIST_CLS_PraiseSpecial;
  };

  static void Describe(Engine::Fields<IngameView_Base>& field);

 protected:
  StartBoostDurationTimer CLS_StartBoostDurationTimer;
  AxeSkill CLS_AxeSkill;
  GoldKey CLS_GoldKey;
  MoveTutorial CLS_MoveTutorial;
  Praise CLS_Praise;
  Engine::Ref<Engine::Button> BTN_StartBoost;
  Engine::Ref<Engine::Object> GO_ForFree, GO_ForAds;
  Engine::Ref<Engine::Rect> RTF_BoostAlign, RTF_TicketHud, RTF_Partial_TicketIcon;
  Engine::Ref<Engine::Animator> AMT_TicketIcon;
  Engine::Ref<Engine::Text> TMP_TicketAmount, TMP_Title, TMP_EffectValue, TMP_LevelCaption;
};

/// What lies over the track during a run: the start-boost offer and its gauge, the gold keys, praise and the move
/// tutorial. It has no rules of its own, and only shows what the battle asks for.
class IngameView final : public IngameView_Base {
 public:
  static void Describe(Engine::Fields<IngameView>& field);

  /// Slides the offer in. Its button calls `onBtnClick` until the offer is hidden.
  void ShowStartBoost(std::function<void()> onBtnClick);
  void HideStartBoost();
  void HideStartBoost_Immediately();
  bool VisibleStartBoostDurationGauge() const { return CLS_StartBoostDurationTimer.GO_Self->IsActiveSelf(); }
  void SetVisibleStartBoostDurationGauge(bool isVisible) { CLS_StartBoostDurationTimer.GO_Self->SetActive(isVisible); }
  /// The share of the boost that is left.
  float StartBoostDurationNormal() const;
  void SetStartBoostDurationNormal(float share);

  /// Shows the keys held, for a moment.
  void ShowGoldKey();
  void ShowTutoMoveUI();
  void HideTutoMoveUI();

  /// Praise counts from the character's present level.
  void InitLevelPraise();
  /// Praises a level that has passed a round number since the last call.
  void UpdateLevelPraise();
  void ShowNormalPraise();
  void ShowSpecialPraise();
  void HidePraises();

  bool VisibleTicketHud() const;
  /// Showing it again restarts its animations.
  void SetVisibleTicketHud(bool isVisible);
  /// A ticket flies from that place in the world into the ticket counter.
  void ShowAcquireTicketUI(Engine::Vec3 worldPosition);

  void OnButtonEvent(Engine::Button& button) override;

 private:
  void OnFirstFrame() override;

  void MoveStartBoostAlign(float beginX, float endX);
  Engine::Routine Co_MoveStartBoostAlign(Engine::Vec2 begin, Engine::Vec2 end);
  Engine::Routine Co_AcquireTicketPartial(Engine::Vec3 worldPosition);
  /// In place of any other; null changes nothing.
  void ShowPraise(Engine::Object* banner);

  Engine::Curve _curve;  // Of the offer's slide.
  Engine::RoutineHandle _coMoveStartBoostAlign;
  std::function<void()> _onClickStartBoostBtn;
  Engine::Vec2 _boostTimerGaugeOrgSize{1};
  int _playerPrevoiusLevel = 0;
};

}  // namespace Quorbit::Lobby::UI
