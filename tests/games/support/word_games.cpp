/*
 * Plays the two word games through the driver's taps and finger strokes. For find-the-word, a card
 * is chosen by comparing its text with the asked letter, and winFindWord waits for such a card
 * before each tap; for the scratch game each cover is rubbed and then the next letter called.
 */
#include "games/support/word_games.h"

#include "core/ruAlphabet.h"
#include "engine/ui/scratch_card.h"
#include "games/words/FindWordManager.h"
#include "games/words/word_letters.h"
#include "platform/headless/commands.h"

namespace {

engine::GameObject* findCard(MenuRun& game, bool right) {
  auto* manager = game.object("findWordPn").GetComponent<FindWordManager>();
  char16_t asked = ruAlphabet::firstLetter(manager->findLetter->text);
  for (size_t i = 0; i < manager->buttons.size(); ++i) {
    auto& button = manager->buttons[i];
    // Hidden and answered cards are passed over, so null can also mean that no card takes a tap
    // yet; waitForCards relies on this.
    if (!button->gameObject().activeInHierarchy() || !button->interactable) continue;
    if (wordLetters::isWordOf(manager->wordText[i]->text, asked, manager->currentLevel().wordsContain) ==
        right)
      return &button->gameObject();
  }
  return nullptr;
}

}  // namespace

engine::GameObject* rightCard(MenuRun& game) { return findCard(game, true); }
engine::GameObject* wrongCard(MenuRun& game) { return findCard(game, false); }

bool waitForCards(MenuRun& game, float seconds) {
  for (float waited = 0; waited < seconds; waited += 0.01f) {
    if (rightCard(game)) return true;
    game.frame();
  }
  return false;
}

void winFindWord(MenuRun& game) {
  for (int round = 0; round < 3; ++round) {
    if (!waitForCards(game)) return;
    game.tap("findWordPn/Cards/" + rightCard(game)->name);
  }
}

void rub(MenuRun& game, const std::string& cardPath, float part) {
  engine::GameObject& card = game.object(cardPath);
  // The gap of 1.5 radii is less than the brush's full width of two.
  float gap = card.GetComponent<engine::ScratchCard>()->brushRadius * 1.5f;
  headless::DriverState state{game.world, {}};
  headless::fingerStroke(state, headless::rubbingPath(card, gap, part));
}

void winScratch(MenuRun& game) {
  for (int k = 1; k <= 3; ++k) {
    rub(game, "scratchLvl/Letter" + std::to_string(k) + "/Cover");
    // Three cards need only two moves onward.
    if (k < 3) {
      game.tap("scratchLvl/nextLetter");
      game.frame();
    }
  }
}
