// The local analytics service: activation, the event log in the data folder and its rotation.
#include "engine/analytics.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <nlohmann/json.hpp>

#include "engine/prefs.h"
#include "engine/services.h"
#include "engine/support/temp_folder.h"
#include "engine/world.h"

namespace fs = std::filesystem;
using nlohmann::json;

namespace {

constexpr const char* kKey = "3f6c2a1e-8b4d-4c7a-9e2f-5d1b0a7c6e84";

// Reads a log with one JSON record per line. A file that cannot be opened gives an empty list, and
// a line that is not complete JSON makes parse throw, which fails the test.
std::vector<json> records(const fs::path& file) {
  std::vector<json> lines;
  std::ifstream in(file);
  for (std::string line; std::getline(in, line);) lines.push_back(json::parse(line));
  return lines;
}

class AnalyticsTest : public testing::Test {
 protected:
  // Activation is state of the whole process, not of the fixture. Left active, it would turn the
  // next test's activation into a repeat that logs nothing.
  void TearDown() override { engine::Analytics::Deactivate(); }
  bool activate(const engine::AnalyticsOptions& options = {}) {
    // Cleared first, so that a message printed by a failed assertion belongs to this call.
    error.clear();
    return engine::Analytics::Activate(kKey, options, data.path().string(), error);
  }
  std::vector<json> log() const { return records(data.path() / engine::Analytics::kLogName); }
  std::vector<std::string> events() const {
    std::vector<std::string> names;
    for (auto& r : log()) names.push_back(r["event"]);
    return names;
  }

  TempFolder data;
  std::string error;
};

TEST(AnalyticsKey, MustBeHexadecimalInGroupsOfEightFourFourFourTwelve) {
  EXPECT_TRUE(engine::Analytics::isValidKey(kKey));
  // Capital and small hexadecimal digits are both accepted, even in one key.
  EXPECT_TRUE(engine::Analytics::isValidKey("ABCDEF01-2345-6789-abcd-ef0123456789"));
  // In order: empty, no hyphens, a digit short, a digit over, a letter outside a to f, a hyphen
  // one place late, and a leading space. The last two have the right total length of 36, so a
  // check of length alone would let them through.
  for (const char* bad : {"", "3f6c2a1e8b4d4c7a9e2f5d1b0a7c6e84", "3f6c2a1e-8b4d-4c7a-9e2f-5d1b0a7c6e8",
                          "3f6c2a1e-8b4d-4c7a-9e2f-5d1b0a7c6e845", "3f6c2a1e-8b4d-4c7a-9e2f-5d1b0a7c6e8g",
                          "3f6c2a1e-8b4d-4c7a-9e2f5-d1b0a7c6e84", " 3f6c2a1e-8b4d-4c7a-9e2f-5d1b0a7c6e8"})
    EXPECT_FALSE(engine::Analytics::isValidKey(bad)) << bad;
}

TEST_F(AnalyticsTest, TheFirstActivationIsAnInstallationAndLaterOnesAreStarts) {
  ASSERT_TRUE(activate()) << error;
  // Ends the first run. The second activation uses the same folder, and its record is added after
  // the first one.
  engine::Analytics::Deactivate();
  ASSERT_TRUE(activate()) << error;
  auto lines = log();
  ASSERT_EQ(lines.size(), 2u);
  EXPECT_EQ(lines[0]["event"], "activate");
  EXPECT_EQ(lines[0]["launch"], "install");
  EXPECT_EQ(lines[1]["launch"], "start");
  // The options that a call with empty braces gets, as written into the activation record.
  EXPECT_EQ(lines[0]["options"], (json{{"reportFirstActivationAsUpdate", false},
                                       {"logging", true},
                                       {"locationTracking", true},
                                       {"dataSending", true}}));
  EXPECT_TRUE(lines[0]["time"].is_string());
  std::ifstream raw(data.path() / engine::Analytics::kLogName);
  std::string all((std::istreambuf_iterator<char>(raw)), {});
  // Searches the raw text for the key's first group, so the key would be found in whichever field
  // it stood.
  EXPECT_EQ(all.find("3f6c2a1e"), std::string::npos) << "the key is never written down";
}

TEST_F(AnalyticsTest, AFirstActivationCanBeReportedAsAnUpdate) {
  ASSERT_TRUE(activate({true, false, false, false}));
  // With the first option set, the first record in a new folder says update where it would
  // otherwise say install.
  EXPECT_EQ(log().at(0)["launch"], "update");
}

TEST_F(AnalyticsTest, ActivationHappensOncePerRun) {
  ASSERT_TRUE(activate());
  // The repeated call reports success but adds no second record.
  ASSERT_TRUE(activate());
  EXPECT_EQ(events(), std::vector<std::string>{"activate"});
}

TEST_F(AnalyticsTest, WithoutAValidKeyOrAFolderNothingIsKept) {
  EXPECT_FALSE(engine::Analytics::Activate("not-a-key", {}, data.path().string(), error));
  EXPECT_NE(error.find("8-4-4-4-12"), std::string::npos) << error;
  EXPECT_FALSE(engine::Analytics::Activate(kKey, {}, "", error));
  std::ofstream(data.file("file")) << "a file, not a folder";
  // A path that names an existing file cannot hold a log, so activation fails with a message. The
  // folder test above it fails earlier, on an empty path.
  EXPECT_FALSE(engine::Analytics::Activate(kKey, {}, data.file("file"), error));
  EXPECT_NE(error.find("cannot write"), std::string::npos) << error;
  EXPECT_FALSE(engine::Analytics::active());
  // An event sent while the service is inactive is dropped and must not create the log.
  engine::Analytics::Event("Start_Obychenie");
  EXPECT_FALSE(fs::exists(data.path() / engine::Analytics::kLogName));
}

// Something other than a file under the log's name is never written to, and nothing waits for it.
TEST_F(AnalyticsTest, ALogThatIsNotAFileKeepsNothingAndHoldsNothingUp) {
  struct Case {
    const char* what;
    std::function<void(const fs::path&)> make;
  };
  const Case cases[] = {
      {"a FIFO", [](const fs::path& p) { mkfifo(p.c_str(), 0644); }},
      {"a link to a device", [](const fs::path& p) { fs::create_symlink("/dev/null", p); }},
      {"a folder", [](const fs::path& p) { fs::create_directory(p); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    fs::path log = data.path() / engine::Analytics::kLogName;
    // Clears the previous case's object so the next can take the same name. For the link,
    // remove_all deletes the link itself and leaves the device alone.
    fs::remove_all(log);
    c.make(log);
    // The result is not checked; what matters is that the calls return. Opening a FIFO for writing
    // normally blocks until somebody reads it, so a plain open here would hang the test.
    activate();
    engine::Analytics::Event("Start_Obychenie");
    engine::Analytics::Deactivate();
    // is_regular_file follows links, so this also fails if the link has been replaced by a real
    // log.
    EXPECT_FALSE(fs::is_regular_file(log));
  }
}

TEST_F(AnalyticsTest, ReportedEventsGoToTheLogOneJsonLineEach) {
  std::unique_ptr<engine::Prefs> store = engine::makeMemoryPrefs();
  engine::World world;
  // Sent too early and therefore dropped, which is why the log later holds only the activation and
  // the four names.
  engine::reportAnalytics(world, "before activation");
  ASSERT_TRUE(activate());
  // The second name holds a line break, which must be escaped in the log or it would split one
  // record over two lines. The last starts with 0xFF, a byte that never occurs in UTF-8.
  const std::vector<std::string> names = {"Start_Obychenie", "with \"quotes\"\nand a new line", "Буквы",
                                          "\xff broken"};
  for (auto& name : names) engine::reportAnalytics(world, name);
  auto got = events();
  ASSERT_EQ(got.size(), names.size() + 1);
  // Record 0 is the activation, so name i is at i + 1. The fourth name is compared separately
  // because it does not come back unchanged.
  for (size_t i = 0; i < 3; ++i) EXPECT_EQ(got[i + 1], names[i]);
  EXPECT_EQ(got[4], "\xef\xbf\xbd broken") << "a broken character becomes a replacement character";
}

TEST_F(AnalyticsTest, AFullLogIsMovedAsideAndAFreshOneBegun) {
  ASSERT_TRUE(activate());
  // A long name fills the log in fewer events.
  const std::string name(200, 'x');
  size_t written = 0;
  while (!fs::exists(data.path() / engine::Analytics::kOldLogName)) {
    engine::Analytics::Event(name);
    // Ends the loop with a failure if the log is never moved aside.
    ASSERT_LT(++written, 10000u);
  }
  auto old = records(data.path() / engine::Analytics::kOldLogName);
  EXPECT_LE(fs::file_size(data.path() / engine::Analytics::kOldLogName), engine::Analytics::kRotateBytes);
  // The extra one is the activation record. Old and new log together must hold it and every event
  // written so far.
  EXPECT_EQ(old.size() + log().size(), written + 1) << "no line is lost at the move";
  // These events add at least 600,000 bytes of names, and both files must still keep within the
  // limit.
  for (int i = 0; i < 3000; ++i) engine::Analytics::Event(name);
  EXPECT_LE(fs::file_size(data.path() / engine::Analytics::kLogName), engine::Analytics::kRotateBytes);
  EXPECT_LE(fs::file_size(data.path() / engine::Analytics::kOldLogName), engine::Analytics::kRotateBytes);
  auto names = fs::directory_iterator(data.path());
  EXPECT_EQ(std::distance(names, fs::directory_iterator()), 2) << "one older log is kept, no more";
}

TEST(GameAnalyticsFacade, TheFirstInstanceIsTheLiveOneAndASecondRemovesItsObject) {
  engine::World world;
  world.RegisterScene(0, [](engine::World& w) {
    auto& canvas = w.CreateObject("Canvas");
    for (const char* name : {"First", "Second"})
      w.CreateObject(name, &canvas).AddComponent<engine::GameAnalytics>();
  });
  world.LoadScene(0);
  world.step(0.01f);
  // Checked with an assertion because the next line goes through the pointer.
  ASSERT_TRUE(engine::GameAnalytics::gameAnalytics);
  EXPECT_EQ(engine::GameAnalytics::gameAnalytics->gameObject().name, "First");
  // The search covers inactive objects too, so hiding the second object would not be enough: it
  // has to be gone.
  EXPECT_EQ(world.FindIncludingInactive("Second"), nullptr);
}

}  // namespace
