/*
 * Starts the tests, and gives each its own process when more than one is selected. The listener
 * then runs this same program once per selected test, prints a summary and exits before any test
 * runs here. A child is given a single test, so its listener steps aside and gtest runs it as
 * usual.
 */
#include <cstdio>
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

bool PassesAlone(const std::string& test) {
  std::string program = "/proc/self/exe", filter = "--gtest_filter=" + test, brief = "--gtest_brief=1";
  char* arguments[] = {program.data(), filter.data(), brief.data(), nullptr};
  pid_t child = 0;
  int status = 0;
  // A status of zero means a normal exit with code 0. A crash or a failed start therefore counts
  // against this one test, and the others still run.
  return posix_spawn(&child, program.c_str(), nullptr, nullptr, arguments, environ) == 0 &&
         waitpid(child, &status, 0) == child && status == 0;
}

/// The game keeps state for the life of its process. So a run of several tests starts the program again for each, as
/// CTest does.
class OneProcessEach final : public testing::EmptyTestEventListener {
  void OnTestProgramStart(const testing::UnitTest& run) override {
    if (run.test_to_run_count() < 2) return;

    std::vector<std::string> failed;
    for (int s = 0; s < run.total_test_suite_count(); ++s) {
      const testing::TestSuite& suite = *run.GetTestSuite(s);
      for (int t = 0; t < suite.total_test_count(); ++t) {
        const testing::TestInfo& test = *suite.GetTestInfo(t);
        const std::string name = std::string(suite.name()) + '.' + test.name();
        if (test.should_run() && !PassesAlone(name)) failed.push_back(name);
      }
    }
    std::printf("\n%d tests, %zu failed\n", run.test_to_run_count(), failed.size());
    for (const std::string& name : failed) std::printf("[  FAILED  ] %s\n", name.c_str());
    // Returning would let gtest run the same tests again in this process.
    std::exit(failed.empty() ? EXIT_SUCCESS : EXIT_FAILURE);
  }
};

}  // namespace

int main(int argc, char** argv) {
  testing::InitGoogleMock(&argc, argv);
  // The listeners take ownership of the object.
  testing::UnitTest::GetInstance()->listeners().Append(new OneProcessEach);
  return RUN_ALL_TESTS();
}
