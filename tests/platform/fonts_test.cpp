#include "platform/draw/fonts.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "engine/support/temp_folder.h"

namespace draw {
namespace {

// The file is read once: after it is gone, other sizes are still made from what was read.
TEST(FontFiles, EachFileIsOpenedOnceForEverySize) {
  ASSERT_EQ(TTF_Init(), 0);
  TempFolder folder;
  std::string file = folder.file("letters.ttf");
  std::filesystem::copy_file(kFallbackFont, file);
  TTF_Font* small = openFontFile(file, 20);
  ASSERT_TRUE(small) << TTF_GetError();
  std::filesystem::remove(file);
  TTF_Font* large = openFontFile(file, 80);
  ASSERT_TRUE(large) << TTF_GetError();
  EXPECT_GT(TTF_FontHeight(large), 3 * TTF_FontHeight(small));
  TTF_CloseFont(small);
  TTF_CloseFont(large);
  std::string missing = folder.file("none.ttf");
  for (int pixels : {20, 30}) {
    EXPECT_FALSE(openFontFile(missing, pixels));
    EXPECT_NE(std::string(TTF_GetError()).find("none.ttf"), std::string::npos) << TTF_GetError();
  }
  TTF_Quit();
}

}  // namespace
}  // namespace draw
