#pragma once

#include "app/localize/Language.h"
#include "engine/scene/Component.h"

namespace Engine {
class Text;
}

namespace Korvel::Localize {

/// Gives a text the font of the current language.
class FontChangeListener final : public Engine::Component {
 public:
  static void Describe(Engine::Fields<FontChangeListener>& field);

  Engine::Text* TMP() const;
  const std::string& MaterialKey() const { return _materialKey; }

  void OnFirstFrame() override;
  void OnDestroy() override;

 private:
  bool _canChangeFont = true;
  Engine::Ref<Engine::Text> _tmp;
  std::string _materialKey;
  ELanguage _currentLanguage = ELanguage::English;  // The language whose font the text was authored with.
  bool _registeredOnChangeListener = false;
};

}  // namespace Korvel::Localize
