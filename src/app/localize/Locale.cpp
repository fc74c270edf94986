/*
 * Turns a locale key into text for the language that `App` reports. `Locale` finds the row and
 * picks its column, and `FormatLocale` then fills in the arguments. Whatever is missing on the way
 * falls back to the key.
 */
#include "app/localize/Locale.h"

#include <fmt/args.h>
#include <fmt/format.h>

#include "app/startup/App.h"
#include "app/statics/DataBase.h"
#include "engine/core/Fields.h"
#include "engine/core/Log.h"
#include "foundation/util/Texts.h"

using namespace Engine;

namespace Korvel::Statics {
namespace {

// A new language needs a pair here as well as its field and its place in `Describe`.
constexpr std::pair<ELanguage, std::string Locale::*> COLUMNS[] = {
    {ELanguage::English, &Locale::en},
    {ELanguage::ChineseSimplified, &Locale::zh_simp},
    {ELanguage::ChineseTraditional, &Locale::zh_trad},
    {ELanguage::Japanese, &Locale::ja},
    {ELanguage::Korean, &Locale::ko},
    {ELanguage::German, &Locale::de},
    {ELanguage::French, &Locale::fr},
    {ELanguage::Spanish, &Locale::es},
    {ELanguage::Portuguese, &Locale::po},
    {ELanguage::Arabic, &Locale::ar},
    {ELanguage::Italian, &Locale::it},
    {ELanguage::Turkish, &Locale::tu},
    {ELanguage::Thai, &Locale::th},
    {ELanguage::Indonesian, &Locale::id_},
};

}  // namespace

void Locale::Describe(Fields<Locale>& field) {
  field.Base<Data>();
  ENGINE_FIELDS(field, en, zh_simp, zh_trad, ja, ko, de, fr, es, po, ar, it, tu, th, id_);
}

const std::string* Locale::Column(ELanguage language) const {
  for (const auto& [columnLanguage, column] : COLUMNS) {
    // Points into the row itself, so it is good only as long as the row is.
    if (columnLanguage == language) return &(this->*column);
  }
  return nullptr;
}

std::string ExtensionMethod::Locale(std::string_view key) {
  if (key.empty()) return {};

  const auto* row = DataBase::Get<Statics::Locale>(key);
  if (!row) {
    Log::Info("<color=#FF0000>Not Found : {}</color>", key);
    return std::string(key);
  }
  const std::string* text = row->Column(Core::App::Language());
  // An empty column counts as untranslated and gives the key.
  return Util::ReplaceAll(text && !text->empty() ? *text : row->key, "\\n", "\n");
}

std::string ExtensionMethod::FormatLocale(std::string_view key, std::span<const std::string> args) {
  // Line breaks are already replaced here, so a backslash and an `n` inside an argument stay as
  // they are.
  const std::string text = Locale(key);
  fmt::dynamic_format_arg_store<fmt::format_context> values;
  for (const std::string& arg : args) values.push_back(arg);
  // Arguments are all strings, so "{0:d}" throws even for "5", as does "{1}" with a single
  // argument.
  try {
    return fmt::vformat(text, values);
  } catch (const fmt::format_error&) {
    return text;
  }
}

}  // namespace Korvel::Statics
