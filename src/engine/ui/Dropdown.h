#pragma once

#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "engine/ui/Control.h"

namespace Engine {

class Button;
class Text;

/// Shows one of several texts, and at a click a list to choose from.
class Dropdown final : public Control {
 public:
  static void Describe(Fields<Dropdown>& field);

  const std::vector<std::string>& Options() const { return _options; }
  /// Closes the list. The value stays if it can, and nothing is raised.
  void SetOptions(std::vector<std::string> options);
  int Value() const { return _value; }
  /// Clamped to the options, or -1 for no choice. A change raises `onValueChanged`.
  void SetValue(int index);

  void Open();
  void Close();

  void OnCreate() override;
  void OnPointerClick(const PointerEvent&) override { Open(); }
  std::string Check() const override;

  Event<int> onValueChanged;

 private:
  int Clamped(int index) const;
  void ShowValue();
  void AddItem(int index);
  void KeepListOnScreen();

  std::vector<std::string> _options;
  int _value = 0;
  Ref<Text> _caption;
  Ref<Object> _list;      // Active while open.
  Ref<Button> _backdrop;  // Closes the list.
  Ref<Button> _item;      // Copied for each option; its descendant "Chosen" marks the value.

  std::vector<Ref<Object>> _items;
};

}  // namespace Engine
