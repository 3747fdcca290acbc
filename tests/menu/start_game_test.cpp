// The shorter onboarding: shown once, the child's picture, the interests, the two reviews, the ready plan.
#include <gtest/gtest.h>

#include "engine/prefs.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/world.h"
#include "menu/StartGame.h"
#include "menu/support/journal_prefs.h"

namespace {

// A picture known by its path alone.
std::shared_ptr<engine::Sprite> namedSprite(std::string path) {
  auto sprite = std::make_shared<engine::Sprite>();
  sprite->path = std::move(path);
  return sprite;
}

// The store lives as long as the test while launch replaces the world, so a second launch in one
// test plays the app's next start with the saved values still there.
class StartGameTest : public testing::Test {
 protected:
  // The preferences keep a pointer to this store, so the destructor takes it back before the store
  // goes; the next test must not write into a destroyed one.
  StartGameTest() { engine::PlayerPrefs::Use(&store); }
  ~StartGameTest() override { engine::PlayerPrefs::Use(nullptr); }

  // A scene with the onboarding panel and everything StartGame refers to; `copies` controllers on it.
  void launch(bool debugMode = false, int copies = 1) {
    world = std::make_unique<engine::World>();
    world->RegisterScene(0, [this, debugMode, copies](engine::World& w) {
      auto& canvas = w.CreateObject("Canvas");
      auto& pn = w.CreateObject("firstStartPn", &canvas);
      auto object = [&](const char* name, bool shown) -> engine::GameObject& {
        auto& o = w.CreateObject(name, &pn);
        o.SetActive(shown);
        return o;
      };
      auto buttonOn = [&](const char* name, bool shown) {
        return &object(name, shown).AddComponent<engine::Button>();
      };
      // ChooseCategory is handed the tick, while the colour it changes is that of the tick's
      // parent, so the tile needs the image and the tick as its child.
      auto& tile = object("Tile", true);
      tile.AddComponent<engine::Image>();
      object("Tick", false).SetParent(tile);
      for (int i = 0; i < copies; ++i) {
        auto& c = w.CreateObject("StartGame" + std::to_string(i), &canvas).AddComponent<StartGame>();
        c.DebugModeFirstStart = debugMode;
        c.firstStartPn = &pn;
        c.review = &object("review", true);
        c.review2 = &object("review2", false);
        c.loadingPn = &object("loadingPn", true);
        c.learningPlanDone = &object("learningPlanDone", false);
        c.babyImage = &object("babyImage", true).AddComponent<engine::Image>();
        c.boySprite = namedSprite("boy");
        c.girlSprite = namedSprite("girl");
        c.babyCategoryButton = buttonOn("babyCategoryButton", false);
        c.nextReview = buttonOn("nextReview", true);
        c.prevReview = buttonOn("prevReview", true);
        c.startLearning = buttonOn("startLearning", false);
        c.categoryColor = {1, 1, 1, 1};
        c.categorySelectedColor = {0, 1, 0, 1};
      }
      // Built hidden, so a visible panel in a test means the controller opened it.
      pn.SetActive(false);
    });
    world->LoadScene(0);
    run(0.01f);
  }
  void run(float seconds) {
    // Time moves in steps of 0.01 seconds: 2.9 gives 290 steps. Adding 0.5 before the cut to a
    // whole number keeps a float slightly under its value from losing a step, and at least one
    // step is made.
    for (int i = 0; i < std::max(1, static_cast<int>(seconds * 100 + 0.5f)); ++i) world->step(0.01f);
  }
  StartGame& game() const { return *StartGame::Instance; }
  bool shown(const char* name) const { return world->FindIncludingInactive(name)->activeSelf(); }
  engine::GameObject* find(const char* name) const { return world->FindIncludingInactive(name); }

  JournalPrefs store;
  std::unique_ptr<engine::World> world;
};

TEST_F(StartGameTest, ShowsOnceAndLeavesTheWriteForTheNextSave) {
  launch();
  EXPECT_TRUE(shown("firstStartPn"));
  EXPECT_EQ(store.GetInt("FirstStart"), 1);
  EXPECT_EQ(store.journal, std::vector<std::string>{"FirstStart=1"});
  launch();
  EXPECT_FALSE(shown("firstStartPn"));
  launch(true);
  EXPECT_TRUE(shown("firstStartPn")) << "the debug mode brings it back on every start";
}

TEST_F(StartGameTest, ASecondControllerRemovesItself) {
  launch(false, 2);
  run(0.01f);
  EXPECT_EQ(find("StartGame1"), nullptr);
  EXPECT_NE(find("StartGame0"), nullptr);
  EXPECT_EQ(StartGame::Instance->gameObject().name, "StartGame0");
}

TEST_F(StartGameTest, TheChildsPictureAndTheInterests) {
  launch();
  game().SetGender(true);
  EXPECT_EQ(game().babyImage->sprite, game().boySprite);
  game().SetGender(false);
  EXPECT_EQ(game().babyImage->sprite, game().girlSprite);

  game().ChooseCategory(find("Tick"));
  run(0.01f);
  EXPECT_TRUE(shown("babyCategoryButton"));
  EXPECT_EQ(find("Tile")->GetComponent<engine::Image>()->color, (engine::Color{0, 1, 0, 1}));
  // A second choice of the same tile takes the first back: the count returns to 0 and the button
  // to go on hides again.
  game().ChooseCategory(find("Tick"));
  run(0.01f);
  EXPECT_FALSE(shown("babyCategoryButton"));
  EXPECT_EQ(game()._catSelectIndex, 0);
}

TEST_F(StartGameTest, TheSecondReviewComesAfterThreeSecondsUnlessTheReviewsWereSwapped) {
  for (bool swapped : {false, true}) {
    // The store passes from the first round to the second, where the panel therefore stays shut;
    // the cards' own switches still tell what the timer does.
    launch();
    if (swapped) game().nextReview->onClick.Invoke();
    game().StartPlanPreparation();
    // 2.9 seconds lie just short of the three-second change and the further 0.2 just past it; two
    // more, 5.1 in all, bring the plan. When the reviews were swapped by hand, the timer must not
    // swap them back.
    run(2.9f);
    EXPECT_EQ(shown("review2"), swapped);
    run(0.2f);
    EXPECT_TRUE(shown("review2")) << "swapped " << swapped;
    EXPECT_FALSE(shown("review"));
    EXPECT_FALSE(shown("learningPlanDone"));
    run(2);
    EXPECT_TRUE(shown("learningPlanDone"));
    EXPECT_FALSE(shown("loadingPn"));
    EXPECT_TRUE(shown("startLearning"));
    game().startLearning->onClick.Invoke();
    EXPECT_FALSE(shown("firstStartPn")) << "its start button closes the onboarding";
  }
}

TEST_F(StartGameTest, BothReviewButtonsSwapTheCards) {
  launch();
  // With two cards, previous and next do the same thing: each shows the card that is hidden.
  game().prevReview->onClick.Invoke();
  EXPECT_TRUE(shown("review2"));
  EXPECT_FALSE(shown("review"));
  game().nextReview->onClick.Invoke();
  EXPECT_TRUE(shown("review"));
  EXPECT_FALSE(shown("review2"));
  EXPECT_TRUE(game()._reviewClicked);
}

}  // namespace
