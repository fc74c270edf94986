/*
 * Runs game launches and save file work in forked children, and carries results back through
 * files. `InChildProcess` is the base: `Play` runs a driver script in it, while `WithDataFolder`
 * gives the seeding and reading helpers a bare host. These share `dataFolder`, so what one child
 * saves the next one finds. Prefs, remote config and events are handled as plain files, with no
 * child at all.
 */
#include "support/game/GameTest.h"

#include <csignal>
#include <cstring>
#include <fstream>
#include <sstream>

#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include "app/localize/Language.h"
#include "app/save/FileSaveUtil.h"
#include "app/save/User.h"
#include "battle/player/CharacterLooks.h"
#include "engine/core/Enum.h"
#include "engine/resources/Resources.h"

using namespace Engine;
using Korvel::Core::FileSaveUtil;

namespace {

constexpr std::string_view USER_SAVE = "UserData";
constexpr std::string_view RESULT = "result.json";

/// The languages of the options screen, as the shipped content lists them.
std::vector<Korvel::ELanguage> ShippedLanguages() {
  const std::string path = Resources::ShippedFolders().front() + "/FontManagerSettings.yaml";
  std::stringstream text;
  text << std::ifstream(path).rdbuf();
  const Node settings = Node::ParseYaml(text.str(), path);
  std::vector<Korvel::ELanguage> languages;
  for (const Node& info : settings["_supportedLanguageInfos"]) {
    languages.push_back(EnumFromName<Korvel::ELanguage>(info["Language"].Text()).value());
  }
  // An empty list would make the loop over languages pass without a single launch.
  if (languages.empty()) throw std::runtime_error(path + " lists no language");
  return languages;
}

constexpr glm::ivec2 WINDOW_SIZES[] = {{540, 960}, {540, 1200}, {768, 1024}};

// Counts the failures of the current test so far. A forked child starts with a copy of its
// parent's, which is why `InChildProcess` compares two counts.
int FailureCount() {
  const testing::TestResult& result = *testing::UnitTest::GetInstance()->current_test_info()->result();
  int count = 0;
  for (int part = 0; part < result.total_part_count(); ++part) count += result.GetTestPartResult(part).failed();
  return count;
}

Node ParseOrNull(std::string_view json) { return Node::ParseJson(json).value_or(Node()); }

}  // namespace

GameTest::GameTest() {
  options.dataFolder = dataFolder.Path();
  options.contentFolders = {_content.Path()};
}

Node GameTest::InChildProcess(const std::function<Node()>& work) {
  // Emptied first, so that a child that dies leaves no result, and not the one of the call before.
  _mailbox.Write(RESULT, "");
  // Output still buffered at the fork would be copied into the child and printed twice.
  std::fflush(nullptr);
  const pid_t child = fork();
  if (child == 0) {
    // The child is killed if its parent dies, so an aborted test leaves no game running.
    prctl(PR_SET_PDEATHSIG, SIGKILL);
    const int earlierFailures = FailureCount();
    try {
      _mailbox.Write(RESULT, work().ToJson());
    } catch (const std::exception& error) {
      // If `work` throws, nothing is written and the result stays empty. The exception must end
      // here, or it would unwind into the child's copy of the test.
      ADD_FAILURE() << error.what();
    }
    // `std::exit` skips the destructors of the fixture. So error lines must be turned into
    // failures here, before the count, and the folders that the parent still uses are not removed
    // by the child.
    _errors.FailOnAny();
    // With two failures before the fork and still two now, the child succeeds; a third makes it
    // fail.
    std::exit(FailureCount() == earlierFailures ? EXIT_SUCCESS : EXIT_FAILURE);
  }

  int status = 0;
  if (child < 0 || waitpid(child, &status, 0) != child) {
    ADD_FAILURE() << "cannot run the game: " << std::strerror(errno);
  } else if (status != 0) {
    // The child shares the parent's output, so its own messages have been printed already. Only
    // death by a signal needs a name here.
    ADD_FAILURE() << "the game's process failed: " << (WIFSIGNALED(status) ? strsignal(WTERMSIG(status)) : "see above");
  }
  return ParseOrNull(_mailbox.Read(RESULT));
}

Node GameTest::WithDataFolder(const std::function<Node()>& work) {
  return InChildProcess([&] {
    const HeadlessHost host(options);
    return work();
  });
}

Node GameTest::Play(const std::function<void(Driver&)>& script) {
  const Node state = InChildProcess([&] {
    Driver game(options);
    script(game);
    return game.State();
  });
  // The next launch starts where this one ended: after 90 seconds of play, `now` is 90 seconds
  // later. A state without a time leaves it as it was.
  options.now = options.now.AddSeconds(state["time"].ToNumber().value_or(0));
  return state;
}

Node GameTest::PlayLoaded(const std::function<void(Driver&)>& script) {
  return Play([&script](Driver& game) {
    game.Until("loaded", "true");
    script(game);
  });
}

void GameTest::PlayInEveryLanguageAndSize(const std::function<void(Driver&)>& script) {
  // Without a readable prefs file this starts from an empty map. Only the language changes from
  // launch to launch; the other prefs are kept.
  Node prefs = ReadPrefs().IsMap() ? ReadPrefs() : Node::Map();
  for (const glm::ivec2 size : WINDOW_SIZES) {
    for (const Korvel::ELanguage language : ShippedLanguages()) {
      // The child inherits this trace, so its failure messages name the language and size too.
      SCOPED_TRACE(fmt::format("{} at {}x{}", EnumName(language), size.x, size.y));
      const TemporaryFolder copy;
      copy.CopyFrom(dataFolder);
      prefs.Set("sa_l", static_cast<int>(language));
      copy.Write("prefs.json", prefs.ToJson());

      // A copy of the options, so each launch begins at the same `now` and the test's own options
      // stay unchanged.
      Playtest::Options launch = options;
      launch.dataFolder = copy.Path();
      launch.windowSize = size;
      InChildProcess([&] {
        Driver game(launch);
        script(game);
        return Node();
      });
      if (HasFailure()) return;
    }
  }
}

int GameTest::Soaked(int count) {
  const char* factor = std::getenv("QUORBIT_SOAK");
  // With QUORBIT_SOAK at 20, a count of 50 becomes 1000. A value that is zero, negative or no
  // number counts as 1.
  return factor ? count * std::max(std::atoi(factor), 1) : count;
}

void GameTest::Hammer(Driver& game, std::string_view button) {
  game.Until("widget", button);
  // The place is looked up once. Later taps land there even if the button has gone, and hit
  // whatever has taken its place.
  const Vec2 place = Playtest::FindWidget(button).value().Center();
  for (int tap = 0; tap < 4; ++tap) game.TapAt(place);
}

std::string GameTest::TextOf(std::string_view label) {
  const auto widget = Playtest::FindWidget(label);
  // Tells a label that is not on view from one whose text is empty.
  return widget ? widget->text : "(not visible)";
}

std::vector<std::string> GameTest::ModelsUnder(const Object& holder) {
  std::vector<std::string> names;
  for (const auto* model : holder.GetAllInChildren<Quorbit::Common::ShopModel>())
    names.push_back(model->Owner().Name());
  return names;
}

void GameTest::SeedUser(const Members& fields) {
  WithDataFolder([&] {
    // Done before the load, so that a new player has a record to change too.
    Korvel::Core::User::Init();
    Node record = FileSaveUtil::LoadJson(USER_SAVE);
    for (const auto& [key, value] : fields) {
      // Catches a misspelled field, which would otherwise be added to the record without a word.
      EXPECT_TRUE(record.Find(key)) << "the record has no field " << key;
      record.Set(key, value);
    }
    return FileSaveUtil::SaveJson(USER_SAVE, record);
  });
}

void GameTest::SeedSave(std::string_view name, const Node& object) {
  WithDataFolder([&] { return FileSaveUtil::SaveJson(name, object); });
}

Node GameTest::ReadSave(std::string_view name) {
  return WithDataFolder([&] { return FileSaveUtil::LoadJson(name); });
}

std::vector<Node> GameTest::ReadEvents() const {
  std::vector<Node> events;
  std::istringstream lines(dataFolder.Read("events.jsonl"));
  // A line that does not parse becomes a null node, so the result has one entry for each line.
  for (std::string line; std::getline(lines, line);) events.push_back(ParseOrNull(line));
  return events;
}

Node GameTest::ReadJson(std::string_view file) const { return ParseOrNull(dataFolder.Read(file)); }

void GameTest::Merge(std::string_view file, const Members& values) {
  Node document = ReadJson(file);
  // A file that is missing or holds no map is started afresh. Otherwise, keys that are not in
  // `values` keep what they had.
  if (!document.IsMap()) document = Node::Map();
  for (const auto& [key, value] : values) document.Set(key, value);
  dataFolder.Write(file, document.ToJson());
}
