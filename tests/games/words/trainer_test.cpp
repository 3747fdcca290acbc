// The typing trainer: the keyboard's colours, typing on screen and on a physical keyboard, the tiles,
// space, backspace, closing, the clip lookup and the green flash of a tapped tile.
#include <gtest/gtest.h>

#include <random>
#include <sstream>

#include "core/ruAlphabet.h"
#include "games/words/TrainerGameController.h"
#include "games/words/letter_case.h"
#include "games/words/russian_keyboard.h"
#include "menu/support/collection.h"

namespace {

using Strings = std::vector<std::string>;
using engine::Key;

const engine::Color kRed{1, 0, 0, 1};
const engine::Color kBlue{0, 0, 1, 1};

class TrainerTest : public CollectionTest {
 protected:
  // Launching and opening may leave sounds behind. Dropping them here means a later takeClips
  // lists what the test itself caused.
  void openTrainer() {
    launch();
    game->tap("OpenTrainer");
    game->takeSounds();
  }
  std::string typed() { return game->text("TrainerHud/InputText"); }
  // The tiles of the row, in order, as what their labels show.
  Strings tiles() {
    Strings out;
    // A removed tile can still be among the children for a while, so destroyed ones are passed
    // over. Otherwise the row could seem one tile too long right after a backspace.
    for (auto& tile : game->object("lettersGroup").children())
      if (!tile->destroyed()) out.push_back(tile->GetComponentInChildren<engine::Text>(true)->text);
    return out;
  }
  // Goes by the child's position and, unlike tiles(), does not pass over destroyed tiles, so k
  // matches the row as long as no tile has been removed.
  engine::Text& tileLabel(int k) {
    return *game->object("lettersGroup").child(k)->GetComponentInChildren<engine::Text>(true);
  }
  // The frame after the press gives the trainer its turn to handle the input, so callers can check
  // the result at once.
  void key(Key k) {
    game->world.input().keyDown(k);
    game->frame();
  }
};

TEST(TrainerColours, VowelCapitalsAreRedAndEverythingElseBlue) {
  for (char16_t letter : ruAlphabet::kLetters) {
    const std::string capital = ruAlphabet::toUtf8(letter);
    EXPECT_EQ(TrainerGameController::ChangeColor(capital), ruAlphabet::isVowel(letter) ? kRed : kBlue) << capital;
  }
  // Red needs exactly one capital vowel. Small "а" and "ё" are therefore blue, and so is "АА",
  // although it is made of red letters.
  for (const char* other : {"а", "ё", " ", "", "1", "АА"})
    EXPECT_EQ(TrainerGameController::ChangeColor(other), kBlue) << other;
}

TEST(RussianKeyboard, EveryLetterIsOnOneKeyAndThePhysicalKeysCarryTheirPlaces) {
  Strings all;
  for (auto& row : russianKeyboard::rows()) all.insert(all.end(), row.begin(), row.end());
  EXPECT_EQ(all.size(), 33u);
  // adjacent_find sees equal neighbours and nothing else, so the letters are sorted first. With 33
  // entries and no repeat, no letter can sit on two keys.
  std::sort(all.begin(), all.end());
  EXPECT_EQ(std::adjacent_find(all.begin(), all.end()), all.end());
  EXPECT_EQ(russianKeyboard::rows()[0][1], "Й");
  EXPECT_EQ(russianKeyboard::rows()[1][0], "Ф");
  EXPECT_EQ(russianKeyboard::rows()[2][0], "Я");
  // letterAt goes by the key's place, not by the Latin letter on it: Key::F gives "А", and
  // punctuation keys such as Comma carry letters too. Keys without a letter give an empty string.
  // Space is one of them, so typing a blank cannot go through this lookup.
  const std::vector<std::pair<Key, const char*>> places = {{Key::Q, "Й"},
                                                           {Key::W, "Ц"},
                                                           {Key::P, "З"},
                                                           {Key::LeftBracket, "Х"},
                                                           {Key::RightBracket, "Ъ"},
                                                           {Key::A, "Ф"},
                                                           {Key::F, "А"},
                                                           {Key::Semicolon, "Ж"},
                                                           {Key::Apostrophe, "Э"},
                                                           {Key::Z, "Я"},
                                                           {Key::M, "Ь"},
                                                           {Key::Comma, "Б"},
                                                           {Key::Period, "Ю"},
                                                           {Key::Grave, "Ё"},
                                                           {Key::Slash, ""},
                                                           {Key::Space, ""},
                                                           {Key::Unknown, ""}};
  for (auto [k, letter] : places) EXPECT_EQ(russianKeyboard::letterAt(k), letter) << static_cast<int>(k);
}

TEST(LetterCase, CapitalsAndSmallLettersOfTheWholeAlphabet) {
  // Ё stands outside the unbroken run from А to Я in Unicode, so a fixed offset between capitals
  // and small letters would miss it. The comma, the space and the exclamation mark must come
  // through unchanged.
  EXPECT_EQ(letterCase::upper("ёжик, Яблоко!"), "ЁЖИК, ЯБЛОКО!");
  EXPECT_EQ(letterCase::lower(u'Ё'), u'ё');
  EXPECT_EQ(letterCase::lower(u'Я'), u'я');
  EXPECT_EQ(letterCase::upper(u'й'), u'Й');
  // Each Cyrillic letter takes two bytes in UTF-8, so "мама" is 8 bytes but 4 units here. The
  // random test below counts characters this way.
  EXPECT_EQ(letterCase::letters("мама"), u"мама");
  EXPECT_EQ(letterCase::utf8(u"Ъ1"), "Ъ1");
}

TEST_F(TrainerTest, TheKeysAreInRussianRowsWithVowelsRedAndTheOthersBlue) {
  openTrainer();
  ASSERT_TRUE(game->active("TrainerHud"));
  for (auto& row : russianKeyboard::rows())
    for (auto& letter : row) {
      engine::Color c = game->color("Key" + letter + "/Key" + letter + "Label");
      EXPECT_EQ(c, TrainerGameController::ChangeColor(letter)) << letter;
    }
  // The loop takes its expected colours from ChangeColor itself, so these two lines pin a known
  // vowel and a known consonant to fixed values.
  EXPECT_EQ(game->color("KeyА/KeyАLabel"), kRed);
  EXPECT_EQ(game->color("KeyЙ/KeyЙLabel"), kBlue);
}

TEST_F(TrainerTest, EachTypedLetterIsSpokenClicksAndJoinsTheTextAndTheRow) {
  openTrainer();
  game->tap("KeyМ");
  // The order is part of the check: the letter's clip comes first, then the click. Taking the
  // clips also empties the list for the next check.
  EXPECT_EQ(game->takeClips(), (Strings{"Music/М", "Music/Sfx/click"}));
  game->tap("KeyА");
  game->tap("Space");
  EXPECT_EQ(typed(), "МА ");
  // The tile of a space is labelled "1" while the text holds a blank, so the two differ by design.
  // The label's alpha of 0, checked below, hides the digit.
  EXPECT_EQ(tiles(), (Strings{"М", "А", "1"}));
  EXPECT_EQ(tileLabel(0).color, kBlue);
  EXPECT_EQ(tileLabel(1).color, kRed);
  EXPECT_EQ(tileLabel(2).color, (engine::Color{1, 1, 1, 0})) << "a space keeps its room unseen";
  game->takeSounds();
  // Ю has no clip in the fixture: it is typed all the same, with its click.
  game->tap("KeyЮ");
  EXPECT_EQ(typed(), "МА Ю");
  EXPECT_EQ(game->takeClips(), Strings{"Music/Sfx/click"});
}

TEST_F(TrainerTest, BackspaceTakesTheLastLetterAndDoesNothingOnAnEmptyRow) {
  openTrainer();
  game->tap("Backspace");
  EXPECT_EQ(typed(), "");
  EXPECT_TRUE(game->takeClips().empty()) << "no sound on an empty row";
  for (const char* k : {"KeyЁ", "KeyЖ"}) game->tap(k);
  game->tap("Space");
  game->takeSounds();
  // A space is removed like a letter: the text goes from "ЁЖ " to "ЁЖ", and the next backspace
  // leaves "Ё".
  game->tap("Backspace");
  EXPECT_EQ(typed(), "ЁЖ");
  EXPECT_EQ(game->takeClips(), Strings{"Music/button2"});
  game->tap("Backspace");
  game->frame();
  EXPECT_EQ(typed(), "Ё");
  EXPECT_EQ(tiles(), Strings{"Ё"});
}

TEST_F(TrainerTest, ATappedTileSpeaksAgainAndFlashesGreenForHalfASecond) {
  openTrainer();
  game->tap("KeyБ");
  game->takeSounds();
  auto path = "lettersGroup/TrainerTextItem";
  game->tap(path);
  EXPECT_EQ(game->takeClips(), Strings{"Music/Б"});
  EXPECT_EQ(tileLabel(0).color, TrainerGameController::kFlashColor);
  // The second tap comes about 0.3 s into the flash. At 0.55 s the first flash would be over, so
  // green there shows that the second tap started the half second again. At 0.85 s that one has
  // ended too. The tile must then be blue, which fails if the second tap took the green of the
  // moment for the tile's own colour.
  game->run(0.3f);
  game->tap(path);  // again during the flash
  game->run(0.25f);
  EXPECT_EQ(tileLabel(0).color, TrainerGameController::kFlashColor);
  game->run(0.3f);
  EXPECT_EQ(tileLabel(0).color, kBlue) << "back to its own colour, not to the flash";
}

TEST_F(TrainerTest, APhysicalKeyboardTypesTheLetterAtEachKeysPlace) {
  openTrainer();
  // V and F stand at the places of М and А, and Comma at that of Б. Slash has no letter, so it
  // must add nothing after "МАМА Б".
  for (Key k : {Key::V, Key::F, Key::V, Key::F, Key::Space, Key::Comma, Key::Slash}) key(k);
  EXPECT_EQ(typed(), "МАМА Б");
  EXPECT_EQ(game->color("KeyБ/KeyБLabel"), TrainerGameController::kFlashColor) << "the screen key lights up";
  key(Key::Backspace);
  EXPECT_EQ(typed(), "МАМА ");
  game->tap("CloseGame");
  key(Key::F);
  EXPECT_TRUE(tiles().empty()) << "keys type nothing while the trainer is closed";
}

TEST_F(TrainerTest, ClosingEmptiesTheTrainerAndEachOpeningStartsEmpty) {
  openTrainer();
  for (const char* k : {"KeyК", "KeyО", "KeyТ"}) game->tap(k);
  game->tap("CloseGame");
  EXPECT_FALSE(game->active("TrainerHud"));
  game->frame();
  game->tap("OpenTrainer");
  EXPECT_EQ(typed(), "");
  EXPECT_TRUE(tiles().empty());
  // A letter is typed first so that the Back key has something to clear, as CloseGame had above.
  game->tap("KeyТ");
  game->world.pressBackKey();
  game->frame();
  EXPECT_FALSE(game->active("TrainerHud")) << "the Back key closes it";
  EXPECT_TRUE(game->active("MainMenu"));
  EXPECT_TRUE(tiles().empty());
}

// Children press everything: the typed text always has one character per tile, in order, and a closed
// trainer is empty.
TEST_F(TrainerTest, RandomTypingKeepsTheTextAndTheTilesInStep) {
  const unsigned seed = testSeed();
  std::mt19937 random(seed);
  openTrainer();
  Strings letters;
  for (auto& row : russianKeyboard::rows()) letters.insert(letters.end(), row.begin(), row.end());
  const std::vector<Key> keys = {Key::Q,     Key::F,         Key::Comma, Key::Grave,
                                 Key::Space, Key::Backspace, Key::Enter};
  Strings steps;
  auto pick = [&](size_t n) { return static_cast<size_t>(random() % n); };
  for (int step = 0; step < 3000; ++step) {
    std::ostringstream what;
    // Three cases in nine tap a letter, and the rest get one each, so the row tends to grow faster
    // than backspace empties it. Screen taps wait for an open trainer, but physical keys are sent
    // even to a closed one, which must stay empty.
    switch (pick(9)) {
      case 0:
      case 1:
      case 2:
        what << "key " << letters[pick(letters.size())];
        // substr(4) cuts off the "key " of the note: "key М" becomes "М", and the tap goes to
        // "KeyМ".
        if (game->active("TrainerHud")) game->tap("Key" + what.str().substr(4));
        break;
      case 3:
        what << "physical " << static_cast<int>(keys[pick(keys.size())]);
        key(keys[pick(keys.size())]);
        break;
      case 4:
        what << "backspace";
        if (game->active("TrainerHud")) game->tap("Backspace");
        break;
      case 5:
        what << "tile";
        // A tile that is not destroyed means childCount is at least 1, so pick never divides by
        // zero. The child picked may still be a destroyed one, hence the second check before the
        // tap.
        if (!tiles().empty()) {
          auto& row = game->object("lettersGroup");
          auto* tile = row.child(static_cast<int>(pick(static_cast<size_t>(row.childCount()))));
          if (!tile->destroyed()) game->tap("lettersGroup/" + tile->name);
        }
        break;
      case 6:
        what << "pause";
        // From 0 to 0.39 s, shorter than a tile's flash, so the next step can land in the middle
        // of one.
        game->run(static_cast<float>(pick(40)) / 100);
        break;
      case 7:
        what << (game->active("TrainerHud") ? "close" : "open");
        game->tap(game->active("TrainerHud") ? "CloseGame" : "OpenTrainer");
        break;
      default:
        what << "space";
        if (game->active("TrainerHud")) game->tap("Space");
    }
    steps.push_back(what.str());
    if (steps.size() > 8) steps.erase(steps.begin());
    std::u16string text = letterCase::letters(typed());
    Strings shown = tiles();
    // The sizes are compared first, so the loop cannot read past the end of the text. For "М А"
    // the tiles must be "М", "1" and "А".
    bool inStep = text.size() == shown.size();
    for (size_t k = 0; inStep && k < shown.size(); ++k)
      inStep = text[k] == u' ' ? shown[k] == "1" : letterCase::utf8(std::u16string(1, text[k])) == shown[k];
    ASSERT_TRUE(inStep) << "text \"" << typed() << "\" against " << testing::PrintToString(shown) << "; seed "
                        << seed << ", last steps " << testing::PrintToString(steps);
    // The text was just found to match the tiles, so an empty row means that the text is empty as
    // well.
    if (!game->active("TrainerHud")) {
      ASSERT_TRUE(shown.empty()) << "seed " << seed;
    }
  }
}

}  // namespace
