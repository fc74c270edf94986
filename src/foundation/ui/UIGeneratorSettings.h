#pragma once

#include <vector>

#include "engine/core/Asset.h"
#include "engine/scene/Component.h"

namespace Korvel::UIv2 {

/// The widget class that the token of a holder's field stands for.
struct TokenData {
  static void Describe(Engine::Fields<TokenData>& field);

  std::string Key, ClassName, Namespace;
};

/// The table for a tool that writes view holders from their templates.
class UIGeneratorSettings final : public Engine::Asset {
 public:
  static void Describe(Engine::Fields<UIGeneratorSettings>& field);
  /// Null, with an error line, when the asset is missing.
  static std::shared_ptr<UIGeneratorSettings> Instance();

  const std::vector<TokenData>& TokenDataList() const { return _tokenDataList; }
  const std::vector<std::string>& IgnoreTokenList() const { return _ignoreTokenList; }

 private:
  std::vector<TokenData> _tokenDataList;
  std::vector<std::string> _ignoreTokenList;
};

}  // namespace Korvel::UIv2
