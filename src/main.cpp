/*
 * Turns the command line into launch options, boots the game on a window host and runs it until
 * the host returns. A runtime error on the way is printed and becomes a failing exit code.
 */
#include <random>

#include <fmt/core.h>

#include "boot/Boot.h"
#include "boot/CommandLine.h"
#include "engine/host/WindowHost.h"

int main(int argc, char** argv) try {
  Engine::LaunchOptions options{.seed = std::random_device()()};
  CLI::App program("Quorbit, a one-finger action game. Drag to steer; Escape goes back.", "quorbit");
  Quorbit::AddLaunchOptions(program, options);
  program.get_option("--scene")->needs("--dev");
  // Returns from `main` on a bad argument or a request for help, before any window exists.
  CLI11_PARSE(program, argc, argv);
  if (options.dataFolder.empty()) options.dataFolder = Engine::WindowHost::DefaultDataFolder();

  Engine::WindowHost host(std::move(options));
  Quorbit::Boot(host);
  host.Run();
  return EXIT_SUCCESS;
} catch (const std::runtime_error& error) {
  fmt::print(stderr, "quorbit: {}\n", error.what());
  return EXIT_FAILURE;
}
