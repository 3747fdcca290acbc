// The driver's trace command on the real game and content: a finger along the first stroke of А on the
// tracing board counts it, a touch far from the stroke misses, and a trace with a lone number is refused.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <sstream>

#include "engine/support/temp_folder.h"
#include "scenario/support/child_process.h"
#include "scenario/support/driver_lines.h"

namespace {

using nlohmann::json;

// The stroke's points as the driver takes them: fractions of the board from its centre.
std::string firstStrokeOf(const std::string& letter) {
  std::ifstream in(BUKVA_CONTENT_DIR "/strokes.json");
  json strokes = json::parse(in);
  std::ostringstream points;
  for (const auto& p : strokes.at(letter).at(0))
    points << " " << p[0].get<double>() - 0.5 << " " << p[1].get<double>() - 0.5;
  return points.str();
}

std::vector<std::string> clipsBetween(const std::vector<json>& lines, size_t from, size_t to) {
  std::vector<std::string> clips;
  size_t reply = 0;
  for (const auto& line : lines) {
    if (line.contains("reply")) ++reply;
    if (reply >= from && reply < to && line.value("ev", "") == "sound") clips.push_back(line["clip"]);
  }
  return clips;
}

TEST(DriverOnTheTracingBoard, ATraceAlongAStrokeCountsItAndAFarTouchMissesIt) {
  TempFolder data;
  ProcessRun run = runProcess(
      BUKVA_BINARY,
      {"--headless", "--drive", "--data-dir", data.path().string(), "--content", BUKVA_CONTENT_DIR,
       "--skip-first-start", "--seed", "3"},
      "frames 2\n"
      "call MenuHandler.ReturnHome\n"
      "frames 3\n"
      "tap LevelBlock0\n"
      "tap pnGame/TraceLauncher/PlayGame\n"
      "advance 0.5\n"
      "trace TraceBoard" + firstStrokeOf("А") + "\n"
      "trace TraceBoard 0.45 0.45\n"
      "trace TraceBoard 0.1\n"
      "trace Nowhere 0 0\n");
  ASSERT_EQ(run.exitCode, 0) << run.errors;
  auto lines = parseLines(run.out);
  auto got = replies(lines);
  ASSERT_EQ(got.size(), 10u) << run.out;
  EXPECT_EQ(got[6], (json{{"reply", "trace"}, {"ok", true}}));
  auto counted = clipsBetween(lines, 6, 7);
  EXPECT_NE(std::find(counted.begin(), counted.end(), "Music/Sfx/star"), counted.end()) << run.out;
  auto missed = clipsBetween(lines, 7, 8);
  EXPECT_NE(std::find(missed.begin(), missed.end(), "Music/Sfx/wrong"), missed.end()) << run.out;
  EXPECT_EQ(got[8]["ok"], false);
  EXPECT_EQ(got[9]["ok"], false);
}

}  // namespace
