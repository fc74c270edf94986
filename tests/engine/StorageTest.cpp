/*
 * Checks what the data folder holds after writes fail, stall or are killed, and how preferences
 * pass through it. Preferences change in memory, later frames write them out, and a restart reads
 * them back. The faults come from the operating system itself: size limits, signals, a pipe and a
 * second process.
 */
#include <csignal>
#include <filesystem>
#include <fstream>

#include <gmock/gmock.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>

#include "engine/core/Node.h"
#include "engine/storage/Files.h"
#include "engine/storage/Prefs.h"
#include "support/EngineTest.h"

using namespace Engine;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::ThrowsMessage;

namespace {

/// While it lives, no file can grow beyond a few bytes.
class FullDisk {
 public:
  // Ignored, SIGXFSZ no longer ends the process and the write fails with an error instead; hence
  // it is silenced before the limit falls and restored after it rises.
  FullDisk() : _handler(std::signal(SIGXFSZ, SIG_IGN)) {
    getrlimit(RLIMIT_FSIZE, &_limit);
    // Only the soft limit drops, since a lowered hard limit could not be raised again without
    // privileges.
    const rlimit tiny{4, _limit.rlim_max};
    setrlimit(RLIMIT_FSIZE, &tiny);
  }
  ~FullDisk() {
    setrlimit(RLIMIT_FSIZE, &_limit);
    std::signal(SIGXFSZ, _handler);
  }

 private:
  sighandler_t _handler;
  rlimit _limit;
};

class StorageTest : public EngineTest {
 protected:
  // Reads the file and not Prefs, which also shows values still waiting in memory.
  std::optional<int> OnDisk(std::string_view key) const {
    return Node::ParseJson(dataFolder.Read("prefs.json")).value_or(Node())[key].ToInt();
  }
};

TEST_F(StorageTest, AFailedWriteLeavesTheOldFileAndNoLitter) {
  Files::Write("save", "old");
  {
    const FullDisk fullDisk;
    EXPECT_THROW(Files::Write("save", "something longer"), Files::Error);
  }
  EXPECT_EQ(Files::Read("save"), "old");

  // A folder with content cannot be replaced by a file. The count of 2 is "save" and "blocked"; a
  // leftover draft would add a third.
  dataFolder.Write("blocked/inside", "");
  EXPECT_THROW(Files::Write("blocked", "new"), Files::Error);
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dataFolder.Path()), {}), 2);
}

TEST_F(StorageTest, AKilledWriterLeavesAWholeFile) {
  const std::string versions[] = {std::string(200'000, 'a'), std::string(300'000, 'b')};
  Files::Write("save", versions[0]);
  for (int round = 0; round < 20; ++round) {
    const pid_t writer = fork();
    ASSERT_GE(writer, 0);
    // Only the child sees writer 0 and writes until killed; the parent skips the loop.
    for (size_t i = 0; writer == 0; ++i) Files::Write("save", versions[i % 2]);
    // Kill times run from 0 to 6.65 ms, to hit different moments of a write.
    usleep(round * 350);
    kill(writer, SIGKILL);
    waitpid(writer, nullptr, 0);
    const auto found = Files::Read("save");
    ASSERT_TRUE(found == versions[0] || found == versions[1]) << "round " << round;
  }
}

TEST_F(StorageTest, NamesStayInsideTheFolder) {
  using namespace std::string_view_literals;
  // The sv suffix keeps the zero byte; a C string would end after "a", a valid name.
  for (const std::string_view name : {""sv, ".."sv, "../outside"sv, "/tmp/outside"sv, "a\0b"sv}) {
    EXPECT_THROW(Files::Write(name, "x"), Files::Error) << name;
    EXPECT_FALSE(Files::Exists(name)) << name;
  }
  EXPECT_EQ(Files::Read("missing"), std::nullopt);
}

TEST_F(StorageTest, OneProcessOwnsADataFolder) {
  // The block runs in a child process; _Exit hands a failed expectation over as exit code 1.
  EXPECT_EXIT(
      {
        Files::Close();  // The child's copy of the lock; the parent keeps it.
        EXPECT_THAT([&] { Files::Open(dataFolder.Path()); }, ThrowsMessage<Files::Error>(HasSubstr("in use")));
        std::_Exit(HasFailure());
      },
      testing::ExitedWithCode(0), "");

  host.reset();
  dataFolder.Write("file", "");
  EXPECT_THAT([&] { Files::Open(dataFolder.PathOf("file/data")); },
              ThrowsMessage<Files::Error>(HasSubstr("file/data")));
}

TEST_F(StorageTest, PreferencesSurviveARestartAndKeepTheirKinds) {
  Prefs::SetInt("int", INT_MIN);
  Prefs::SetFloat("float", 119.983f);
  Prefs::SetFloat("nan", NAN);
  Prefs::SetString("text", "12 \"等级\"\n");
  Prefs::SetInt("gone", 1);
  Prefs::Delete("gone");
  Restart();

  EXPECT_EQ(Prefs::GetInt("int"), INT_MIN);
  EXPECT_EQ(Prefs::GetFloat("float"), 119.983f);
  // The default of 1 is not returned: a stored NaN counts as present and reads as 0.
  EXPECT_EQ(Prefs::GetFloat("nan", 1), 0);
  EXPECT_EQ(Prefs::GetString("text"), "12 \"等级\"\n");
  // Kinds are not converted: even a text that begins with 12 yields the default.
  EXPECT_EQ(Prefs::GetInt("text", 7), 7);
  EXPECT_EQ(Prefs::GetString("int", "none"), "none");
  EXPECT_FALSE(Prefs::Has("gone"));
}

TEST_F(StorageTest, PreferencesReachTheDiskSoonButNotEveryFrame) {
  const int writesBefore = Files::WriteCount();
  for (int frame = 0; frame < 60; ++frame) {
    Prefs::SetInt("frame", frame);
    RunFrames();
  }
  EXPECT_EQ(Files::WriteCount() - writesBefore, 1);

  Prefs::SetInt("withSave", 1);
  Files::Write("save", "x");
  RunFrames();
  EXPECT_EQ(OnDisk("withSave"), 1);

  Prefs::SetInt("atPause", 1);
  host->StayInBackground(1);
  EXPECT_EQ(OnDisk("atPause"), 1);
}

TEST_F(StorageTest, ATimedSaveDoesNotHoldUpTheFrame) {
  // A pipe in the draft's place stands for a disk that takes its time: the write cannot go on until it is read.
  ASSERT_EQ(mkfifo(dataFolder.PathOf("prefs.json.new").c_str(), 0600), 0);
  Prefs::SetInt("coins", 5);
  for (int frame = 0; frame < 2 * framesPerSecond; ++frame) host->Step(1.0 / framesPerSecond);
  EXPECT_FALSE(Files::IsWriteSoonOver());

  // Opening the pipe for reading releases the blocked writer, and ignore drains it to its end.
  std::ifstream(dataFolder.PathOf("prefs.json.new")).ignore(INT_MAX);
  RunFrames(2);
  EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("prefs.json.new")));  // A pipe cannot be synced.
  RunSeconds(1);
  EXPECT_EQ(OnDisk("coins"), 5);
}

TEST_F(StorageTest, PreferencesOutlastAFullDiskWithOneErrorLine) {
  Prefs::SetInt("coins", 5);
  {
    // The failure lasts for three seconds of frames yet is logged once; the value stays pending
    // and is written without another SetInt.
    const FullDisk fullDisk;
    RunSeconds(3);
  }
  EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("prefs.json")));
  RunSeconds(1);
  EXPECT_EQ(OnDisk("coins"), 5);
}

TEST_F(StorageTest, EachDamagedPreferenceFileIsKeptAside) {
  // Cut-off text, a top level that is no object, and a value of unusable kind; each file gets the
  // next free name.
  const std::pair<std::string, std::string> cases[] = {
      {"prefs.json.damaged", R"({"cut": )"},
      {"prefs.json.damaged.2", "[1]"},
      {"prefs.json.damaged.3", R"({"good": 1e300, "bad": {}})"},
  };
  for (const auto& [aside, text] : cases) {
    dataFolder.Write("prefs.json", text);
    Restart();
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("prefs.json")));
    EXPECT_EQ(dataFolder.Read(aside), text);
  }
  // One bad entry does not cost the good one, which outlives another restart; 1e300 is clamped to
  // INT_MAX.
  Restart();
  EXPECT_EQ(Prefs::GetInt("good"), INT_MAX);
}

}  // namespace
