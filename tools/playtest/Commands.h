#pragma once

#include <string>
#include <string_view>

#include "engine/core/Node.h"

namespace Playtest {

class Driver;

/// Carries out one line of the language in docs/testing.md. The answer holds "ok", and "error" when that is false.
Engine::Node Execute(Driver& driver, std::string_view line);
/// The forms of every command, one a line.
std::string CommandUsages();

}  // namespace Playtest
