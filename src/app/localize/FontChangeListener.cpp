/*
 * Ties a text to `FontManager`, which keeps a plain pointer to the component from its first frame
 * until `OnDestroy` takes it back.
 */
#include "app/localize/FontChangeListener.h"

#include "app/localize/FontManager.h"
#include "engine/core/Fields.h"
#include "engine/scene/Object.h"
#include "engine/text/Font.h"
#include "engine/ui/Text.h"

using namespace Engine;

namespace Korvel::Localize {

void FontChangeListener::Describe(Fields<FontChangeListener>& field) {
  ENGINE_FIELDS(field, _canChangeFont, _tmp, _materialKey, _currentLanguage);
}

Text* FontChangeListener::TMP() const { return _tmp ? _tmp.Get() : Owner().Get<Text>(); }

std::string_view FontChangeListener::MaterialKey() const {
  const Text* text = TMP();
  return _materialKey.empty() && text && text->Style() ? text->Style()->Name() : _materialKey;
}

void FontChangeListener::OnFirstFrame() {
  if (!_canChangeFont) return;

  FontManager& manager = FontManager::Instance();
  // A text authored in English needs no new font while English is current, but still registers for
  // later changes.
  if (manager.CurrentLanguage() != _currentLanguage) manager.ApplyFont(this);
  manager.RegisterListener(this);
  _registeredOnChangeListener = true;
}

void FontChangeListener::OnDestroy() {
  // Without the flag, a component that never registered could make `Instance` load fonts just to
  // remove nothing.
  if (std::exchange(_registeredOnChangeListener, false)) FontManager::Instance().UnregisterListener(this);
}

}  // namespace Korvel::Localize
