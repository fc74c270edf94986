/*
 * Binds the launch options to command line flags. The parser keeps references to the fields and
 * fills them while parsing, so the options object must outlive the parse. A content folder that
 * does not exist is refused there, before the game starts.
 */
#pragma once

#include <CLI/CLI.hpp>

#include "engine/host/Host.h"
#include "engine/host/Platform.h"

namespace Quorbit {

/// The options that both programs take.
inline void AddLaunchOptions(CLI::App& program, Engine::LaunchOptions& options) {
  program.set_version_flag("--version", Engine::Host::ProductName() + " " + Engine::Host::Version());
  program.add_option("--data-dir", options.dataFolder, "The folder for saves and preferences")->type_name("DIR");
  program.add_flag("--dev", options.isDeveloperBuild, "Be a developer build: the full log and the developer panels");
  program.add_option("--scene", options.scene, "Start in Scenes/NAME")->type_name("NAME");
  program.add_option("--content", options.contentFolders, "Lay a folder over the shipped content")
      ->check(CLI::ExistingDirectory)
      ->option_text("DIR");
}

}  // namespace Quorbit
