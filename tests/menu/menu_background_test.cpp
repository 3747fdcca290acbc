// The main menu's background takes turns each time a panel over it is closed.
#include <gtest/gtest.h>

#include "engine/ui/image.h"
#include "menu/support/menu_game.h"

namespace {

// Closes a panel over the menu eight times, by two routes in turn, and notes the background sprite
// after each close, so that neighbouring entries can be compared.
TEST_F(MenuTest, ClosingAPanelGivesTheMenuTheOtherBackground) {
  launch();
  auto background = [&] { return game->object("MainMenuBackground").GetComponent<engine::Image>()->sprite; };
  auto first = background();
  ASSERT_NE(first, nullptr);
  std::vector<std::shared_ptr<engine::Sprite>> shown;
  for (int i = 0; i < 4; ++i) {
    game->tap("OpenLearningPath");
    game->tap("pnGameClose");
    shown.push_back(background());
    // With two sprites, a close by this longer route that switched twice would show the same one
    // again.
    game->tap("OpenLearningPath");
    game->tap("pnGameCatalogue");
    game->tap("cancelMenu");
    shown.push_back(background());
  }
  for (size_t i = 1; i < shown.size(); ++i) EXPECT_NE(shown[i], shown[i - 1]) << "close " << i;
  EXPECT_TRUE(game->active("MainMenu"));
}

}  // namespace
