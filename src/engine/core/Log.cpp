/*
 * Formats developers' lines, prints them on standard error and passes them to listeners. The level
 * templates go through WriteFormatted, which skips the formatting when the level is filtered out,
 * and then through Write, which counts errors, prints the line and raises OnLine. The filter and
 * the error count are plain globals without a lock, so calls must stay on one thread.
 */
#include "engine/core/Log.h"

#include <cstdio>
#include <cstdlib>

#include <execinfo.h>
#include <unistd.h>

#include "engine/core/Color.h"
#include "engine/core/Math.h"
#include "engine/core/TypeName.h"

namespace Engine::Log {
namespace {

Level filter = Level::Info;
int errorCount = 0;

/// The terminal's code for a markup tag; none for a text in angle brackets that is not markup.
std::optional<std::string> TerminalCode(std::string_view tag) {
  if (tag == "b") return "\033[1m";
  if (tag == "/b") return "\033[22m";
  if (tag == "/color") return "\033[39m";
  constexpr std::string_view COLOR = "color=";
  if (!tag.starts_with(COLOR)) return std::nullopt;
  // A colour that does not parse becomes white, so the tag is still taken out of the line.
  const Color color = Color::Parse(tag.substr(COLOR.size())).value_or(Color::White()) * 255;
  return fmt::format("\033[38;2;{};{};{}m", RoundToInt(color.r), RoundToInt(color.g), RoundToInt(color.b));
}

std::string WithoutMarkup(std::string_view line) {
  static const bool isTerminal = isatty(STDERR_FILENO);
  std::string plain;
  while (!line.empty()) {
    const size_t close = line.front() == '<' ? line.find('>') : line.npos;
    // When '<' opens no known tag, just that one character is copied and the search goes on behind
    // it. In "x < <b>y" the first '<' is kept, and "<b>" is still found.
    if (const auto code = close == line.npos ? std::nullopt : TerminalCode(line.substr(1, close - 1))) {
      if (isTerminal) plain += *code;
      line.remove_prefix(close + 1);
    } else {
      plain += line.front();
      line.remove_prefix(1);
    }
  }
  return plain;
}

/// Turns "program(symbol+offset) [address]" into the function's name, when it has one.
std::string FunctionName(std::string_view frame) {
  const size_t open = frame.find('(');
  // Without a '(' both searches give npos and the frame is returned whole, as is "program(+0x1a)",
  // where '+' directly follows the bracket.
  const size_t plus = frame.find('+', open);
  if (plus == frame.npos || plus == open + 1) return std::string(frame);
  return Demangle(std::string(frame.substr(open + 1, plus - open - 1)).c_str());
}

}  // namespace

void SetFilter(Level lowest) { filter = lowest; }
bool IsEnabled(Level level) { return level >= filter; }
int ErrorCount() { return errorCount; }

Event<Level, std::string_view>& OnLine() {
  static Event<Level, std::string_view> event;
  return event;
}

void Write(Level level, std::string_view line) {
  if (!IsEnabled(level)) return;
  if (level == Level::Error) ++errorCount;
  // Indexed by the value of Level, so the order must match the enum.
  constexpr const char* LABELS[] = {"info", "warning", "error"};
  std::fprintf(stderr, "%s: %s\n", LABELS[static_cast<int>(level)], WithoutMarkup(line).c_str());
  if (!OnLine().IsRaising()) OnLine().Raise(level, line);
}

void WriteFormatted(Level level, fmt::string_view format, fmt::format_args args) {
  if (IsEnabled(level)) Write(level, fmt::vformat(format, args));
}

std::string StackTrace() {
  void* addresses[48];
  const int depth = backtrace(addresses, std::size(addresses));
  // The array and its strings are one malloc block, so a single free releases both.
  const std::unique_ptr<char*[], void (*)(void*)> frames(backtrace_symbols(addresses, depth), std::free);
  std::string trace;
  // Frame 0 is StackTrace itself. If the symbols could not be allocated, the trace stays empty.
  for (int i = 1; frames && i < depth; ++i) trace += FunctionName(frames[i]) + '\n';
  return trace;
}

void Fatal(std::string_view line) {
  Error("{}\n{}", line, StackTrace());
  std::abort();
}

}  // namespace Engine::Log
