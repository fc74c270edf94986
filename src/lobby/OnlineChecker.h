#pragma once

#include <functional>

#include "engine/scene/Component.h"

namespace Quorbit::OnlineCheck {

namespace UI {
class OfflineNotiView;
}

/// Tests whether the device is online by fetching a page (`BuildSetting::ONLINE_PROBE_URL`), and while it is not,
/// covers the screen with a notice from which the test can be repeated.
class OnlineChecker {
 public:
  /// Carries the probe across scene loads.
  class Comp_ final : public Engine::Component {};

  /// Calls back once the device is online, and at once for a player without ads. Does nothing while the notice is up.
  static void Check(std::function<void()> doneCallback);

 private:
  static void CheckNetwork_(std::function<void(bool isOnline)> onAnswer);
  static Comp_& TryCreateComp();
  static void ShowView();
  static void HideView();
  static void OnClickCheckAgain(std::function<void()> onFailCallback);
  static void Finish();

  static inline Engine::Ref<Comp_> _comp;
  static inline Engine::Ref<UI::OfflineNotiView> _view;
  static inline std::function<void()> _doneCallback;
  static inline bool _lockedButtons = false;
};

}  // namespace Quorbit::OnlineCheck
