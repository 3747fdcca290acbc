// The background chooser: a new picture on every press, never the one before.
#include <gtest/gtest.h>

#include "engine/input.h"
#include "engine/prefs.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/world.h"
#include "util/ChangeBackGround.h"

namespace {

class ChangeBackGroundTest : public testing::Test {
 protected:
  // Two images show the background; one change button and one close button (which also hides its panel).
  void build(int backgrounds) {
    auto& canvas = world.CreateObject("Canvas");
    chooser = &canvas.AddComponent<ChangeBackGround>();
    for (const char* name : {"Back1", "Back2"})
      chooser->MainMenuImage.emplace_back(&world.CreateObject(name, &canvas).AddComponent<engine::Image>());
    for (int i = 0; i < backgrounds; ++i) {
      auto sprite = std::make_shared<engine::Sprite>();
      sprite->path = "bg" + std::to_string(i);
      chooser->Backgrounds.push_back(std::move(sprite));
    }
    change = &world.CreateObject("Change", &canvas).AddComponent<engine::Button>();
    close = &world.CreateObject("Close", &canvas).AddComponent<engine::Button>();
    close->onClick.AddListener([this] { ++closes; });
    chooser->ChangeButtons.emplace_back(change);
    chooser->CloseButtons.emplace_back(close);
    // The step runs once the lists and buttons are complete and before any press.
    world.step(0.01f);
  }
  // The index of the picture both images show, or -1 when they differ or show none.
  int shown() const {
    // Sprites are compared by pointer, not by path, so both images must hold the very same object
    // from `Backgrounds`.
    auto first = chooser->MainMenuImage[0]->sprite, second = chooser->MainMenuImage[1]->sprite;
    if (!first || first != second) return -1;
    for (size_t i = 0; i < chooser->Backgrounds.size(); ++i)
      if (chooser->Backgrounds[i] == first) return static_cast<int>(i);
    return -1;
  }

  // Declared before the world, so it is destroyed after it.
  std::unique_ptr<engine::Prefs> store = engine::makeMemoryPrefs();
  engine::World world{{BUKVA_FIXTURES "/content", 3}};
  ChangeBackGround* chooser = nullptr;
  engine::Button* change = nullptr;
  engine::Button* close = nullptr;
  int closes = 0;
};

TEST_F(ChangeBackGroundTest, NoTwoPressesInARowShowTheSamePicture) {
  for (int count : {2, 3, 5}) {
    // Each round builds another canvas in the same world and points the fixture's members at the
    // new chooser and buttons.
    build(count);
    int last = -1;
    // Even presses use the change button and odd ones the close button, so both must choose a new
    // picture and share the memory of the last one. 200 presses make 100 closes.
    for (int press = 0; press < 200; ++press) {
      (press % 2 ? close : change)->onClick.Invoke();
      int now = shown();
      ASSERT_GE(now, 0) << count << " backgrounds, press " << press;
      ASSERT_NE(now, last) << count << " backgrounds, press " << press;
      if (count == 2 && last >= 0) {
        // With two pictures only the other one is left: after 0 comes 1, after 1 comes 0.
        EXPECT_EQ(now, 1 - last);
      }
      last = now;
      // The memory holds just the latest index and does not grow with the presses.
      EXPECT_EQ(chooser->ThePicturesThatWere, std::vector<int>{now});
    }
    EXPECT_EQ(closes, 100) << "the close button still does its own work";
    closes = 0;
  }
}

TEST_F(ChangeBackGroundTest, WithOneBackgroundItShowsThatOneAndWithNoneNothing) {
  build(1);
  // With a single picture the rule against repeats has to give way: both presses show index 0.
  change->onClick.Invoke();
  close->onClick.Invoke();
  EXPECT_EQ(shown(), 0);
  build(0);
  change->onClick.Invoke();
  EXPECT_EQ(chooser->MainMenuImage[0]->sprite, nullptr);
  // With nothing to choose from, a press must neither fail nor remember an index.
  EXPECT_TRUE(chooser->ThePicturesThatWere.empty());
}

}  // namespace
