#pragma once

#include <vector>

#include "app/localize/Language.h"
#include "engine/core/Asset.h"

namespace Engine {
template <class T>
class Fields;
class Font;
struct TextStyle;
}  // namespace Engine

namespace Korvel::Localize {

/// The font of one language, and the styles made for it.
class FontData final : public Engine::Asset {
 public:
  struct MaterialData {
    static void Describe(Engine::Fields<MaterialData>& field);

    std::string Key;
    std::shared_ptr<Engine::TextStyle> Material;
  };

  static void Describe(Engine::Fields<FontData>& field);

  ELanguage Language() const { return _language; }
  const std::shared_ptr<Engine::Font>& FontAsset() const { return _FontAsset; }
  const std::vector<MaterialData>& MaterialDataList() const { return _materialDataList; }

 private:
  ELanguage _language = ELanguage::English;
  std::shared_ptr<Engine::Font> _FontAsset;
  std::vector<MaterialData> _materialDataList;
};

/// The languages that the player may choose, and where their font data lies.
class FontManagerSettings final : public Engine::Asset {
 public:
  struct LanguageInfo {
    static void Describe(Engine::Fields<LanguageInfo>& field);

    ELanguage Language = ELanguage::English;
    std::string Code;  // The language's name is the locale key "LANGUAGE_" and this.
  };

  static void Describe(Engine::Fields<FontManagerSettings>& field);

  /// Null, with an error line, when the asset is missing.
  static const FontManagerSettings* Instance();

  const std::string& ResourceFolderName() const { return _resourceFolderName; }
  const std::string& FontDataPrefix() const { return _fontDataPrefix; }
  /// In the order of the options screen.
  const std::vector<LanguageInfo>& SupportedLanguageInfos() const { return _supportedLanguageInfos; }

 private:
  std::string _resourceFolderName = "Fonts";
  std::string _fontDataPrefix = "FontData_";
  std::vector<LanguageInfo> _supportedLanguageInfos;
};

}  // namespace Korvel::Localize
