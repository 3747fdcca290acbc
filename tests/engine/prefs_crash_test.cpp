#include <gtest/gtest.h>
#include <poll.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <random>
#include <sstream>
#include <thread>

#include "engine/prefs.h"
#include "support/prefs_crash_round.h"
#include "support/temp_folder.h"

namespace engine {
namespace {

// The crash writer running on a store, its stdout read through a pipe.
class CrashWriter {
 public:
  explicit CrashWriter(const std::string& store) {
    int pipeEnds[2];
    if (pipe(pipeEnds) != 0) throw std::runtime_error("cannot make a pipe");
    std::string program = PREFS_CRASH_WRITER;
    std::vector<char*> argv = {program.data(), const_cast<char*>(store.c_str()), nullptr};
    pid_ = fork();
    if (pid_ == 0) {
      dup2(pipeEnds[1], STDOUT_FILENO);
      close(pipeEnds[0]);
      close(pipeEnds[1]);
      execv(argv[0], argv.data());
      _exit(127);
    }
    close(pipeEnds[1]);
    output_ = pipeEnds[0];
  }
  CrashWriter(const CrashWriter&) = delete;
  CrashWriter& operator=(const CrashWriter&) = delete;
  ~CrashWriter() { close(output_); }

  // Waits until the writer has reported a save (or has ended); false after ten seconds without news.
  bool waitForReport() {
    pollfd ready = {output_, POLLIN, 0};
    return poll(&ready, 1, 10000) == 1 && readSome() >= 0;
  }

  // Kills the writer; returns the last round it reported as saved, or 0 when it reported none.
  int kill() {
    ::kill(pid_, SIGKILL);
    int status = 0;
    waitpid(pid_, &status, 0);
    EXPECT_TRUE(WIFSIGNALED(status)) << "the writer ended by itself with status " << WEXITSTATUS(status);
    while (readSome() > 0) {
    }
    // Each report is one write of a whole line, so the output holds no partial number.
    std::istringstream reports(text_);
    int last = 0;
    for (int round; reports >> round;) last = round;
    return last;
  }

 private:
  ssize_t readSome() {
    char buffer[4096];
    ssize_t count = read(output_, buffer, sizeof buffer);
    if (count > 0) text_.append(buffer, count);
    return count;
  }

  pid_t pid_;
  int output_;
  std::string text_;
};

TEST(PrefsCrashTest, KilledWriterLeavesEveryReportedSaveWhole) {
  TempFolder folder;
  std::string path = folder.file("prefs.sqlite");
  std::mt19937 random(20240611);
  std::uniform_int_distribution<int> lifeMicroseconds(0, 8000);
  int reported = 0;
  for (int run = 0; run < 200; ++run) {
    SCOPED_TRACE("run " + std::to_string(run));
    CrashWriter writer(path);
    // Half of the kills hit the start-up and the opening of the store, the others the saves.
    if (run % 2 == 1) {
      ASSERT_TRUE(writer.waitForReport()) << "the writer reports nothing";
    }
    std::this_thread::sleep_for(std::chrono::microseconds(lifeMicroseconds(random)));
    reported = std::max(reported, writer.kill());

    testing::internal::CaptureStderr();
    std::string error;
    std::unique_ptr<Prefs> prefs = openSqlitePrefs(path, error);
    ASSERT_EQ(testing::internal::GetCapturedStderr(), "");
    ASSERT_TRUE(prefs) << error;
    int round = prefs->GetInt("round");
    // The writer may have been killed between a save and its report.
    ASSERT_TRUE(round == reported || round == reported + 1) << round << " after report " << reported;
    ASSERT_EQ(roundMismatch(*prefs, round), "");
    reported = round;
  }
}

}  // namespace
}  // namespace engine
