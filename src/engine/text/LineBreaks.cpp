/*
 * Marks the characters that a wrapped line may begin with. One pass judges each pair of
 * neighbours; a second, run only when there is Thai, adds the word starts a dictionary finds and
 * clears nothing.
 */
#include "engine/text/LineBreaks.h"

#include <algorithm>
#include <string>

#include <thai/thwbrk.h>

namespace Engine {
namespace {

// The space is here so that a run of spaces stays together and the break falls after its last one.
constexpr std::u32string_view NEVER_FIRST =
    U" !%),.:;?]}’”…、。々〉》」』】〕〜ぁぃぅぇぉっゃゅょァィゥェォッャュョ・ー！％），．：；？～";
constexpr std::u32string_view NEVER_LAST = U"([{‘“〈《「『【〔（";

bool IsThai(char32_t c) { return c >= 0x0E00 && c <= 0x0E7F; }
/// Chinese and Japanese. Korean is written with spaces, and breaks at them.
bool IsIdeographic(char32_t c) { return (c >= 0x2E80 && c <= 0x9FFF) || (c >= 0xFF00 && c <= 0xFFEF); }
bool IsIn(std::u32string_view set, char32_t c) { return set.find(c) != set.npos; }

bool MayBreakBetween(char32_t before, char32_t after) {
  if (IsIn(NEVER_FIRST, after) || IsIn(NEVER_LAST, before)) return false;
  // "well-known" may break after its hyphen, but "10-20" and "-5" stay whole.
  const bool isHyphen = before == U'-' && (after < U'0' || after > U'9');
  return before == U' ' || before == U'\u200B' || isHyphen || IsIdeographic(before) || IsIdeographic(after);
}

/// Thai has no spaces between its words: they are found in a dictionary.
void AddThaiBreaks(std::u32string_view text, std::vector<bool>& breaks) {
  const std::wstring wide(text.begin(), text.end());
  std::vector<int> places(text.size());
  // The call returns how many places it filled in.
  places.resize(th_brk_wc_find_breaks(nullptr, wide.c_str(), places.data(), places.size()));
  for (const size_t place : places) {
    // Breaks before other scripts are left to the pair rules.
    if (place < text.size() && IsThai(text[place])) breaks[place] = true;
  }
}

}  // namespace

std::vector<bool> FindLineBreaks(std::u32string_view text) {
  std::vector<bool> breaks(text.size());
  for (size_t i = 1; i < text.size(); ++i) breaks[i] = MayBreakBetween(text[i - 1], text[i]);
  if (std::ranges::any_of(text, IsThai)) AddThaiBreaks(text, breaks);
  return breaks;
}

}  // namespace Engine
