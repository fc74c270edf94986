/*
 * Opens a list of buttons, one copied from the template for each option, and turns a click on one
 * into the new value. The copies live only while the list is open: `Close` destroys them, and
 * `Open` makes them anew. `Open` fills and activates the list before it is measured and moved.
 */
#include "engine/ui/Dropdown.h"

#include "engine/core/Fields.h"
#include "engine/scene/Object.h"
#include "engine/ui/Button.h"
#include "engine/ui/Layout.h"
#include "engine/ui/Rect.h"
#include "engine/ui/Text.h"
#include "engine/ui/Ui.h"

namespace Engine {

void Dropdown::Describe(Fields<Dropdown>& field) {
  field.Base<Control>();
  field("options", &Dropdown::_options);
  field("value", &Dropdown::_value);
  field("caption", &Dropdown::_caption);
  field("list", &Dropdown::_list);
  field("backdrop", &Dropdown::_backdrop);
  field("item", &Dropdown::_item);
}

std::string Dropdown::Check() const {
  return _caption && _list && _backdrop && _item ? "" : "a dropdown needs a caption, a list, a backdrop and an item";
}

void Dropdown::OnCreate() {
  if (_backdrop) _backdrop->onClick.Listen(*this, &Dropdown::Close);
  ShowValue();
}

void Dropdown::SetOptions(std::vector<std::string> options) {
  // The items stand for the old options, so they must go before the options change.
  Close();
  _options = std::move(options);
  _value = Clamped(_value);
  ShowValue();
}

void Dropdown::SetValue(int index) {
  const int before = std::exchange(_value, Clamped(index));
  ShowValue();
  // Compared after clamping, so an index past the end raises nothing when the last option is
  // already chosen.
  if (_value != before) onValueChanged.Raise(_value);
}

void Dropdown::Open() {
  if (!Check().empty() || _options.empty()) return;
  // Removes the items of a list that is already open, which would otherwise appear twice.
  Close();
  for (int index = 0; index < std::ssize(_options); ++index) AddItem(index);
  _list->SetActive(true);
  KeepListOnScreen();
}

void Dropdown::Close() {
  if (_list) _list->SetActive(false);
  // Empties `_items` before anything is destroyed. An item may already be gone, hence the test.
  for (Object* item : std::exchange(_items, {})) {
    if (item) item->DestroyNow();
  }
}

int Dropdown::Clamped(int index) const {
  // With three options 7 becomes 2 and -5 becomes -1. With none the upper bound is 0.
  return std::max(-1, std::min(index, std::max<int>(0, std::ssize(_options) - 1)));
}

void Dropdown::ShowValue() {
  // Clamped again, as a value read from content may lie past the last option.
  if (_caption) _caption->SetText(_options.empty() || _value < 0 ? "" : _options[Clamped(_value)]);
}

void Dropdown::AddItem(int index) {
  Button& button = Instantiate(*_item, _item->Owner().Parent());
  Object& item = button.Owner();
  item.SetName(fmt::format("Item{}", index));
  item.SetActive(true);
  if (Text* label = item.GetInChildren<Text>()) label->SetText(_options[index]);
  if (Object* mark = item.FindDescendant("Chosen")) mark->SetActive(index == _value);
  button.onClick.Listen(*this, [this, index] {
    Close();
    SetValue(index);
  });
  _items.emplace_back(item);
}

/// The items' parent hangs from the dropdown as far as the screen allows.
void Dropdown::KeepListOnScreen() {
  constexpr Insets SCREEN_MARGIN{16, 16, 16, 112};
  Object& sheet = *_item->Owner().Parent();
  // The new items count in the sheet's size only after this.
  Layout::Rebuild(sheet);
  const Vec2 hook = Rect::WorldAreaOf(Owner()).At({0.5f, 0});
  const Area now = Rect::WorldAreaOf(sheet), screen = Ui::ScreenArea().Inset(SCREEN_MARGIN);
  // Puts the middle of the sheet's top edge at the hook: a sheet of 200 by 300 at (0, -50) gets
  // its lower left corner at (-100, -350).
  const Vec2 wanted = hook - now.Size() * Vec2(0.5f, 1);
  // The minimum comes last, so a sheet too large for the screen keeps its top and right edges
  // inside.
  const Vec2 corner = glm::min(glm::max(wanted, screen.min), screen.max - now.Size());
  sheet.Translate({corner - now.min, 0});
}

}  // namespace Engine
