/*
 * Edits a text from the keyboard while `_isEditing` is set. A click sets it, `OnUpdate` applies
 * the frame's keys, and `EndEditing` clears it. Changes go through `SetText`, which refreshes the
 * label and raises the event only if the text differs.
 */
#include "engine/ui/InputField.h"

#include "engine/core/Fields.h"
#include "engine/input/Input.h"
#include "engine/scene/Object.h"
#include "engine/ui/Text.h"

namespace Engine {
namespace {

constexpr std::string_view CARET = "|";

// Drops the trailing UTF-8 continuation bytes and then the lead byte, so a two-byte "é" goes as a
// whole.
std::string WithoutLastCharacter(std::string text) {
  while (!text.empty() && (text.back() & 0xC0) == 0x80) text.pop_back();
  if (!text.empty()) text.pop_back();
  return text;
}

}  // namespace

void InputField::Describe(Fields<InputField>& field) {
  field.Base<Control>();
  field("text", &InputField::_text);
  field("numeric", &InputField::_isNumeric);
  field("label", &InputField::_label);
  field("placeholder", &InputField::_placeholder);
}

void InputField::SetText(std::string text) {
  if (text == _text) return;
  _text = std::move(text);
  ShowText();
  onValueChanged.Raise(_text);
}

void InputField::OnPointerClick(const PointerEvent&) {
  _isEditing = true;
  ShowText();
}

void InputField::OnUpdate() {
  if (!_isEditing) return;
  if (Input::KeyDown(Key::Backspace)) SetText(WithoutLastCharacter(_text));
  if (!Input::TypedText().empty()) Type(Input::TypedText());
  // Checked last, so that what was typed in the same frame still counts.
  if (Input::KeyDown(Key::Enter) || Input::PointerDown()) EndEditing();
}

void InputField::Type(std::string_view typed) {
  std::string text = _text;
  for (const char byte : typed) {
    // A minus is taken only as the first character.
    if (!_isNumeric || (byte >= '0' && byte <= '9') || (byte == '-' && text.empty())) text += byte;
  }
  // Set once for the whole input, so listeners hear one change.
  SetText(std::move(text));
}

void InputField::EndEditing() {
  // Disabling the field ends here as well; the exchange keeps `onEndEdit` to once for each edit.
  if (!std::exchange(_isEditing, false)) return;
  ShowText();
  onEndEdit.Raise(_text);
}

void InputField::ShowText() {
  if (_label) _label->SetText(_isEditing ? _text + std::string(CARET) : _text);
  if (_placeholder) _placeholder->SetActive(_text.empty() && !_isEditing);
}

}  // namespace Engine
