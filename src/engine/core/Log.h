#pragma once

#include <string>
#include <string_view>

#include <fmt/core.h>

#include "engine/core/Event.h"

/// Lines for developers, on standard error. `<color=#RRGGBB>` and `<b>` markup is coloured on a terminal and dropped
/// elsewhere. Main thread only.
namespace Engine::Log {

enum class Level { Info, Warning, Error };

/// Lines below this level are dropped.
void SetFilter(Level lowest);
bool IsEnabled(Level level);
void Write(Level level, std::string_view line);

/// Raised for each line that passes the filter, markup included. What a listener logs does not raise it again.
Event<Level, std::string_view>& OnLine();
/// Error lines so far in this process.
int ErrorCount();
/// The calls that led here, one a line, innermost first.
std::string StackTrace();
/// For a broken promise between two pieces of code, never for bad input: logs the line and the stack, and aborts.
[[noreturn]] void Fatal(std::string_view line);

void WriteFormatted(Level level, fmt::string_view format, fmt::format_args args);

template <class... Args>
void Info(fmt::format_string<Args...> format, Args&&... args) {
  WriteFormatted(Level::Info, format, fmt::make_format_args(args...));
}
template <class... Args>
void Warning(fmt::format_string<Args...> format, Args&&... args) {
  WriteFormatted(Level::Warning, format, fmt::make_format_args(args...));
}
template <class... Args>
void Error(fmt::format_string<Args...> format, Args&&... args) {
  WriteFormatted(Level::Error, format, fmt::make_format_args(args...));
}

}  // namespace Engine::Log
