/*
 * Lists the fields of the token tables for the engine and loads the settings asset that holds them
 * from a fixed resource path.
 */
#include "foundation/ui/UIGeneratorSettings.h"

#include "engine/core/Fields.h"
#include "engine/core/Log.h"
#include "engine/resources/Resources.h"

using namespace Engine;

namespace Korvel::UIv2 {

void TokenData::Describe(Fields<TokenData>& field) { ENGINE_FIELDS(field, Key, ClassName, Namespace); }

void UIGeneratorSettings::Describe(Fields<UIGeneratorSettings>& field) {
  ENGINE_FIELDS(field, _tokenDataList, _ignoreTokenList);
}

std::shared_ptr<UIGeneratorSettings> UIGeneratorSettings::Instance() {
  constexpr std::string_view PATH = "UIv2/UIGeneratorSettings";
  auto settings = Resources::Load<UIGeneratorSettings>(PATH);
  // The error is only logged: the null still goes back to the caller, who must test for it.
  if (!settings) Log::Error("[UIGeneratorSettings.Instance] 설정을 찾을 수 없습니다. path: {}", PATH);
  return settings;
}

}  // namespace Korvel::UIv2
