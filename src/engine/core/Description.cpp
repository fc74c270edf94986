#include "engine/core/Description.h"

namespace Engine {
namespace {

template <class Item>
const Item* FindNamed(const std::vector<Item>& items, std::string_view name) {
  const auto item = std::ranges::find(items, name, &Item::name);
  return item == items.end() ? nullptr : &*item;
}

/// Locating a part changes nothing, so one accessor serves readers and writers.
void* Mutable(const void* value) { return const_cast<void*>(value); }

}  // namespace

Entity* Reader::FindEntity(const Node& name, const std::type_info&, Accepts) { name.Fail("no references here"); }
std::shared_ptr<Asset> Reader::FindAsset(const Node& source, const std::type_info&) { source.Fail("no assets here"); }

void RefType::Read(void* value, const Node& node, Reader& reader) const {
  *static_cast<AnyRef*>(value) = node.IsNull() ? nullptr : reader.FindEntity(node, target, accepts);
}

Node RefType::Write(const void* value) const {
  const Entity* entity = static_cast<const AnyRef*>(value)->Target();
  return entity ? Node(entity->Path()) : Node();
}

void RefType::Copy(void* to, const void* from) const { *static_cast<AnyRef*>(to) = *static_cast<const AnyRef*>(from); }

void RefType::ForEachRef(void* value, const RefVisitor& visit) const { visit(*static_cast<AnyRef*>(value)); }

void ListType::Read(void* value, const Node& node, Reader& reader) const {
  Reset(value, node.Elements().size());
  for (size_t i = 0; i < node.Size(); ++i) reader.Attempt([&] { Element().Read(At(value, i), node[i], reader); });
}

Node ListType::Write(const void* value) const {
  Node list = Node::List();
  for (size_t i = 0; i < Size(value); ++i) list.Add(Element().Write(At(Mutable(value), i)));
  return list;
}

void ListType::Copy(void* to, const void* from) const {
  Reset(to, Size(from));
  for (size_t i = 0; i < Size(from); ++i) Element().Copy(At(to, i), At(Mutable(from), i));
}

void ListType::ForEachRef(void* value, const RefVisitor& visit) const {
  for (size_t i = 0; i < Size(value); ++i) Element().ForEachRef(At(value, i), visit);
}

const RecordType::Field* RecordType::FindField(std::string_view name) const { return FindNamed(fields, name); }
const RecordType::Action* RecordType::FindAction(std::string_view name) const { return FindNamed(actions, name); }

void RecordType::Inherit(const RecordType& base, void* (*toBase)(void*)) {
  for (const Field& field : base.fields) {
    fields.push_back({field.name, field.type, [&field, toBase](void* record) { return field.locate(toBase(record)); }});
  }
  for (const Action& action : base.actions) {
    actions.push_back({action.name, [&action, toBase](void* record, const Node& argument) {
                         action.call(toBase(record), argument);
                       }});
  }
}

void RecordType::ReadMember(void* value, const Node& member, Reader& reader) const {
  const Field* field = FindField(member.Key());
  if (!field) member.Fail(fmt::format("unknown field '{}'", member.Key()));
  field->type->Read(field->locate(value), member, reader);
}

void RecordType::Read(void* value, const Node& node, Reader& reader) const {
  for (const Node& member : node.Members()) reader.Attempt([&] { ReadMember(value, member, reader); });
}

Node RecordType::Write(const void* value) const {
  Node map = Node::Map();
  for (const Field& field : fields) map.Set(field.name, field.type->Write(field.locate(Mutable(value))));
  return map;
}

void RecordType::Copy(void* to, const void* from) const {
  for (const Field& field : fields) field.type->Copy(field.locate(to), field.locate(Mutable(from)));
}

void RecordType::ForEachRef(void* value, const RefVisitor& visit) const {
  for (const Field& field : fields) field.type->ForEachRef(field.locate(value), visit);
}

}  // namespace Engine
