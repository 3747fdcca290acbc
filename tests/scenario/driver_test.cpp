/*
 * Starts the game binary as a separate process, feeds it commands on standard input and checks the
 * JSON lines it prints, its error text and its exit code. A test either hands over a whole script
 * and reads the output after the process has ended, or holds a live child and trades lines with
 * it. Output mixes replies, which carry a "reply" field, with events, so tests filter before they
 * index. State passes from one run to the next only through the data folder, and tests of
 * persistence start the game again on the same one.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "engine/support/temp_folder.h"
#include "scenario/support/child_process.h"
#include "scenario/support/driver_lines.h"

namespace {

using nlohmann::json;

const std::string kFixtureContent = std::string(BUKVA_FIXTURES) + "/content";

// Returned by value, so a test can append an option of its own, as two do with --skip-first-start.
// The seed is the same in every run.
std::vector<std::string> driveArguments(const TempFolder& data) {
  return {"--headless", "--drive",       "--data-dir", data.path().string(),
          "--content",  kFixtureContent, "--seed",     "7"};
}

ProcessRun drive(const TempFolder& data, const std::string& script) {
  return runProcess(BUKVA_BINARY, driveArguments(data), script);
}

// The next line the driver writes, or null when none comes within ten seconds.
json nextLine(ChildProcess& child) {
  // A line that is not JSON makes parse throw, which fails the test; null stands only for silence
  // or the end of the output.
  std::optional<std::string> line = child.readLine(10000);
  return line ? json::parse(*line) : json();
}

// Skips events until a reply comes. Null has to end the loop too, or a silent child would keep it
// waiting forever. Indexing the returned null by key gives null again, so a caller's comparison
// fails without throwing.
json nextReplyLine(ChildProcess& child) {
  for (json line = nextLine(child);; line = nextLine(child))
    if (line.is_null() || line.contains("reply")) return line;
}

TEST(Driver, AnswersEveryCommandOnceAndStopsAtQuit) {
  TempFolder data;
  ProcessRun run = drive(data,
                         "frames 2\n"
                         "\n"
                         "  \t \r\n"
                         "dance\n"
                         "text NoSuchObject\n"
                         "tap NoSuchObject/Child\n"
                         "active NoSuchObject\n"
                         "advance -1\n"
                         "frames 1 2\n"
                         "release\n"
                         "call NoDot\n"
                         "prefs-set key \"unterminated\n"
                         "prefs-keys\n"
                         "quit\n"
                         "frames 1\n");
  // Refused commands do not change the exit code: the session goes on after them and still ends
  // with 0.
  ASSERT_EQ(run.exitCode, 0) << run.errors;
  struct Expected {
    const char* reply;
    bool ok;
  };
  std::vector<Expected> expected{{"frames", true},     {"", false},          {"", false},     {"dance", false},     {"text", false},
                                 {"tap", false},       {"active", false},    {"advance", false},
                                 {"frames", false},    {"release", false},   {"call", false},
                                 {"prefs-set", false}, {"prefs-keys", true}, {"quit", true}};
  std::vector<json> got = replies(parseLines(run.out));
  // Must stop the test on a mismatch, since the loop below indexes `expected` by positions in
  // `got`. The command after quit has no entry, so a reply to it would show up here.
  ASSERT_EQ(got.size(), expected.size()) << run.out;
  for (size_t i = 0; i < got.size(); ++i) {
    EXPECT_EQ(got[i]["reply"], expected[i].reply) << got[i];
    EXPECT_EQ(got[i]["ok"], expected[i].ok) << got[i];
    // An error text comes with a refusal and never with a success.
    EXPECT_EQ(got[i].contains("error"), !expected[i].ok) << got[i];
  }
}

// Needs a live child: a driver that held its output back until its input closed would pass with a
// script given at once, but here the read would time out.
TEST(Driver, AnswersEachLineBeforeTheNextOneIsSent) {
  TempFolder data;
  ChildProcess child(BUKVA_BINARY, driveArguments(data));
  // The opening scene is announced before any command is sent. Whole objects are compared, so an
  // extra field fails as well.
  EXPECT_EQ(nextLine(child), (json{{"ev", "scene"}, {"index", 0}, {"t", 0.0}}));
  const std::pair<const char*, const char*> exchanges[] = {
      {"frames 1\n", "frames"}, {"prefs-keys\n", "prefs-keys"}, {"quit\n", "quit"}};
  for (auto [command, word] : exchanges) {
    child.send(command);
    EXPECT_EQ(nextReplyLine(child)["reply"], word) << command;
  }
  EXPECT_EQ(child.finish().exitCode, 0);
}

TEST(Driver, StoredValuesSurviveAKilledRun) {
  TempFolder data;
  {
    // Leaving this block destroys the child without quit or finish(), which kills it.
    ChildProcess first(BUKVA_BINARY, driveArguments(data));
    first.send(
        "prefs-set \"Имя ребёнка\" \"Маша и медведь\"\n"
        "prefs-set Звёзды 7\n"
        "prefs-set Громкость 0.6\n"
        "prefs-set Звёзды 8\n");
    // Waiting for all four replies puts the kill after the writes were answered, so an answered
    // write must already be stored.
    for (int i = 0; i < 4; ++i) ASSERT_EQ(nextReplyLine(first)["ok"], true);
  }
  ProcessRun second = drive(data,
                            "prefs \"Имя ребёнка\"\n"
                            "prefs Звёзды\n"
                            "prefs Громкость\n"
                            "prefs Пусто\n"
                            "prefs-keys\n");
  ASSERT_EQ(second.exitCode, 0) << second.errors;
  std::vector<json> got = replies(parseLines(second.out));
  ASSERT_EQ(got.size(), 5u) << second.out;
  EXPECT_EQ(got[0]["value"], "Маша и медведь");
  // The later of the two writes, 7 and then 8, wins.
  EXPECT_EQ(got[1]["value"], 8);
  // Compared as a double: a float 0.6 widened on output would read about 0.60000002 and fail.
  EXPECT_EQ(got[2]["value"], 0.6);
  EXPECT_TRUE(got[3]["value"].is_null()) << got[3];
  // The menu writes keys of its own at start; the three set above must be among them.
  for (const char* key : {"Громкость", "Звёзды", "Имя ребёнка"})
    EXPECT_NE(std::find(got[4]["keys"].begin(), got[4]["keys"].end(), key), got[4]["keys"].end()) << key;
}

// Each message must name the argument at fault, and nothing may reach standard output, not even
// the opening scene event.
TEST(Driver, BadCommandLineExitsWithAMessage) {
  TempFolder data;
  const std::string dir = data.path().string();
  struct Case {
    std::vector<std::string> arguments;
    const char* mentions;
  };
  const Case cases[] = {
      {{"--drive", "--content", kFixtureContent}, "--headless"},
      {{"--headless", "--drive", "--seed", "seven", "--content", kFixtureContent}, "seven"},
      {{"--headless", "--drive", "--data-dir"}, "--data-dir"},
      {{"--headless", "--drive", "--frobnicate"}, "--frobnicate"},
      {{"--headless", "--drive", "--data-dir", dir, "--content", dir + "/nowhere"}, "nowhere"},
  };
  for (const Case& c : cases) {
    // The quit lets a run that wrongly accepts its arguments end by itself and fail on the exit
    // code.
    ProcessRun run = runProcess(BUKVA_BINARY, c.arguments, "quit\n");
    EXPECT_NE(run.exitCode, 0) << c.mentions;
    EXPECT_NE(run.errors.find(c.mentions), std::string::npos) << run.errors;
    EXPECT_EQ(run.out, "") << c.mentions;
  }
}

TEST(DriverOnTheAlphabet, TappingALetterSpeaksIt) {
  TempFolder data;
  std::vector<std::string> arguments = driveArguments(data);
  arguments.push_back("--skip-first-start");
  ProcessRun run = runProcess(BUKVA_BINARY, arguments,
                         "call gamemanager.StartGame\n"
                         "advance 0.5\n"
                         "tap Level0\n");
  ASSERT_EQ(run.exitCode, 0) << run.errors;
  std::vector<json> got = replies(parseLines(run.out));
  ASSERT_EQ(got.size(), 3u) << run.out;
  // The object the tap reached, so a panel lying over the letter would fail here.
  EXPECT_EQ(got[2]["hit"], "Level0") << got[2];
  // Other sounds may play in the same run, so the letter's clip is searched for, not expected at a
  // fixed place.
  std::vector<json> sounds = events(parseLines(run.out), "sound");
  auto letter = std::find_if(sounds.begin(), sounds.end(), [](const json& s) { return s["clip"] == "Music/А"; });
  ASSERT_NE(letter, sounds.end()) << run.out;
  EXPECT_EQ((*letter)["how"], "play");
  EXPECT_EQ((*letter)["source"], "audio_src");
}

// A fresh data folder meets the first start until it is finished (a run that ends in the middle of it
// brings it back); the game's events stay in a log in that folder.
TEST(DriverOnTheFirstStart, AFreshFolderShowsItUntilItIsFinishedAndTheEventsStayInTheDataFolder) {
  TempFolder data, skipped;
  const std::string script =
      "frames 1\nactive FirstStartPanel\nactive _screenSaver\ncall gamemanager.StartScreen2\n";
  struct Run {
    const TempFolder& folder;
    bool skip;
    bool onboarding, splash;
    const char* more;
  };
  // The order matters, as three runs share `data`. The first leaves the onboarding unfinished, so
  // the third meets it again and finishes it with its extra call; the fourth no longer sees it but
  // still gets the splash. The run in `skipped` sees neither.
  for (const Run& r : {Run{data, false, true, true, ""}, Run{skipped, true, false, false, ""},
                       Run{data, false, true, true, "call FirstStart.UnSubscribe\n"},
                       Run{data, false, false, true, ""}}) {
    std::vector<std::string> arguments = driveArguments(r.folder);
    if (r.skip) arguments.push_back("--skip-first-start");
    ProcessRun run = runProcess(BUKVA_BINARY, arguments, script + r.more);
    ASSERT_EQ(run.exitCode, 0) << run.errors;
    std::vector<json> got = replies(parseLines(run.out));
    // Four replies to the common script, and a fifth when the run has an extra command.
    ASSERT_EQ(got.size(), 4u + (*r.more != 0)) << run.out;
    EXPECT_EQ(got[1]["active"], r.onboarding) << run.out;
    EXPECT_EQ(got[2]["active"], r.splash) << run.out;
  }
  std::vector<std::string> kept;
  std::ifstream log(data.path() / "analytics.jsonl");
  for (std::string line; std::getline(log, line);) {
    json record = json::parse(line);
    // An event without a launch field keeps the trailing space, as in "Start_Obychenie ".
    kept.push_back(record["event"].get<std::string>() + " " + record.value("launch", ""));
  }
  // The log grows across the three runs in `data`: one install, then two starts. The onboarding
  // was shown twice but logged once, and the run in `skipped` adds nothing here.
  EXPECT_EQ(kept, (std::vector<std::string>{"activate install", "Start_Obychenie ", "activate start",
                                             "activate start"}))
      << "the marker is reported once";
}

}  // namespace
