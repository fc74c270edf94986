#pragma once

#include <string>

#include "engine/core/Event.h"
#include "engine/ui/Control.h"

namespace Engine {

class Text;

/// A line of text that the player types. Editing begins at a click, and ends at Enter or a press elsewhere.
class InputField final : public Control {
 public:
  static void Describe(Fields<InputField>& field);

  const std::string& GetText() const { return _text; }
  /// A change raises `onValueChanged`.
  void SetText(std::string text);
  bool IsEditing() const { return _isEditing; }

  void OnEnable() override { ShowText(); }
  void OnDisable() override { EndEditing(); }
  void OnUpdate() override;
  void OnPointerClick(const PointerEvent&) override;

  Event<const std::string&> onValueChanged;
  Event<const std::string&> onEndEdit;

 private:
  void Type(std::string_view typed);
  void EndEditing();
  void ShowText();

  std::string _text;
  bool _isNumeric = false;  // Takes a whole number only.
  Ref<Text> _label;
  Ref<Object> _placeholder;

  bool _isEditing = false;
};

}  // namespace Engine
