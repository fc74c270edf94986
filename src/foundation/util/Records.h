#pragma once

#include "engine/core/Fields.h"

/// Flat records to and from JSON objects, by the fields that their `Describe` lists.
namespace Korvel::Util {
inline namespace ExtensionMethod {

bool DecodeTo(const Engine::Node& jsonNode, const Engine::RecordType& type, void* record);
Engine::Node EncodeToJsonClass(const Engine::RecordType& type, const void* record);
std::string Obj2String(std::string_view title, const Engine::RecordType& type, const void* record);

/// Sets every flag, integer, enumeration, float and text of `o` from the member of its name; one whose member is absent
/// or unreadable becomes 0, false or empty. Other fields are left alone. False when `jsonNode` is no object.
template <class T>
bool DecodeTo(const Engine::Node& jsonNode, T& o) {
  return DecodeTo(jsonNode, Engine::RecordTypeOf<T>(), &o);
}

/// The flags, 32-bit integers, enumerations (as numbers), floats, doubles and non-empty texts of `o`.
template <class T>
Engine::Node EncodeToJsonClass(const T& o) {
  return EncodeToJsonClass(Engine::RecordTypeOf<T>(), &o);
}

/// The name of the type, then a "name:value" line for each field.
template <class T>
std::string Obj2String(const T& o) {
  return Obj2String(Engine::FullTypeName(typeid(T)), Engine::RecordTypeOf<T>(), &o);
}

}  // namespace ExtensionMethod
}  // namespace Korvel::Util
