#pragma once

#include <functional>

#include <gtest/gtest.h>

#include "playtest/Driver.h"
#include "support/ErrorLines.h"
#include "support/TemporaryFolder.h"
#include "support/game/TextFit.h"

/// The whole game, on a data folder of the test's own.
///
/// Each `Play` is one launch, in a child process, so a second one is a real restart and nothing needs resetting:
///
///     SeedUser({{"stage", 7}, {"coin", 500}});
///     Play([](Driver& game) {
///       game.Until("loaded", "true");
///       game.Tap("BTN_Shop");
///       EXPECT_EQ(game.State()["coins"].ToInt(), 500);
///     });
///
/// What the child does to variables stays in the child: only its failures, its files and its last state come back. To
/// step into it, tell gdb `set follow-fork-mode child`.
class GameTest : public testing::Test {
 protected:
  using Driver = Playtest::Driver;
  using Members = std::vector<std::pair<std::string_view, Engine::Node>>;

  GameTest();

  /// Boots the game, runs the script and quits. A crash, a failed command or an error line that the script does not
  /// take fails the test. Gives the state at the script's end, and moves `options.now` on to that moment.
  Engine::Node Play(const std::function<void(Driver&)>& script);
  /// A launch whose script begins once the loader is done.
  Engine::Node PlayLoaded(const std::function<void(Driver&)>& script);
  /// One launch for each language on each shape of screen, all from the data folder as it is now, which is left as it
  /// was. The script walks through screens and calls `ExpectTextsFit` on each. It stops at the first launch that fails.
  void PlayInEveryLanguageAndSize(const std::function<void(Driver&)>& script);
  /// Inside a script: the error lines since the last call.
  std::vector<std::string> TakeErrors() { return _errors.Take(); }

  /// `count` times the number in the environment variable QUORBIT_SOAK, if it is set: the long form of a test that
  /// tries something over and over.
  static int Soaked(int count);
  /// Waits for a button, and presses where it is several times, faster than any finger.
  static void Hammer(Driver& game, std::string_view button);
  static std::string TextOf(std::string_view label);
  /// The names of the skins and weapons that are seen on or under an object.
  static std::vector<std::string> ModelsUnder(const Engine::Object& holder);

  // Outside a script: what the next launch finds, and what the last one left.

  /// The player's record: a new player's, or the one that is there, with these fields changed.
  void SeedUser(const Members& fields);
  /// A save file, by its logical name.
  void SeedSave(std::string_view name, const Engine::Node& object);
  void SeedJson(std::string_view name, std::string_view json) { SeedSave(name, Engine::Node::ParseJson(json).value()); }
  void SeedPrefs(const Members& values) { Merge("prefs.json", values); }
  /// The values are texts.
  void SeedRemoteConfig(const Members& values) { Merge("remote_config.json", values); }
  /// Lays a file over the shipped content, such as "Scenes/Scratch.yaml".
  void AddContent(std::string_view file, std::string_view text) { _content.Write(file, text); }

  Engine::Node ReadSave(std::string_view name);
  Engine::Node ReadPrefs() const { return ReadJson("prefs.json"); }
  /// The lines of "events.jsonl".
  std::vector<Engine::Node> ReadEvents() const;

  TemporaryFolder dataFolder;
  Playtest::Options options;

 private:
  /// Gives what `work` gave, or a null node after a failure.
  Engine::Node InChildProcess(const std::function<Engine::Node()>& work);
  /// The same, on a host without the game.
  Engine::Node WithDataFolder(const std::function<Engine::Node()>& work);
  Engine::Node ReadJson(std::string_view file) const;
  void Merge(std::string_view file, const Members& values);

  TemporaryFolder _content;
  TemporaryFolder _mailbox;
  ErrorLines _errors;
};
