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

  /// Unless one is named, the text on its own object.
  Engine::Text* TMP() const;
  /// Unless one is named, the name of the style that the text has; a style written in place has none.
  std::string_view MaterialKey() const;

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
