// Find the word on the real scene 0: the cards it deals, the sound courses of right and wrong answers on the
// simulated clock, the stars and the victory, and leaving it while a setup still waits.
// Fixture lengths: letters 0.3 s, words 0.4 s, praise 0.2 s, the prompt 0.8 s, the tap sounds 0.1 s. The
// scene waits 2 s between the start of a setup and its cards.
#include <gtest/gtest.h>

#include <cmath>
#include <set>

#include "alphabet/gamemanager.h"
#include "core/ruAlphabet.h"
#include "engine/ui/image.h"
#include "games/support/word_games.h"
#include "games/words/FindWordManager.h"
#include "games/words/word_letters.h"
#include "menu/support/menu_game.h"

namespace {

// One sound as the tests compare it. Equality on `after` is exact, which works because heardSince
// rounds to hundredths, the same values the expected lists write out. The stream operator makes a
// failed comparison readable.
struct Heard {
  std::string clip, how;
  double after;  // seconds after the tap
  friend bool operator==(const Heard&, const Heard&) = default;
  friend std::ostream& operator<<(std::ostream& o, const Heard& h) {
    return o << h.clip << " " << h.how << " +" << h.after;
  }
};

// Opens the game through its launcher and reads its state from the manager. The manager's buttons,
// wordText and wordImage run in parallel: one index means one card in all three.
class FindWordTest : public MenuTest {
 protected:
  // The letter counts from 0 in the alphabet: 0 is А, 1 is Б, 2 is В. Sounds made while opening
  // are thrown away so that a test hears only what follows.
  void open(int letter = 0) {
    launchAtLetter(letter);
    game->tap("pnGame/FindWordLauncher/PlayGame");
    ASSERT_TRUE(game->active("findWordPn"));
    game->takeSounds();
  }
  // Looked up anew on each call, so the fixture itself holds no reference that a scene reload
  // would leave dangling.
  FindWordManager& manager() const { return *game->object("findWordPn").GetComponent<FindWordManager>(); }
  // The word of every card on screen.
  std::vector<std::string> shownWords() const {
    std::vector<std::string> words;
    for (size_t i = 0; i < manager().buttons.size(); ++i)
      if (manager().buttons[i]->gameObject().activeInHierarchy())
        words.push_back(manager().wordText[i]->text);
    return words;
  }
  int shownCards() const { return static_cast<int>(shownWords().size()); }
  // The game time of the frame that took the tap.
  double tap(engine::GameObject* card) {
    game->tap("findWordPn/Cards/" + card->name);
    return game->world.time().time;
  }
  // What the game itself said since `start`.
  std::vector<Heard> heardSince(double start) {
    // Taking the sounds empties the record, including those of other sources that are filtered out
    // here, so a second call returns only newer ones. A sound from before `start` gets a negative
    // time; one at 3.604 s after a tap at 3 s becomes 0.6.
    std::vector<Heard> heard;
    for (auto& s : game->takeSounds())
      if (s.source == "findWordPn") heard.push_back({s.clip, s.how, std::round((s.t - start) * 100) / 100});
    return heard;
  }
  // Stars are numbered from 1, and a lit one is known by holding the manager's own star sprite.
  bool starLit(int i) const {
    return game->object("findWordPn/Star" + std::to_string(i)).GetComponent<engine::Image>()->sprite ==
           manager().starSprite;
  }
  // The level whose words hold this one.
  const Level* levelOf(const std::string& word) const {
    // The pointer leads into the manager's level list and holds only until that list is resized or
    // replaced. Comparing such pointers tells whether two cards come from the same level.
    for (auto& level : manager()._settings.levels)
      for (auto& w : level.words)
        if (w == word) return &level;
    return nullptr;
  }
};

TEST_F(FindWordTest, TheCardsComeAfterTheDelayWithTheLettersWordAmongWordsOfOtherLetters) {
  open(1);
  EXPECT_EQ(get("ActiveFindWordLvlPn"), 1);
  // The default of -1 tells a written 0 from a key that was never set.
  EXPECT_EQ(get("GameCatalog", -1), 0);
  EXPECT_EQ(game->text("findLetter"), "Б");
  EXPECT_EQ(shownCards(), 0);
  // 1.95 s and then 0.1 s more stop on either side of the 2 s wait, so cards that come too early
  // fail as well as cards that come too late.
  game->run(1.95f);
  EXPECT_EQ(shownCards(), 0);
  game->run(0.1f);
  std::vector<std::string> words = shownWords();
  ASSERT_EQ(words.size(), 3u);
  // A set of levels, so two cards from the same level would leave it smaller than three.
  std::set<const Level*> levels;
  int right = 0;
  for (size_t i = 0; i < 3; ++i) {
    const Level* level = levelOf(words[i]);
    ASSERT_NE(level, nullptr) << words[i];
    levels.insert(level);
    if (level->word == "Б") {
      ++right;
      EXPECT_EQ(words[i], "банан") << "the first round asks for the first word";
    } else {
      EXPECT_NE(words[i], level->words.back()) << "a wrong card never shows its level's last word";
    }
    EXPECT_EQ(manager().wordImage[i]->sprite->path, "Words/" + words[i]) << "the picture is its word's";
    EXPECT_TRUE(manager().buttons[i]->interactable);
  }
  EXPECT_EQ(right, 1);
  EXPECT_EQ(levels.size(), 3u) << "every card a letter of its own";
}

TEST_F(FindWordTest, ARightTapEarnsAStarAndSaysTheLetterTheWordPraiseAndTheNextRequest) {
  open(1);
  ASSERT_TRUE(waitForCards(*game));
  engine::GameObject* right = rightCard(*game);
  double t = tap(right);
  EXPECT_EQ(right->GetComponent<engine::Image>()->color, manager().correctButton);
  // All cards are locked at once, so no second answer can be given while this one is spoken.
  for (auto& button : manager().buttons) EXPECT_FALSE(button->interactable);
  EXPECT_TRUE(starLit(1));
  EXPECT_FALSE(starLit(2));
  // The star is stored in the frame of the tap, before any of the speech.
  EXPECT_EQ(get("FindWordGame1"), 1);
  game->run(0.95f);
  EXPECT_EQ(shownCards(), 3);
  game->run(0.1f);
  EXPECT_EQ(shownCards(), 0) << "the cards go when the word has been said";
  game->run(1.0f);
  auto heard = heardSince(t);
  ASSERT_FALSE(heard.empty());
  // The size is asserted before the indexing below, which would otherwise run past a shorter list.
  ASSERT_EQ(heard.size(), 5u);
  EXPECT_TRUE(heard[3].clip.rfind("Music/Praise/", 0) == 0) << heard[3];
  // The praise clip is only checked by its folder; a fixed name in its place lets the whole course
  // be compared in one go.
  heard[3].clip = "praise";
  // The letter, a pause, its word, praise, and the request again as the owl says it.
  EXPECT_EQ(heard, (std::vector<Heard>{{"Music/Sfx/correct", "oneshot", 0},
                                       {"Music/Б", "oneshot", 0},
                                       {"Words/банан", "oneshot", 0.6},
                                       {"praise", "oneshot", 1.0},
                                       {"Music/Say/task_find_word/Б", "play", 1.2}}));
  // The runs since the tap add up to 2.05 s. This one reaches 3.95 s with no cards yet, and the
  // next reaches 4.15 s with the second word dealt.
  game->run(1.9f);
  EXPECT_EQ(shownCards(), 0);
  game->run(0.2f);
  EXPECT_EQ(manager().currentWord(), 1);
  ASSERT_TRUE(rightCard(*game));
  EXPECT_EQ(shownWords().size(), 3u);
  // Finds the card's index for the parallel arrays. The search has no bound of its own, so it
  // needs the assertion above that a right card exists.
  int slot = 0;
  while (&manager().buttons[slot]->gameObject() != rightCard(*game)) ++slot;
  EXPECT_EQ(manager().wordText[slot]->text, "бабочка");
  // The new deal must also wipe the colour that the right answer left on a card.
  EXPECT_EQ(manager().buttons[slot]->gameObject().GetComponent<engine::Image>()->color,
            manager().normalColor);
}

TEST_F(FindWordTest, AWrongTapNamesWhatWasTappedAsksAgainAndDealsTheSameWord) {
  open(2);
  ASSERT_TRUE(waitForCards(*game));
  engine::GameObject* wrong = wrongCard(*game);
  int slot = 0;
  while (&manager().buttons[slot]->gameObject() != wrong) ++slot;
  std::string word = manager().wordText[slot]->text;
  // A level's `word` is its letter, while `words` holds the words themselves; this is the letter
  // expected to be spoken after the tap.
  std::string letter = levelOf(word)->word;
  double t = tap(wrong);
  EXPECT_EQ(wrong->GetComponent<engine::Image>()->color, manager().wrongButton);
  // Unlike a right answer, which leaves all three cards up while it is spoken, a wrong one hides
  // the other two at once.
  EXPECT_EQ(shownWords(), std::vector<std::string>{word}) << "only the tapped card stays";
  EXPECT_EQ(get("FindWordGame2"), 0);
  game->run(2.5f);
  // The letter starts at 0.5 s and lasts 0.3 s, a pause of 0.3 s brings the word at 1.1 s, and
  // after its 0.4 s the request follows at 1.5 s with no praise between.
  EXPECT_EQ(heardSince(t), (std::vector<Heard>{{"Music/Sfx/wrong", "oneshot", 0},
                                               {"Music/" + letter, "oneshot", 0.5},
                                               {"Words/" + word, "oneshot", 1.1},
                                               {"Music/Say/task_find_word/В", "play", 1.5}}));
  game->run(0.55f);
  EXPECT_EQ(shownCards(), 3);
  EXPECT_EQ(manager().starCount(), 0);
  // The word index stays at 0, so the same first word, волк, is asked again.
  EXPECT_EQ(manager().currentWord(), 0);
  ASSERT_TRUE(rightCard(*game));
  EXPECT_EQ(game->text("findWordPn/Cards/" + rightCard(*game)->name), "волк");
  EXPECT_FALSE(starLit(1));
}

// An answered card takes no second answer, but the tap is heard: a soft click, and nothing else changes.
TEST_F(FindWordTest, AnAnsweredCardTappedAgainClicksAndChangesNothing) {
  open(1);
  ASSERT_TRUE(waitForCards(*game));
  engine::GameObject* right = rightCard(*game);
  tap(right);
  game->run(0.2f);
  // Drops the sounds of the first answer so that the click is the first one heard after the second
  // tap.
  game->takeSounds();
  double t = tap(right);
  auto heard = heardSince(t);
  ASSERT_FALSE(heard.empty());
  EXPECT_EQ(heard[0].clip, "Music/Sfx/click");
  EXPECT_EQ(heard[0].how, "oneshot");
  EXPECT_EQ(get("FindWordGame1"), 1) << "no second star";
  EXPECT_TRUE(starLit(1));
  EXPECT_FALSE(starLit(2));
}

TEST_F(FindWordTest, ATapWhileTheLastAnswerIsStillSpokenCutsItOff) {
  open(1);  // the fixture's request for Б lasts 3 s
  ASSERT_TRUE(waitForCards(*game));
  tap(wrongCard(*game));
  // The wrong answer's request starts 1.5 s after the tap and lasts 3 s, so at 3.05 s it still has
  // about 1.45 s to go.
  game->run(3.05f);  // the new cards are up; the wrong answer's request is still being said
  ASSERT_TRUE(manager().audioSource->isPlaying());
  double t = tap(rightCard(*game));
  EXPECT_FALSE(manager().audioSource->isPlaying()) << "the tap cuts the request off";
  game->run(5);
  std::vector<Heard> letters;
  // Leftovers of the wrong answer would show up here as an extra clip of Б. The request that was
  // cut off began before this tap, so its negative time keeps it out.
  for (auto& heard : heardSince(t))
    if (heard.after >= 0 && (heard.clip == "Music/Б" || heard.clip == "Music/Say/task_find_word/Б"))
      letters.push_back(heard);
  EXPECT_EQ(letters,
            (std::vector<Heard>{{"Music/Б", "oneshot", 0}, {"Music/Say/task_find_word/Б", "play", 1.2}}))
      << "the right answer's own letter and request only";
  // The new request starts at 1.2 s and lasts 3 s, so it is over well before the 5 s are.
  EXPECT_FALSE(manager().audioSource->isPlaying());
}

TEST_F(FindWordTest, TheThirdRightAnswerCallsTheVictoryTwoSecondsLaterAndDealsNoMore) {
  open(0);
  winFindWord(*game);
  EXPECT_EQ(manager().starCount(), 3);
  EXPECT_TRUE(starLit(3));
  // winFindWord returns straight after the third tap, so the two seconds are counted from that
  // answer.
  game->run(1.95f);
  EXPECT_FALSE(game->active("victoryPn"));
  game->run(0.1f);
  EXPECT_TRUE(game->active("victoryPn"));
  EXPECT_EQ(game->text("victoryText"), "Поздравляем\nВы УСПЕШНО\nСДАЛИ!\n<color='#D605B5'>ЭКЗАМЕН</color>");
  EXPECT_EQ(game->text("victoryLearnedLetter"), "А");
  // Long enough for another setup to have dealt its cards, had the third star started one.
  game->run(5);
  EXPECT_EQ(shownCards(), 0);
}

TEST_F(FindWordTest, WithLetterNamesTheLetterClipsAreTheNames) {
  open(1);
  // Set after opening but before the tap, so the spoken letter must follow the setting as it
  // stands when the answer is given.
  gamemanager::Instance->zvuki = 2;
  ASSERT_TRUE(waitForCards(*game));
  double t = tap(rightCard(*game));
  game->run(2);
  auto heard = heardSince(t);
  ASSERT_GE(heard.size(), 5u);
  // Index 1 is the letter and index 4 the request, in the order correct sound, letter, word,
  // praise, request.
  EXPECT_EQ(heard[1].clip, "Music/Б0");
  EXPECT_EQ(heard[4].clip, "Music/Say/task_find_word/Б") << "the request names the letter in one way";
}

TEST_F(FindWordTest, TheBackKeyLeavesForTheLettersPanelAndAWaitingSetupDealsNothing) {
  open(1);
  // Leaves with about 1.5 s of the setup's wait still to run; the 3 s run below passes the moment
  // when it would have dealt.
  game->run(0.5f);
  game->world.pressBackKey();
  game->frame();
  EXPECT_FALSE(game->active("findWordPn"));
  EXPECT_TRUE(game->active("pnGame"));
  EXPECT_EQ(game->text("currentWord"), "Б");
  EXPECT_EQ(game->world.activeSceneIndex(), 0);
  game->run(3);
  // activeSelf and not activeInHierarchy: under a hidden panel every card is inactive in the
  // hierarchy, so only its own flag shows whether it was dealt.
  for (auto& button : manager().buttons) EXPECT_FALSE(button->gameObject().activeSelf());
  EXPECT_TRUE(heardSince(0).empty());

  // Opened again: one setup, whose right card earns one star.
  game->tap("pnGame/FindWordLauncher/PlayGame");
  ASSERT_TRUE(waitForCards(*game));
  EXPECT_EQ(shownCards(), 3);
  // Opening the panel again must not add a second listener to a button, or one tap would be
  // answered twice.
  for (auto& button : manager().buttons) EXPECT_EQ(button->onClick.listenerCount(), 1);
  tap(rightCard(*game));
  EXPECT_EQ(manager().starCount(), 1);
}

TEST_F(FindWordTest, LeavingDuringTheWrongAnswersPauseDealsNoCardsOnTheHiddenPanel) {
  open(1);
  ASSERT_TRUE(waitForCards(*game));
  tap(wrongCard(*game));
  // At 0.5 s the wrong answer is still being spoken and the new cards are due only later; the 4 s
  // run below goes past that time.
  game->run(0.5f);
  game->world.pressBackKey();
  game->frame();
  game->run(4);
  EXPECT_FALSE(game->active("findWordPn"));
  int dealt = 0;
  for (auto& button : manager().buttons) dealt += button->gameObject().activeSelf();
  EXPECT_EQ(dealt, 1) << "only the tapped card, as it was left";
}

TEST_F(FindWordTest, TheSetupFinishingAfterTheSceneWasReloadedTouchesNothing) {
  open(1);
  game->run(0.5f);
  game->tap("findWordPn/ExitButton");
  EXPECT_EQ(get("ActiveFindWordLvlPn", -1), 0);
  EXPECT_FALSE(game->active("findWordPn"));
  // Clears the sounds of the exit itself, so whatever is heard afterwards could only come from the
  // old setup.
  game->takeSounds();
  game->run(3);  // the old setup's wait ends on a destroyed game
  EXPECT_TRUE(game->takeSounds().empty());
}

TEST_F(FindWordTest, StarsEarnedStayWhenTheGameIsLeftAndAReturnStartsClean) {
  open(1);
  // Stops at two stars, one short of the win, so the game is left unfinished with its progress
  // stored.
  for (int round = 0; round < 2; ++round) {
    ASSERT_TRUE(waitForCards(*game));
    tap(rightCard(*game));
  }
  EXPECT_EQ(get("FindWordGame1"), 2);
  game->run(0.5f);
  game->world.pressBackKey();
  game->frame();
  EXPECT_EQ(game->text("starsText"), std::to_string(get("AllStarCount"))) << "the star balance";
  game->tap("pnGame/FindWordLauncher/PlayGame");
  // The lit stars, the star count and the word index belong to one visit and start over; only the
  // stored stars outlive it.
  EXPECT_FALSE(starLit(1));
  EXPECT_EQ(manager().starCount(), 0);
  EXPECT_EQ(manager().currentWord(), 0);
  ASSERT_TRUE(waitForCards(*game));
  EXPECT_EQ(game->text("findWordPn/Cards/" + rightCard(*game)->name), "банан");
  tap(rightCard(*game));
  // This visit has earned one star, which is less than the two stored, so the stored count stays
  // at 2.
  EXPECT_EQ(get("FindWordGame1"), 2) << "only ever raised";
}

TEST_F(FindWordTest, AWrongCardNeverShowsAWordOfTheAskedLetterFromAnotherLevel) {
  set("FindWordGameLvl", 0);
  // Launched without opening the game, so the levels can be replaced before the panel's first
  // setup reads them.
  launch();
  FindWordManager& m = manager();
  // Builds a level with one sprite for each word in the same order. Only Ъ is marked as a letter
  // that its words contain and need not begin with.
  auto level = [](std::string letter, std::vector<std::string> words) {
    Level l;
    l.word = std::move(letter);
    l.words = std::move(words);
    for (auto& w : l.words) {
      auto sprite = std::make_shared<engine::Sprite>();
      sprite->path = "Words/" + w;
      l.sprites.push_back(sprite);
    }
    l.wordsContain = l.word == "Ъ";
    return l;
  };
  // The trap is подъезд: it belongs to the level of Ъ but begins with the asked П, so as a wrong
  // card it would be a second right answer. With it barred and last words never shown on wrong
  // cards, the level of Ъ has nothing to deal, and Б and В must fill both places.
  m._settings.levels = {level("П", {"пила", "парус", "пушка"}), level("Ъ", {"подъезд", "съезд"}),
                        level("Б", {"банан", "бабочка"}), level("В", {"волк", "ведро"})};
  // Activating the panel by hand starts the setup, with no launcher involved.
  game->object("findWordPn").SetActive(true);
  // Many deals, because a forbidden card might be missing from a single one by chance.
  for (int round = 0; round < 30; ++round) {
    ASSERT_TRUE(waitForCards(*game)) << round;
    std::vector<std::string> words = shownWords();
    EXPECT_EQ(std::count(words.begin(), words.end(), "подъезд"), 0) << round;
    // Counts by first letter alone, so подъезд would be counted too, whichever level it came from.
    int ofП = static_cast<int>(std::count_if(words.begin(), words.end(),
                                             [](auto& w) { return wordLetters::isWordOf(w, u'П', false); }));
    EXPECT_EQ(ofП, 1) << round;
    // Wrong answers only: three right ones would end the game, and each would move on to another
    // word.
    tap(wrongCard(*game));
    game->run(1.1f);
  }
}

TEST_F(FindWordTest, WithTooFewLevelsTheSetupStopsWhereTheDataRunsOut) {
  set("FindWordGameLvl", 0);
  launch();
  FindWordManager& m = manager();
  loadLevelsOnce(m._settings.levels, game->world.resources());
  // Two levels leave the asked letter А and just one other, enough for two of the three cards. The
  // levels are loaded beforehand so that there is a list to cut.
  m._settings.levels.resize(2);
  game->object("findWordPn").SetActive(true);
  game->run(2.1f);
  EXPECT_EQ(shownCards(), 3) << "the cards are shown before they are dealt";
  std::vector<std::string> words = shownWords();
  EXPECT_EQ(std::count(words.begin(), words.end(), "арбуз"), 1);
  // Exactly one card comes from the remaining level; it must not be used a second time to fill the
  // third.
  EXPECT_EQ(std::count_if(words.begin(), words.end(),
                          [&](auto& w) { return levelOf(w) == &m._settings.levels[1]; }),
            1);
}

TEST(WordLetters, TheLettersWordsAndTheColourMarkup) {
  // `contains` chooses the rule, the letter anywhere in the word or only at its start, and `of` is
  // the expected answer.
  struct Case {
    const char* word;
    char16_t letter;
    bool contains, of;
  };
  // The asked letter is a capital while the words are in small letters, so case must not matter,
  // yet Ё and Е stay different letters. муравей counts for Й only under the rule of containing, as
  // it does not begin with it.
  for (auto [word, letter, contains, of] : std::vector<Case>{{"арбуз", u'А', false, true},
                                                             {"банан", u'А', false, false},
                                                             {"ёж", u'Ё', false, true},
                                                             {"ёж", u'Е', false, false},
                                                             {"ель", u'Е', false, true},
                                                             {"подъезд", u'Ъ', true, true},
                                                             {"подъезд", u'П', false, true},
                                                             {"сыр", u'Ы', true, true},
                                                             {"сыр", u'Ь', true, false},
                                                             {"муравей", u'Й', true, true},
                                                             {"муравей", u'Й', false, false},
                                                             {"йо-йо", u'Й', true, true}})
    EXPECT_EQ(wordLetters::isWordOf(word, letter, contains), of) << word << " " << ruAlphabet::toUtf8(letter);
  // The markup starts with a space, and the colour is written as red, green and blue only: {1, 0,
  // 0, 1} gives FF0000, without the alpha.
  EXPECT_EQ(wordLetters::firstLetterMarkup("арбуз", {1, 0, 0, 1}), " <color=#FF0000>а</color>рбуз");
  // An empty word still gets its pair of tags, with nothing between them.
  EXPECT_EQ(wordLetters::firstLetterMarkup("", {1, 0, 0, 1}), " <color=#FF0000></color>");
  EXPECT_EQ(wordLetters::letterMarkup("арбуз", u'А', false, {1, 0, 0, 1}), " <color=#FF0000>а</color>рбуз");
  // With the containing rule every occurrence is coloured, here both й, and not just the first.
  EXPECT_EQ(wordLetters::letterMarkup("йо-йо", u'Й', true, {1, 0, 0, 1}),
            " <color=#FF0000>й</color>о-<color=#FF0000>й</color>о");
  EXPECT_EQ(wordLetters::letterMarkup("подъезд", u'Ъ', true, {0, 0, 1, 1}),
            " под<color=#0000FF>ъ</color>езд");
}

}  // namespace
