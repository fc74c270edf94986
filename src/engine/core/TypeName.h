#pragma once

#include <string>
#include <typeinfo>

namespace Engine {

/// A linker symbol as it reads in source; the symbol itself when it is not mangled.
std::string Demangle(const char* symbol);
/// With its namespaces, joined by dots: "Quorbit.SoundManager".
std::string FullTypeName(const std::type_info& type);
/// Without its namespaces: "SoundManager".
std::string TypeName(const std::type_info& type);

}  // namespace Engine
