#pragma once

#include "engine/scene/Component.h"

namespace Korvel::Localize {

/// A caption that needs no code: keeps the text on its object in the current language.
class LocalizedText final : public Engine::Component {
 public:
  static void Describe(Engine::Fields<LocalizedText>& field);

  void OnCreate() override;
  std::string Check() const override;

  std::string key;
};

}  // namespace Korvel::Localize
