#pragma once

#include "engine/scene/Object.h"

namespace Engine {
class Canvas;
class Image;
class Sound;
}  // namespace Engine

namespace Quorbit::ArcadeIdle {

namespace UI {
class TreasureBoxView;
}
class AI_Foothold;

/// A chest that offers gold for a video to the character on its foothold, and rests for a while after paying.
class TreasureBox final : public Engine::Component {
 public:
  static void Describe(Engine::Fields<TreasureBox>& field);

  void Init();
  void EnterProc();
  /// An earned video puts the town in `Stack`, and the box that the character stands at pays.
  void StayProc();
  void ExitProc();

 private:
  void OnDisable() override;

  void ShowOffer(bool isOn);
  void Play(std::string_view state);
  Engine::Routine GetReward();
  Engine::Routine SetTimer();

  Engine::Ref<AI_Foothold> foothold;
  Engine::Ref<Engine::Canvas> _Popup;
  Engine::Ref<Engine::Object> _timer;
  Engine::Ref<Engine::Image> _timerImage;
  Engine::Ref<Engine::Object> _boxOpenFx, _rewardGetFx;
  Engine::Ref<UI::TreasureBoxView> _treasureView;
  std::shared_ptr<Engine::Sound> _getRewardSfx, _popupOpenSfx;

  bool _isAvailable = true;
  int _coinsToFly = 0;
};

}  // namespace Quorbit::ArcadeIdle
