// Files of the data folder mangled in every way: the game starts and plays a stage, and keeps what it could not read.
#include <algorithm>
#include <random>

#include <gmock/gmock.h>
#include <unistd.h>

#include "foundation/util/Encoding.h"
#include "playtest/Autoplay.h"
#include "support/game/GameTest.h"

using namespace Engine;

namespace {

/// What a careless editor, a failing disk or a curious player might leave in a file.
class Mangler {
 public:
  explicit Mangler(uint32_t seed) : _random(seed) {}

  std::string Mangle(std::string text) {
    for (int change = Below(3) + 1; change > 0; --change) Change(text);
    return text;
  }

 private:
  int Below(size_t count) { return static_cast<int>(std::uniform_int_distribution<size_t>(0, count - 1)(_random)); }
  size_t Place(const std::string& text) { return std::uniform_int_distribution<size_t>(0, text.size())(_random); }

  void Change(std::string& text) {
    static constexpr const char* TOKENS[] = {
        "-1",    "0",           "2147483648",  "-2147483649", "9223372036854775808",
        "1e309", "-1e309",      "0.5",         "NaN",         "null",
        "true",  "\"\"",        "\"x\"",       "[]",          "{}",
        "[[[[",  "\"\\u0000\"", "\"\\ud800\"", "\xff\xfe",    ",",
        ":",     "\"",          "{",           "]",
    };
    const size_t at = Place(text);
    switch (Below(6)) {
      case 0:
        if (at < text.size()) text[at] = static_cast<char>(text[at] ^ (1 << Below(8)));
        break;
      case 1: text.erase(at, Below(16) + 1); break;
      case 2: text.resize(at); break;
      case 3: text.insert(at, TOKENS[Below(std::size(TOKENS))]); break;
      case 4: ReplaceNumber(text, at, TOKENS[Below(9)]); break;
      case 5: text.insert(at, text.substr(Place(text), Below(64) + 1)); break;
    }
  }

  /// The first number from that place on.
  static void ReplaceNumber(std::string& text, size_t from, std::string_view number) {
    const size_t start = text.find_first_of("-0123456789", from);
    if (start == text.npos) return;
    const size_t end = text.find_first_not_of("-+.eE0123456789", start);
    text.replace(start, end == text.npos ? text.npos : end - start, number);
  }

  std::mt19937 _random;
};

/// The saves' names are in Base64, and have no dot.
bool IsEncoded(std::string_view name) { return name.find('.') == name.npos; }

/// Whether the game can make sense of the bytes at all: JSON of an object, in Base64 when the name is.
bool IsReadable(std::string_view name, const std::string& bytes) {
  try {
    const auto json = Node::ParseJson(IsEncoded(name) ? Korvel::Util::DecodeFromBase64(bytes) : bytes);
    return json && json->IsMap();
  } catch (const std::exception&) {
    return false;
  }
}

class DamagedFilesJourney : public GameTest {
 protected:
  std::vector<std::string> Files() const {
    std::vector<std::string> names = dataFolder.Names();
    std::erase_if(names, [](const std::string& name) {
      return !IsEncoded(name) && name != "prefs.json" && name != "remote_config.json";
    });
    return names;
  }

  /// Whether the bytes are still in the folder, under the file's name or kept aside beside it.
  bool Holds(const std::string& name, const std::string& bytes) const {
    return std::ranges::any_of(dataFolder.Names(), [&](const std::string& found) {
      return found.starts_with(name) && dataFolder.Read(found) == bytes;
    });
  }
};

TEST_F(DamagedFilesJourney, TheGamePlaysOnAndKeepsEachFileThatItCouldNotRead) {
  SeedUser({{"stage", 6}, {"coin", 700}});
  SeedPrefs({{"bs_ticket", 1}});
  SeedRemoteConfig({{"BOSS_TUTORIAL_OPEN_STAGE", "5"}, {"AB_BOSS", "1"}});
  PlayLoaded([](Driver& game) { Playtest::Autoplay(game, {.stages = 2}); });
  const std::vector<std::string> files = Files();
  ASSERT_EQ(files.size(), 6);
  const TemporaryFolder before;
  before.CopyFrom(dataFolder);

  int unreadable = 0;
  for (int round = 0, rounds = Soaked(24); round < rounds && !HasFailure(); ++round) {
    dataFolder.Clear();
    dataFolder.CopyFrom(before);

    // One file in turn, and now and then another with it. A save is mangled inside its Base64 or outside it.
    Mangler mangler(round);
    std::mt19937 random(round);
    std::vector<std::pair<std::string, std::string>> mangled;
    for (size_t file = 0; file < files.size(); ++file) {
      if (file != round % files.size() && std::uniform_int_distribution<size_t>(0, files.size() * 2)(random) > 0)
        continue;
      const std::string& name = files[file];
      std::string bytes = dataFolder.Read(name);
      if (IsEncoded(name) && random() % 3 != 0) {
        bytes = Korvel::Util::EncodeToBase64(mangler.Mangle(Korvel::Util::DecodeFromBase64(bytes)));
      } else {
        bytes = mangler.Mangle(bytes);
      }
      dataFolder.Write(name, bytes);
      mangled.emplace_back(name, bytes);
    }

    std::string trace = fmt::format("round {}", round);
    for (const auto& [name, bytes] : mangled) trace += fmt::format("\n{} holds {}", name, bytes.substr(0, 400));
    SCOPED_TRACE(trace);
    if (rounds > 1000 && round % 100 == 0) std::printf("round %d of %d\n", round, rounds);  // The long form's pace.
    Play([this](Driver& game) {
      alarm(120);       // A hang fails the round.
      game.Monkey(15);  // Into the shop, the raids, the options: places that read files of their own.
      Playtest::Autoplay(game);
      // Only the readers may complain, of what they found.
      for (const std::string& line : TakeErrors()) {
        EXPECT_THAT(
            line, testing::AnyOf(testing::StartsWith("[FileSaveUtil - Load] "), testing::StartsWith("[Prefs.Load] ")));
      }
    });
    for (const auto& [name, bytes] : mangled) {
      const bool isReadable = IsReadable(name, bytes);
      unreadable += !isReadable;
      EXPECT_TRUE(isReadable || Holds(name, bytes)) << name << ": what could not be read is lost";
    }
  }
  EXPECT_GT(unreadable, 0);
}

}  // namespace
