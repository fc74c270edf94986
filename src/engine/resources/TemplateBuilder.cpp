/*
 * Turns a parsed scene or template document into a tree of objects in three passes. The first
 * creates or copies the objects, sets their own properties and adds components, noting each place
 * where a component is written. The second fills the noted components' fields, and the third lets
 * them check themselves. Faults inside these passes are caught piece by piece, so one bad member
 * does not cost the rest of the tree.
 */
#include "engine/resources/TemplateBuilder.h"

#include "engine/resources/ContentReader.h"
#include "engine/resources/Registry.h"
#include "engine/resources/Resources.h"
#include "engine/resources/WidgetBinding.h"

namespace Engine {
namespace {

constexpr int MAX_REPEAT = 2000;

Vec3 ReadVec3(const Node& node) { return Vec3(Detail::ReadVector(node, 3)); }

/// Where the copies of a `repeat` stand, relative to the object's own position.
std::vector<Vec3> RepeatOffsets(const Node& repeat) {
  std::vector<Vec3> offsets;
  if (repeat.IsList()) {
    for (const Node& offset : repeat) offsets.push_back(ReadVec3(offset));
    return offsets;
  }
  // A map without a usable count becomes -1 and so fails the range check below.
  const int count = repeat.IsMap() ? repeat["count"].ToInt().value_or(-1) : repeat.Int();
  if (count < 0 || count > MAX_REPEAT) repeat.Fail(fmt::format("expected a count of 0 to {}", MAX_REPEAT));
  const Vec3 step = repeat.Find("step") ? ReadVec3(repeat["step"]) : Vec3(0);
  // The first copy has no offset: a count of 3 with a step of [2, 0, 0] gives x offsets of 0, 2
  // and 4. Without a step all copies share one place.
  for (int i = 0; i < count; ++i) offsets.push_back(step * static_cast<float>(i));
  return offsets;
}

/// All objects and components are made before any field is read, so a reference may point anywhere in the file.
class TemplateBuilder {
 public:
  // The order matters: `name` in the document may replace the given one, and the checks must see
  // values from all mentions. Mentions point into `document`, which has to outlive this call.
  std::unique_ptr<Object> Build(const Node& document, const std::string& name) {
    auto root = Begin(document);
    root->SetName(name);
    Apply(*root, document);
    for (const Mention& mention : _mentions) ReadFields(mention);
    for (const Mention& mention : _mentions) Check(mention);
    return root;
  }

 private:
  /// A component as one place of the file writes it.
  struct Mention {
    // Not a plain pointer, as a later `without` may destroy the component; the later passes then
    // skip the mention.
    Ref<Component> component;
    const Node* fields;
    bool isNew;
  };

  static std::unique_ptr<Object> Begin(const Node& source) {
    source.Members();
    const Node* from = source.Find("from");
    if (!from) return Object::CreateTemplate("Object");
    // May build the other template first. One that leads back to itself gets null here, since its
    // entry is still loading, and fails below.
    const Object* base = Resources::Template(from->Text());
    if (!base) from->Fail(fmt::format("no template '{}'", from->Text()));
    // The loaded template is shared by all its users, so changes go to a copy.
    return base->CopyAsTemplate();
  }

  // Children wait until the other members are done, wherever they are written. So `without` acts
  // on what was inherited and not on children that the same map adds.
  void Apply(Object& object, const Node& source) {
    for (const Node& member : source) {
      if (member.Key() != "children") _reader.Attempt([&] { ApplyMember(object, member); });
    }
    // The outer attempt covers a `children` that is no list; the inner ones confine a fault to its
    // child.
    _reader.Attempt([&] {
      for (const Node& child : source["children"].Elements()) _reader.Attempt([&] { ApplyChild(object, child); });
    });
  }

  void ApplyMember(Object& object, const Node& member) {
    const std::string& key = member.Key();
    if (key == "name") {
      object.SetName(member.Text());
    } else if (key == "active") {
      object.SetActive(member.Bool());
    } else if (key == "layer") {
      Layer layer;
      layer.Read(member);
      object.SetLayer(layer);
    } else if (key == "position") {
      object.SetLocalPosition(ReadVec3(member));
    } else if (key == "rotation") {
      object.SetLocalEuler(ReadVec3(member));
    } else if (key == "scale") {
      object.SetLocalScale(ReadVec3(member));
    } else if (key == "without") {
      for (const Node& name : member.Elements()) Remove(object, name);
    } else if (key != "from" && key != "at" && key != "repeat") {
      ApplyComponents(object, member);
    }
  }

  void ApplyChild(Object& parent, const Node& source) {
    if (const Node* at = source.Find("at")) {
      // Changes an object already in the tree instead of adding one; a `repeat` beside `at` has no
      // effect.
      Object* inherited = parent.FindDescendant(at->Text());
      if (!inherited) at->Fail(fmt::format("no object '{}'", at->Text()));
      return Apply(*inherited, source);
    }
    const Node* repeat = source.Find("repeat");
    for (const Vec3 offset : repeat ? RepeatOffsets(*repeat) : std::vector{Vec3(0)}) {
      Object& child = parent.Adopt(Begin(source));
      Apply(child, source);
      // Added after `Apply`, because `position` sets the place outright. With a position of [1, 0,
      // 0] and a step of [2, 0, 0], the third copy stands at x = 5.
      child.SetLocalPosition(child.LocalPosition() + offset);
    }
  }

  /// A list stands for several components of one type. Each overrides the inherited one in its place, if there is one.
  void ApplyComponents(Object& object, const Node& member) {
    const ComponentType* type = Registry::FindComponent(member.Key());
    if (!type) member.Fail(fmt::format("unknown component '{}'", member.Key()));
    // Taken before anything is added, so the components made below do not count as inherited. With
    // two inherited and a list of three, the first two entries override and the third adds a
    // component.
    std::vector<Component*> inherited = object.GetAll<Component>();
    std::erase_if(inherited, [type](const Component* component) { return &component->Type() != type; });

    for (size_t i = 0; i < (member.IsList() ? member.Size() : 1); ++i) {
      const Node& fields = member.IsList() ? member[i] : member;
      fields.Members();
      const bool isNew = i >= inherited.size();
      _mentions.push_back({isNew ? &object.Add(*type) : inherited[i], &fields, isNew});
    }
  }

  // Components come before objects of the same name, and one call removes a single match: two
  // components of a type need the name twice.
  static void Remove(Object& object, const Node& name) {
    for (Component* component : object.GetAll<Component>()) {
      if (component->Type().name == name.Text()) return component->DestroyNow();
    }
    Object* descendant = object.FindDescendant(name.Text());
    if (!descendant) name.Fail(fmt::format("no component or object '{}'", name.Text()));
    descendant->DestroyNow();
  }

  static void ReadFields(const Mention& mention) {
    if (!mention.component) return;
    Component& component = *mention.component;
    ContentReader reader(&component.Owner());
    // Runs before the written fields, so that those win. Inherited components keep the references
    // copied from their template.
    if (mention.isNew) BindWidgets(component, *mention.fields, reader);
    for (const Node& member : *mention.fields) {
      reader.Attempt([&] {
        // `enabled` is a state of every component, not a field of its description, so it is caught
        // first.
        if (member.Key() == "enabled") return component.SetEnabled(member.Bool());
        component.Description().ReadMember(component.Record(), member, reader);
      });
    }
  }

  void Check(const Mention& mention) {
    const std::string fault = mention.component ? mention.component->Check() : "";
    // Failing on the mention's node ties the fault to its place in the file, and the attempt logs
    // it without stopping the other checks.
    if (!fault.empty()) _reader.Attempt([&] { mention.fields->Fail(fault); });
  }

  ContentReader _reader;
  std::vector<Mention> _mentions;
};

}  // namespace

std::unique_ptr<Object> BuildTemplate(const Node& document, const std::string& name) {
  return TemplateBuilder().Build(document, name);
}

}  // namespace Engine
