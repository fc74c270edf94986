#pragma once

#include <string>
#include <vector>

namespace Playtest {

/// Loads and copies every resource of the shipped content, with the given folders laid over it. Each fault is logged
/// with its file and line; the result is their number.
int CheckContent(const std::vector<std::string>& folders);

}  // namespace Playtest
