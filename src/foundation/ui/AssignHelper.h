#pragma once

#include "engine/core/Log.h"
#include "foundation/ui/UIBase.h"

namespace Korvel::UIv2 {

/// Remembers one click receiver, which must be unmounted before it is destroyed.
class AssignHelper {
 public:
  static bool MountUI(IClickEventable* script) {
    if (!script) {
      Engine::Log::Error("[Korvel.UIv2.AssignHelper.MountUI] UI 또는 오브젝트가 null 입니다.");
      return false;
    }
    _mountedScript = script;
    return true;
  }

  /// Any other receiver stays mounted.
  static void UnmountUI(const IClickEventable* script) {
    if (_mountedScript == script) _mountedScript = nullptr;
  }

  static IClickEventable* Mounted() { return _mountedScript; }

 private:
  static inline IClickEventable* _mountedScript = nullptr;
};

}  // namespace Korvel::UIv2
