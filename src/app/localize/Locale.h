#pragma once

#include <span>

#include <fmt/core.h>

#include "app/localize/Language.h"
#include "app/localize/LocaleKey.h"
#include "app/statics/Data.h"

namespace Korvel::Statics {

/// One text in every language. A line break is written as a backslash and an `n`.
struct Locale final : Data {
  static void Describe(Engine::Fields<Locale>& field);

  /// Null for a language without a column.
  const std::string* Column(ELanguage language) const;

  std::string en, zh_simp, zh_trad, ja, ko, de, fr, es, po, ar, it, tu, th, id_;
};

namespace ExtensionMethod {

/// The key's text in the current language, or the key itself when there is none.
std::string Locale(std::string_view key);
/// The same with "{0}", "{1}"… filled in. A text that does not fit the arguments is left as it is.
std::string FormatLocale(std::string_view key, std::span<const std::string> args);

template <class... Args>
std::string Locale(std::string_view key, const Args&... args) {
  const std::string texts[] = {fmt::format("{}", args)...};
  return FormatLocale(key, texts);
}

}  // namespace ExtensionMethod
}  // namespace Korvel::Statics
