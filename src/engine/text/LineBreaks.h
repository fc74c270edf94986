#pragma once

#include <string_view>
#include <vector>

namespace Engine {

/// For each character, whether a wrapped line may begin with it: after spaces and hyphens, between ideographs except
/// around their punctuation, and between Thai words.
std::vector<bool> FindLineBreaks(std::u32string_view text);

}  // namespace Engine
