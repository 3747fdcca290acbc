// The driver's scratch commands: a stroke across a card, rubbing it down to a part of its height, and its
// erased share.
#include <gtest/gtest.h>

#include <sstream>

#include "engine/prefs.h"
#include "engine/ui/image.h"
#include "engine/ui/scratch_card.h"
#include "engine/world.h"
#include "platform/headless/driver.h"
#include "scenario/support/driver_lines.h"

namespace {

using nlohmann::json;

// A 600 x 600 card, whole-square cover, completing at half; and a plain panel beside it.
void buildCard(engine::World& w) {
  auto& canvas = w.CreateObject("Canvas");
  canvas.rect.size = {1920, 1080};
  auto& card = w.CreateObject("Card", &canvas);
  card.rect.size = {600, 600};
  card.AddComponent<engine::Image>();
  auto& scratch = card.AddComponent<engine::ScratchCard>();
  scratch.resolution = 120;
  scratch.completionThreshold = [] { return std::optional<float>(0.5f); };
  auto& plain = w.CreateObject("Plain", &canvas);
  plain.rect.localPosition = {800, 0, 0};
  plain.AddComponent<engine::Image>();
}

TEST(DriverScratch, StrokesAndRubbingErasePartsOfTheCardAndTheShareSaysHowMuch) {
  auto store = engine::makeMemoryPrefs();
  engine::PlayerPrefs::Use(store.get());
  engine::World world{{std::string(BUKVA_FIXTURES) + "/content", 1}};
  world.RegisterScene(0, buildCard);
  std::istringstream in(
      "share Card\n"
      "stroke Card -0.5 0 0.5 0\n"
      "scratch Card 0.5\n"
      "scratch Card\n"
      "share Plain\n"
      "stroke Card 0 0 0.2\n"
      "scratch Card 2\n");
  std::ostringstream out;
  ASSERT_EQ(headless::runDriver(world, in, out), 0);
  engine::PlayerPrefs::Use(nullptr);
  auto got = replies(parseLines(out.str()));
  ASSERT_EQ(got.size(), 7u) << out.str();
  EXPECT_EQ(got[0],
            (json{{"reply", "share"}, {"ok", true}, {"share", 0.0}, {"completed", false}, {"full", false}}));
  // A band of the brush's width (90 of 600) across the whole card.
  EXPECT_NEAR(got[1]["share"].get<double>(), 90.0 / 600, 0.02) << got[1];
  EXPECT_EQ(got[1]["completed"], false);
  EXPECT_GT(got[2]["share"].get<double>(), 0.5) << got[2];
  EXPECT_LT(got[2]["share"].get<double>(), 0.6) << got[2];
  EXPECT_EQ(got[2]["completed"], true);
  EXPECT_EQ(got[3]["share"], 1.0);
  EXPECT_EQ(got[3]["full"], true);
  for (size_t i = 4; i < 7; ++i) EXPECT_EQ(got[i]["ok"], false) << got[i];
}

}  // namespace
