#pragma once

#include <cstddef>
#include <string_view>

#include "engine/core/Node.h"

/// Where the stand-ins put what the real services would send: a file in the data folder, a line of JSON an event.
namespace Sdk::Local::EventLog {

inline constexpr std::string_view FILE_NAME = "events.jsonl";
/// A file that would grow past this loses its older half.
inline constexpr size_t MAX_BYTES = 512 * 1024;

void Write(std::string_view service, std::string_view name, Engine::Node params = Engine::Node::Map());

}  // namespace Sdk::Local::EventLog
