#pragma once

#include <vector>

#include "foundation/ui/UIBase.h"
#include "lobby/SubPanel.h"

namespace Korvel::Statics {
struct Boss;
}

namespace Quorbit::Lobby::UI {

class ProgressBar_Base : public Korvel::UIv2::UIBase {
 public:
  struct Point : SubPanel {
    static void Describe(Engine::Fields<Point>& field);

    Engine::Ref<Engine::Object> GO_Reward_Weapon, GO_Reward_Skin;
    Engine::Ref<Engine::Image> IMG_Stage, IMG_CheckIcon;
    Engine::Ref<Engine::Text> TMP_Stage;
  };
  struct CurrentBoss : SubPanel {
    static void Describe(Engine::Fields<CurrentBoss>& field);

    Engine::Ref<Engine::Image> IMG_CurrenttBossBackground, IMG_CurrenttBoss;
  };
  struct NextBoss : SubPanel {
    static void Describe(Engine::Fields<NextBoss>& field);

    Engine::Ref<Engine::Image> IMG_NextBossBackground, IMG_NextBoss, IMG_NewSign;
    Engine::Ref<Engine::Text> TMP_NewText;
  };

  static void Describe(Engine::Fields<ProgressBar_Base>& field);

 protected:
  std::vector<Point> LIST_CLS_Point;
  CurrentBoss CLS_CurrentBoss;
  NextBoss CLS_NextBoss;
};

/// The stages from one boss to the next, a point each, with the trial rewards that lie ahead.
class ProgressBar final : public ProgressBar_Base {
 public:
  static void Describe(Engine::Fields<ProgressBar>& field);

  /// Hides the bar when the `Boss` table cannot place the stage.
  void Init();
  void Show() { Owner().SetActive(true); }
  void Hide() { Owner().SetActive(false); }

 private:
  /// The number of bosses in one round of the campaign.
  int GetMaxPhase() const;
  bool FindCurrentBoss();
  void SetBossSprite();
  /// `currentPhase` counts the groups of stages, from 1.
  void SetStageNum(int currentPhase);
  void ShowPoint(const Point& point, int stage) const;

  // Their pictures are the looks of a point that is behind, at, or ahead of the player.
  Engine::Ref<Engine::Image> _stageClear, _stageCurrent, _stageUnlock;
  Engine::Ref<Engine::Slider> _progressSlider;

  int _stageCount = 0;  // In a group.
  int _stage = 0;
  std::vector<const Korvel::Statics::Boss*> _bossInfoArray;
  bool _newSignOn = true;
  int _bossStageMax = 0;  // Stages in one round of all the bosses.
  const Korvel::Statics::Boss* _currentBoss = nullptr;
  const Korvel::Statics::Boss* _nextBoss = nullptr;
};

}  // namespace Quorbit::Lobby::UI
