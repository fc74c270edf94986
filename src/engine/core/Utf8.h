#pragma once

#include <string>
#include <string_view>

namespace Engine {

/// Stands for what is no character.
inline constexpr char32_t REPLACEMENT_CHARACTER = 0xFFFD;

/// Removes the first character from a text that is not empty. An ill-formed sequence gives one replacement character.
char32_t TakeCharacter(std::string_view& text);
std::u32string DecodeUtf8(std::string_view text);
std::string EncodeUtf8(std::u32string_view characters);

}  // namespace Engine
