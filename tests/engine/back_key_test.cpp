#include <gtest/gtest.h>

#include "engine/object.h"
#include "engine/ui/back_key.h"
#include "engine/world.h"

namespace engine {
namespace {

// Screens stacked like the game's layers: a menu with its own handler, a panel over it that just closes,
// and a dialog inside that panel.
class BackKeyTest : public testing::Test {
 protected:
  void SetUp() override {
    auto& menuHandler = menu.AddComponent<BackKeyHandler>();
    menuHandler.onBack.AddListener([this] { ++menuBacks; });
    panel.AddComponent<BackKeyHandler>();
    dialog.AddComponent<BackKeyHandler>();
    world.step(0.01f);
  }

  void back() {
    world.pressBackKey();
    world.step(0.01f);
  }

  World world;
  GameObject& menu = world.CreateObject("Menu");
  GameObject& panel = world.CreateObject("Panel");
  GameObject& dialog = panel.AddChild("Dialog");
  int menuBacks = 0;
};

TEST_F(BackKeyTest, EachPressClosesOnlyTheTopmostPanelThenReachesTheScreenBelow) {
  back();
  EXPECT_FALSE(dialog.activeSelf());
  EXPECT_TRUE(panel.activeSelf());
  back();
  EXPECT_FALSE(panel.activeSelf());
  EXPECT_EQ(menuBacks, 0);
  back();
  back();
  EXPECT_EQ(menuBacks, 2);
  EXPECT_TRUE(menu.activeSelf());
}

TEST_F(BackKeyTest, HiddenAndDisabledHandlersAreSkippedAndNoKeyMeansNothing) {
  world.step(0.01f);
  EXPECT_TRUE(dialog.activeSelf());
  dialog.SetActive(false);
  panel.GetComponent<BackKeyHandler>()->setEnabled(false);
  back();
  EXPECT_TRUE(panel.activeSelf());
  EXPECT_EQ(menuBacks, 1);
  EXPECT_FALSE(world.backKeyDown());
}

}  // namespace
}  // namespace engine
