#pragma once

#include <functional>

#include "engine/scene/Object.h"

namespace Quorbit::Options {

/// Opens the options popup, one at a time, and destroys it when it closes.
class OptionsHelper {
 public:
  /// False when nothing opened; the callback, which runs after the popup has closed, is then never called.
  static bool Show(std::function<void()> onCloseCallback);

 private:
  static inline bool _isShown = false;
  static inline Engine::Ref<Engine::Object> _prefab, _view;
};

}  // namespace Quorbit::Options
