/*
 * Lists the fields of the font data and settings for the engine, and loads the settings for the
 * whole program.
 */
#include "app/localize/FontData.h"

#include "engine/core/Fields.h"
#include "engine/core/Log.h"
#include "engine/resources/Resources.h"
#include "engine/text/Font.h"

using namespace Engine;

namespace Korvel::Localize {

void FontData::MaterialData::Describe(Fields<MaterialData>& field) { ENGINE_FIELDS(field, Key, Material); }

void FontData::Describe(Fields<FontData>& field) { ENGINE_FIELDS(field, _language, _FontAsset, _materialDataList); }

void FontManagerSettings::LanguageInfo::Describe(Fields<LanguageInfo>& field) { ENGINE_FIELDS(field, Language, Code); }

void FontManagerSettings::Describe(Fields<FontManagerSettings>& field) {
  ENGINE_FIELDS(field, _resourceFolderName, _fontDataPrefix, _supportedLanguageInfos);
}

const FontManagerSettings* FontManagerSettings::Instance() {
  static std::shared_ptr<FontManagerSettings> settings;
  // Once loaded, the asset is held here for good, so the plain pointer returned stays valid. A
  // failed load leaves null, and the next call tries and logs again.
  if (!settings) settings = Resources::Load<FontManagerSettings>("FontManagerSettings");
  if (!settings) Log::Error("[FontManagerSettings] 설정 파일을 불러오지 못했습니다. 리소스 폴더에 생성해 주세요.");
  return settings.get();
}

}  // namespace Korvel::Localize
