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

// A file is opened once however many sizes are asked of it; a file that does not open is drawn in the
// fallback font, at the size asked.
TEST(Fonts, OneFontAFileAtTheSizeLastAskedFor) {
  TempFolder folder;
  std::string file = folder.file("letters.ttf");
  std::filesystem::copy_file(kFallbackFont, file);
  Fonts fonts;
  TTF_Font* small = fonts.get(file, 20);
  ASSERT_TRUE(small) << TTF_GetError();
  int smallHeight = TTF_FontHeight(small);
  TTF_Font* large = fonts.get(file, 80);
  EXPECT_EQ(large, small);
  EXPECT_GT(TTF_FontHeight(large), 3 * smallHeight);
  EXPECT_EQ(TTF_FontHeight(fonts.get(file, 20)), smallHeight);
  TTF_Font* instead = fonts.get(folder.file("none.ttf"), 40);
  ASSERT_TRUE(instead);
  EXPECT_EQ(instead, fonts.get(kFallbackFont, 40));
  EXPECT_EQ(fonts.get(folder.file("none.ttf"), 20), instead);
  EXPECT_EQ(TTF_FontHeight(instead), smallHeight);
}

}  // namespace
}  // namespace draw
