/*
 * Turns the compiler's type names into dotted ones, the short form being cut from the full one.
 */
#include "engine/core/TypeName.h"

#include <cstdlib>
#include <memory>

#include <cxxabi.h>

namespace Engine {

std::string Demangle(const char* symbol) {
  const std::unique_ptr<char, void (*)(void*)> name(abi::__cxa_demangle(symbol, nullptr, nullptr, nullptr), std::free);
  return name ? name.get() : symbol;
}

std::string FullTypeName(const std::type_info& type) {
  std::string name = Demangle(type.name());
  for (size_t at = 0; (at = name.find("::", at)) != name.npos;) name.replace(at, 2, 1, '.');
  return name;
}

std::string TypeName(const std::type_info& type) {
  const std::string name = FullTypeName(type);
  // Without a dot `rfind` gives `npos`, which plus 1 wraps to 0 and keeps the whole name.
  return name.substr(name.rfind('.') + 1);
}

}  // namespace Engine
