#pragma once

#include <functional>

#include "engine/core/Ref.h"

namespace KorvelAssets::Loading {

class LoadingView;

/// The spinner for a short wait and the blind for a scene change. Both outlive scene loads, and stop presses from
/// reaching what is under them. Without their template nothing is shown, and callbacks run at once.
class SimpleLoading {
 public:
  static SimpleLoading& Instance();

  /// Does nothing while the blind is shown.
  void ShowPartOfScreen();
  void HidePartOfScreen();
  bool IsShownPartOfScreen() const;

  /// Each callback runs exactly once: when its fade ends or is cut short, or at once when there is nothing to do.
  void ShowFullScreen(float fadeInTime, std::function<void()> doneCallback = {});
  void HideFullScreen(float fadeOutTime, std::function<void()> doneCallback = {});
  /// From the start of a show to the start of a hide.
  bool IsShownFullOfScreen() const;

 private:
  SimpleLoading();

  Engine::Ref<LoadingView> _view;
};

}  // namespace KorvelAssets::Loading
