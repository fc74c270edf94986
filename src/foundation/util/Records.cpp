#include "foundation/util/Records.h"

#include "engine/core/Log.h"
#include "foundation/util/Values.h"

using namespace Engine;

namespace Korvel::Util {
inline namespace ExtensionMethod {
namespace {

/// One field of one record.
struct Slot {
  Slot(const RecordType::Field& field, const void* record)
      : type(*field.type), value(field.locate(const_cast<void*>(record))) {}

  /// Null when the field is of another type.
  template <class V>
  V* As() const {
    return &type == &ValueTypeOf<V>() ? static_cast<V*>(value) : nullptr;
  }
  std::optional<int> EnumNumber() const { return type.EnumNumber(value); }

  const ValueType& type;
  void* value;
};

/// The text is a name, names joined by commas, or a number.
void DecodeEnum(const Slot& slot, std::string_view text) {
  Reader reader;
  int number = 0;
  try {
    for (const std::string& name : ToStringList(text)) {
      slot.type.Read(slot.value, Trim(name), reader);
      number |= *slot.EnumNumber();
    }
  } catch (const ContentError&) {
    number = IntValue(text);
  }
  slot.type.Read(slot.value, number, reader);
}

void Decode(const Slot& slot, const std::string& text) {
  if (auto* flag = slot.As<bool>()) *flag = ParseBool(text).value_or(!text.empty());
  if (auto* number = slot.As<int>()) *number = IntValue(text);
  if (auto* number = slot.As<int64_t>()) *number = LongValue(text);
  if (auto* number = slot.As<float>()) *number = FloatValue(text);
  if (auto* string = slot.As<std::string>()) *string = text;
  if (slot.EnumNumber()) DecodeEnum(slot, text);
}

std::optional<Node> Encode(const Slot& slot) {
  if (const auto number = slot.EnumNumber()) return Node(*number);
  const auto* text = slot.As<std::string>();
  const bool isWritten =
      text ? !IsNullOrEmpty(*text) : slot.As<bool>() || slot.As<int>() || slot.As<float>() || slot.As<double>();
  return isWritten ? std::optional(slot.type.Write(slot.value)) : std::nullopt;
}

}  // namespace

bool DecodeTo(const Node& jsonNode, const RecordType& type, void* record) {
  if (!jsonNode.IsMap()) {
    Log::Info("Not JsonClass!!!");
    return false;
  }
  for (const RecordType::Field& field : type.fields) Decode({field, record}, jsonNode[field.name].ToText());
  return true;
}

Node EncodeToJsonClass(const RecordType& type, const void* record) {
  Node object = Node::Map();
  for (const RecordType::Field& field : type.fields) {
    if (auto member = Encode({field, record})) object.Set(field.name, std::move(*member));
  }
  return object;
}

std::string Obj2String(std::string_view title, const RecordType& type, const void* record) {
  std::string dump = fmt::format("{}\n", title);
  for (const Node& member : type.Write(record)) {
    dump += fmt::format("{}:{}\n", member.Key(), member.IsList() || member.IsMap() ? member.ToJson() : member.ToText());
  }
  return dump;
}

}  // namespace ExtensionMethod
}  // namespace Korvel::Util
