/*
 * Turns engine events into calls that a subclass can override: clicks by slot number, ended edits
 * by input field.
 */
#include "foundation/ui/UIMono.h"

#include "engine/core/Fields.h"
#include "engine/scene/Object.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Rect.h"
#include "engine/ui/Text.h"

using namespace Engine;

namespace Korvel::UI {

void UIMono::Describe(Fields<UIMono>& field) {
  ENGINE_FIELDS(field, m_Txt, m_TMP, m_Img, m_Btn, m_Rt, m_If, m_Go, m_Transform);
}

void UIMono::OnCreate() {
  for (InputField* input : m_If) {
    // Slots may be empty, so each is tested before it is listened to.
    if (input) input->onEndEdit.Listen(*this, [this, input](const std::string&) { OnInputFieldEnd(*input); });
  }
}

void UIMono::OnButtonEvent(Button& button) {
  // A button held in two slots counts as the first; one outside the array is ignored.
  const auto slot = std::ranges::find(m_Btn, &button, &Ref<Button>::Get);
  if (slot != m_Btn.end()) OnButtonEvent(static_cast<int>(slot - m_Btn.begin()));
}

}  // namespace Korvel::UI
