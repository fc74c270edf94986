/*
 * Turns command-line options into one Options object, then either checks the content and exits or
 * runs a session. In a session a single Driver lives until standard input ends, so each command
 * acts on the state that earlier ones left. Errors thrown as std::runtime_error end up on stderr,
 * which keeps stdout for the replies.
 */
#include <iostream>

#include "boot/CommandLine.h"
#include "playtest/Commands.h"
#include "playtest/ContentCheck.h"
#include "playtest/Driver.h"

namespace {

constexpr int LARGEST_WINDOW = 8192;

void AddHeadlessOptions(CLI::App& program, Playtest::Options& options) {
  // Both setters run during the parse, after this function has returned, so the caller's options
  // must outlive it.
  const auto setSize = [&](std::pair<int, int> size) { options.windowSize = {size.first, size.second}; };
  const auto setNow = [&](const std::string& text) {
    const auto now = Engine::DateTime::Parse(text);
    if (!now) throw CLI::ValidationError("--now", "it must look like 2026-03-01T12:00:00");
    options.now = *now;
  };
  program.add_option("--seed", options.seed, "The seed of the game's random numbers");
  program.add_option("--fps", options.framesPerSecond, "Frames in a simulated second")
      ->check(CLI::Range(1, 1000))
      ->option_text("60");
  // The range applies to each half: 540x960 gives 540 and 960, while 0x960 is refused. The option
  // text only changes the help, not the default.
  program.add_option_function<std::pair<int, int>>("--size", setSize, "The window, in pixels")
      ->delimiter('x')
      ->check(CLI::Range(1, LARGEST_WINDOW))
      ->option_text("540x960");
  program.add_option_function<std::string>("--now", setNow, "The wall clock at the start")
      ->option_text(options.now.ToIsoString());
  program.add_flag("--render", options.drawsEveryFrame, "Draw every frame, not only for a shot");
}

void Serve(const Playtest::Options& options) {
  Playtest::Driver driver(options);
  // std::endl flushes each reply, so a program on the other end of a pipe can wait for it before
  // sending its next command.
  for (std::string line; std::getline(std::cin, line);) std::cout << Execute(driver, line).ToJson() << std::endl;
}

}  // namespace

int main(int argc, char** argv) try {
  Playtest::Options options;
  CLI::App program("Plays Quorbit without a window: a command a line in, a line of JSON out.", "playtest");
  Quorbit::AddLaunchOptions(program, options);
  AddHeadlessOptions(program, options);
  bool checksContent = false;
  program.add_flag("--check-content", checksContent, "Load every resource and name each fault");
  program.footer("Commands, one a line on standard input (docs/testing.md says what each answers):\n" +
                 Playtest::CommandUsages());
  // Returns from main on a bad option or on --help.
  CLI11_PARSE(program, argc, argv);

  if (checksContent) {
    const int faults = Playtest::CheckContent(options.contentFolders);
    fmt::print("Faults in the content: {}\n", faults);
    return faults == 0 ? EXIT_SUCCESS : EXIT_FAILURE;
  }
  // Tested here instead of being marked as required, because --check-content runs without a data
  // folder.
  if (options.dataFolder.empty()) throw std::runtime_error("--data-dir is required, so that no real save is played on");
  Serve(options);
  return EXIT_SUCCESS;
} catch (const std::runtime_error& error) {
  fmt::print(stderr, "playtest: {}\n", error.what());
  return EXIT_FAILURE;
}
