// A word's picture is an emoji or a drawing of the content's own (content/pictures/), never both; the
// drawings render as the emoji do.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "content_error.h"
#include "content_source.h"
#include "emoji_art.h"

namespace {

namespace fs = std::filesystem;
using namespace content;

class WordPictures : public ::testing::Test {
 protected:
  // The folder holds exactly one drawing, юла.svg, which lets the tests tell a picture that exists
  // from one that is missing. The phrase and icon lists are empty but present, leaving words.json
  // as the file that varies.
  void SetUp() override {
    dir_ = fs::temp_directory_path() / ("bukva_word_pictures_" + std::to_string(::getpid()));
    fs::create_directories(dir_ / "pictures");
    std::ofstream(dir_ / "pictures" / "юла.svg")
        << R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 36 36"><circle cx="18" cy="18" r="16" fill="#DD2E44"/></svg>)";
    write("phrases.json", R"({"phrases": []})");
    write("icons.json", R"({"icons": []})");
  }
  void TearDown() override { fs::remove_all(dir_); }

  void write(const std::string& name, const std::string& text) { std::ofstream(dir_ / name) << text; }

  // Loads a letter Ю whose first word is `first`; returns the error, or "" when it loads.
  std::string load_with(const std::string& first, ContentSource* loaded = nullptr) {
    // The entry under test is spliced in as the first of four words, so it is found at words[0]
    // and the three emoji words follow it. The file is written anew on each call, so cases don't
    // affect one another.
    write("words.json", R"({"letters": [{"letter": "Ю", "lower": "ю", "name": "ю", "vowel": true,
        "has_sound": true, "sound_phonemes": "j'u", "word_rule": "starts_with", "words": [)" +
                            first +
                            R"(, {"word": "юбка", "emoji": "👗"}, {"word": "юрта", "emoji": "🛖"},
        {"word": "юкка", "emoji": "🪴"}]}], "vowels": ["Ю"], "consonants": [], "voiced": [], "voiceless": [],
        "stickers": []})");
    try {
      ContentSource source = load_content_source(dir_);
      // Filled only after a successful load; on an error the caller's source stays as it was.
      if (loaded) *loaded = std::move(source);
      return "";
    } catch (const ContentError& error) {
      return error.what();
    }
  }

  fs::path dir_;
};

TEST_F(WordPictures, AWordHasAnEmojiOrADrawingThatExists) {
  ContentSource source;
  EXPECT_EQ(load_with(R"({"word": "юла", "picture": "юла.svg"})", &source), "");
  // This must stop the test on failure, because the lines below index into the letter.
  ASSERT_EQ(source.letters.size(), 1u);
  EXPECT_EQ(source.letters[0].words[0].drawing, dir_ / "pictures" / "юла.svg");
  EXPECT_TRUE(source.letters[0].words[0].emoji.empty());
  EXPECT_TRUE(source.letters[0].words[1].drawing.empty());
  // Having neither an emoji nor a picture and having both break the same rule and give the same
  // message. The third entry keeps the rule but names a file that isn't in the folder.
  const std::pair<const char*, const char*> broken[] = {
      {R"({"word": "юла"})", "has an \"emoji\" or a \"picture\""},
      {R"({"word": "юла", "emoji": "🪀", "picture": "юла.svg"})",
       "has an \"emoji\" or a \"picture\""},
      {R"({"word": "юла", "picture": "волчок.svg"})", "волчок.svg is missing"},
  };
  for (const auto& [entry, reason] : broken) {
    const std::string error = load_with(entry);
    EXPECT_NE(error.find("words.json"), std::string::npos) << error;
    EXPECT_NE(error.find(reason), std::string::npos) << entry << "\n" << error;
  }
}

// Each drawing of the content fills a good part of its square, with transparent corners, as an emoji does.
TEST(ContentDrawings, RenderAsSquarePicturesWithTransparentCorners) {
  const fs::path pictures = fs::path(BUKVA_FIXTURES) / ".." / ".." / "content" / "pictures";
  int drawings = 0;
  for (const auto& entry : fs::directory_iterator(pictures)) {
    SCOPED_TRACE(entry.path().string());
    Surface picture = draw_svg(entry.path(), 128);
    ASSERT_EQ(picture->w, 128);
    ASSERT_EQ(picture->h, 128);
    const auto* pixels = static_cast<const Uint8*>(picture->pixels);
    int covered = 0;
    // Alpha is the fourth byte of each four-byte pixel. Rows are stepped by the pitch, not by 128
    // * 4, since a surface may pad its rows.
    for (int y = 0; y < 128; ++y)
      for (int x = 0; x < 128; ++x) covered += pixels[y * picture->pitch + x * 4 + 3] > 128;
    // In whole numbers 128 * 128 / 5 is 3276, so at least 3277 pixels must be more than half
    // opaque.
    EXPECT_GT(covered, 128 * 128 / 5) << "the drawing fills its square";
    // Byte 3 is the alpha of the pixel at 0,0, the top left corner.
    EXPECT_EQ(pixels[3], 0) << "the corner is transparent";
    ++drawings;
  }
  // Without this count an empty folder would pass, as the loop would check nothing.
  EXPECT_GE(drawings, 3);
}

}  // namespace
