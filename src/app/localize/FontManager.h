#pragma once

#include <map>
#include <set>

#include "app/localize/FontData.h"
#include "engine/scene/Component.h"

namespace Korvel::Localize {

class FontChangeListener;

/// Carries out a change of language: first every text's font, then its words.
class FontManager {
 public:
  /// Its first use runs `Init`.
  static FontManager& Instance();
  /// Reads the settings and the current language's font data. Only the first call counts.
  void Init();
  bool IsInited() const { return _isInited; }

  ELanguage CurrentLanguage() const;
  /// An unsupported language is logged and changes nothing.
  void ChangeLanguage(ELanguage language);
  /// Loads the current language's font data. Without any, the language becomes English for good.
  void RefreshFontData();
  void ApplyFont(const FontChangeListener* listener) const;

  void RegisterListener(FontChangeListener* listener);
  void UnregisterListener(FontChangeListener* listener);

 private:
  FontManager() = default;

  std::shared_ptr<FontData> LoadFontData(ELanguage language) const;

  std::string _resourceFolder;
  std::string _fontDataPrefix;
  std::shared_ptr<FontData> _currentFontData;
  std::map<std::string, std::shared_ptr<Engine::TextStyle>, std::less<>> _materialSet;
  std::set<FontChangeListener*> _listenerSet;
  std::set<ELanguage> _supportedLanguageSet;
  bool _isInited = false;
};

}  // namespace Korvel::Localize
