#pragma once

#include <string>
#include <string_view>
#include <vector>

#include <fmt/core.h>

#include "app/localize/LocaleKey.h"

namespace Engine {
class Text;
}

namespace Korvel::Localize {

/// Sets text widgets from locale keys, and sets them again when the language changes.
class LocaleHelper {
 public:
  /// Does nothing without a widget. A change of language repeats the widget's first call, not its last.
  template <class... Args>
  static void Localize(Engine::Text* tmp, std::string_view key, const Args&... args) {
    SetAndRegister(tmp, key, {fmt::format("{}", args)...});
  }

  static void OnChangeLanguage();

 private:
  static void SetAndRegister(Engine::Text* tmp, std::string_view key, std::vector<std::string> args);
};

}  // namespace Korvel::Localize
