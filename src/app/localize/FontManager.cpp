/*
 * Holds the current language's font and a look-up of its styles by key, and gives both to the
 * registered texts. The language itself lives in `App`, which is read here and written on a change
 * or a fallback. `Init` sets the folder and prefix before `RefreshFontData` builds a path from
 * them.
 */
#include "app/localize/FontManager.h"

#include "app/localize/FontChangeListener.h"
#include "app/localize/LocaleHelper.h"
#include "app/startup/App.h"
#include "engine/core/Enum.h"
#include "engine/core/Log.h"
#include "engine/resources/Resources.h"
#include "engine/ui/Text.h"

using namespace Engine;
using Korvel::Core::App;

namespace Korvel::Localize {
namespace {

std::string NameOf(ELanguage language) {
  const std::string_view name = EnumName(language);
  // A value without a name gives its number, such as "11".
  return name.empty() ? std::to_string(static_cast<int>(language)) : std::string(name);
}

}  // namespace

FontManager& FontManager::Instance() {
  static FontManager instance;
  instance.Init();
  return instance;
}

void FontManager::Init() {
  // The flag goes up before the work, so missing settings are not looked for again on the next
  // `Instance` call.
  if (std::exchange(_isInited, true)) return;
  if (const FontManagerSettings* settings = FontManagerSettings::Instance()) {
    _resourceFolder = settings->ResourceFolderName();
    _fontDataPrefix = settings->FontDataPrefix();
    for (const auto& info : settings->SupportedLanguageInfos()) _supportedLanguageSet.insert(info.Language);
  }
  if (_supportedLanguageSet.empty()) _supportedLanguageSet.insert(ELanguage::English);
  RefreshFontData();
}

ELanguage FontManager::CurrentLanguage() const { return App::Language(); }

void FontManager::ChangeLanguage(ELanguage language) {
  if (language == App::Language()) return;
  if (!_supportedLanguageSet.contains(language)) {
    return Log::Error("[FontManager.ChangeLanguage] 지원하지 않는 언어 입니다. {}", NameOf(language));
  }

  // Must come before the refresh, which reads the language from `App` and may itself turn it to
  // English.
  App::SetLanguage(language);
  RefreshFontData();
  for (const FontChangeListener* listener : _listenerSet) ApplyFont(listener);
  LocaleHelper::OnChangeLanguage();
}

void FontManager::RefreshFontData() {
  _currentFontData = LoadFontData(App::Language());
  if (!_currentFontData) {
    Log::Error("[FontManager] 해당 언어를 지원하지 않습니다. 영어를 사용하도록 합니다. 언어: {}",
               NameOf(App::Language()));
    App::SetLanguage(ELanguage::English);
    _currentFontData = LoadFontData(ELanguage::English);
    LocaleHelper::OnChangeLanguage();  // Captions set before now show their keys.
  }

  // Cleared even when no data was found, so no style of the former language lingers.
  _materialSet.clear();
  if (!_currentFontData) return;
  // When a key occurs twice, the later style wins.
  for (const FontData::MaterialData& data : _currentFontData->MaterialDataList())
    _materialSet[data.Key] = data.Material;
}

std::shared_ptr<FontData> FontManager::LoadFontData(ELanguage language) const {
  // With the default settings, Korean gives "Fonts/FontData_Korean".
  return Resources::Load<FontData>(fmt::format("{}/{}{}", _resourceFolder, _fontDataPrefix, NameOf(language)));
}

void FontManager::ApplyFont(const FontChangeListener* listener) const {
  Text* text = listener ? listener->TMP() : nullptr;
  if (!text || !_currentFontData) return;

  text->SetFont(_currentFontData->FontAsset());
  const std::string_view key = listener->MaterialKey();
  // A listener without its own key gives the name of the style the text has now, perhaps set here
  // by the last change. For the look-up to succeed, that name must also be a key in the new
  // language's data.
  if (const auto material = _materialSet.find(key); material != _materialSet.end()) {
    text->SetStyle(material->second);
  } else if (!key.empty()) {
    // The text keeps its style here. An empty key asks for no style and passes without a warning.
    Log::Warning(
        "<color=#55ff88>[FontManager.ApplyFont]</color> {}"
        " 오브젝트가 필요로 하는 Material 을 찾지 못했습니다. materialName: {}",
        listener->Owner().Name(), key);
  }
}

void FontManager::RegisterListener(FontChangeListener* listener) {
  // The set ignores a second registration, so one removal is enough.
  if (listener) _listenerSet.insert(listener);
}

void FontManager::UnregisterListener(FontChangeListener* listener) { _listenerSet.erase(listener); }

}  // namespace Korvel::Localize
