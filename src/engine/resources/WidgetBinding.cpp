/*
 * Fills a new component's fields from the objects beneath its owner, matching field names to
 * object names. A field takes part if its name starts with a known token and content has not
 * written a plain value for it. References take the fitting part of the object found, records
 * repeat the search below that object, and lists take one element per matching object. It works on
 * field descriptions alone, so it needs no knowledge of the component's class.
 */
#include "engine/resources/WidgetBinding.h"

#include "engine/core/TypeName.h"
#include "engine/resources/ContentReader.h"
#include "engine/scene/Object.h"

namespace Engine {
namespace {

constexpr std::string_view LIST = "LIST_";
constexpr std::string_view PANEL = "CLS_";
// No token is the beginning of another, so their order does not matter.
constexpr std::string_view TOKENS[] = {"BTN_", "TMP_", "IMG_", "RIMG_", "GO_",  "RTF_", "TF_",
                                       "AMT_", "ANI_", "TDD_", "TIF_",  "HLG_", PANEL,  LIST};

/// What follows the token of a widget's name; empty for any other name.
std::string_view Stem(std::string_view name) {
  for (const std::string_view token : TOKENS) {
    if (name.starts_with(token)) return name.substr(token.size());
  }
  return {};
}

/// A panel's own widgets come before those of the panels inside it, and nearer ones before deeper ones.
std::vector<Object*> SearchOrder(Object& panel) {
  std::vector<Object*> order;
  std::vector<Object*> panels{&panel};
  // Both loops go by index because the vectors grow meanwhile. If a panel holds `CLS_A` with
  // `BTN_X` inside, then `GO_B` with `BTN_Y` inside, the order is `CLS_A`, `GO_B`, `BTN_Y`,
  // `BTN_X`.
  for (size_t next = 0; next < panels.size(); ++next) {
    std::vector<Object*> queue{panels[next]};
    for (size_t i = 0; i < queue.size(); ++i) {
      for (const auto& child : queue[i]->Children()) {
        order.push_back(child.get());
        (child->Name().starts_with(PANEL) ? panels : queue).push_back(child.get());
      }
    }
  }
  return order;
}

/// The descendant of that very name, or else of the same stem: `RTF_Play` finds `BTN_Play`.
Object* FindWidget(Object& panel, std::string_view name) {
  // A field such as `GO_Self` means the panel itself, which the search order leaves out.
  if (Stem(name) == "Self") return &panel;
  const std::vector<Object*> order = SearchOrder(panel);
  // The exact name is sought through the whole order first, so a deep exact match beats a near one
  // that shares just the stem.
  auto widget = std::ranges::find(order, name, &Object::Name);
  if (widget == order.end()) widget = std::ranges::find(order, Stem(name), [](Object* o) { return Stem(o->Name()); });
  return widget == order.end() ? nullptr : *widget;
}

class Binder {
 public:
  Binder(const Node& place, Reader& reader) : _place(place), _reader(reader) {}

  void BindRecord(const RecordType& type, void* record, Object& panel, const Node& written) {
    for (const RecordType::Field& field : type.fields) {
      const Node* byHand = written.Find(field.name);
      // A map written by hand does not rule the field out: it is handed down, so a nested record
      // can have some fields written and the others bound.
      if (Stem(field.name).empty() || (byHand && !byHand->IsMap())) continue;
      _reader.Attempt([&] { BindField(field, field.locate(record), panel, written[field.name]); });
    }
  }

 private:
  void BindField(const RecordType::Field& field, void* value, Object& panel, const Node& written) {
    if (const auto* list = dynamic_cast<const ListType*>(field.type)) {
      std::vector<Object*> widgets;
      panel.ForEachInTree(
          [&](Object& object) {
            // List elements go by the bare stem: `LIST_Slot` collects the objects named `Slot`,
            // inactive ones too.
            if (object.Name() == Stem(field.name)) widgets.push_back(&object);
          },
          Object::Include::Inactive);
      // Comes before `Reset`, so a list with no matches keeps its old contents.
      if (widgets.empty()) _place.Fail(fmt::format("no object '{}' for {}", Stem(field.name), field.name));
      list->Reset(value, widgets.size());
      for (size_t i = 0; i < widgets.size(); ++i) Bind(list->Element(), list->At(value, i), *widgets[i], written);
      return;
    }
    Object* widget = FindWidget(panel, field.name);
    if (!widget) _place.Fail(fmt::format("no object '{}' under '{}'", field.name, panel.Name()));
    Bind(*field.type, value, *widget, written);
  }

  void Bind(const ValueType& type, void* value, Object& widget, const Node& written) {
    // The widget becomes the panel for the nested record, whose fields are then sought beneath it.
    if (const auto* record = dynamic_cast<const RecordType*>(&type)) return BindRecord(*record, value, widget, written);
    const auto* ref = dynamic_cast<const RefType*>(&type);
    // Values that are neither records nor references are left as they are, without a fault.
    if (!ref) return;
    Entity* target = AcceptedPart(widget, ref->accepts);
    if (!target) _place.Fail(fmt::format("'{}' has no {}", widget.Name(), TypeName(ref->target)));
    *static_cast<AnyRef*>(value) = target;
  }

  const Node& _place;
  Reader& _reader;
};

}  // namespace

void BindWidgets(Component& component, const Node& written, Reader& reader) {
  Binder(written, reader).BindRecord(component.Description(), component.Record(), component.Owner(), written);
}

}  // namespace Engine
