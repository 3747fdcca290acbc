// A won level: the bookkeeping, the victory panel and its fireworks.
#include "core/PrefsKeys.h"
#include "core/PrefsStore.h"
#include "core/Stars.h"
#include "engine/prefs.h"
#include "menu/MenuHandler.h"
#include "menu/menu_texts.h"

// Takes the title and delay from the caller and looks the game up by its key, whereas winGame
// reads them all from the game's own entry.
void MenuHandler::VictoryPn(float delay, std::string letter, std::string lvlKey, std::string gameName,
                            int currentLvlIndex, bool alreadyPassed) {
  bookVictory(pathGameWithPrefix(lvlKey), delay, letter, lvlKey, gameName, currentLvlIndex, alreadyPassed);
}

void MenuHandler::winGame(PathGameId id, const std::string& letter, int letterIndex, bool alreadyPassed) {
  const PathGame& game = pathGame(id);
  bookVictory(&game, game.victoryDelay, letter, game.starPrefix, game.title, letterIndex, alreadyPassed);
}

// Everything is stored before the delayed panel is started, so the win counts even if the panel
// never gets to show. game may be null; the win is then booked as an ordinary game, not an exam.
void MenuHandler::bookVictory(const PathGame* game, float delay, const std::string& letter,
                              const std::string& starPrefix, const std::string& title, int currentLvlIndex,
                              bool alreadyPassed) {
  using storedRange::kMostCount;
  // Only first-time wins count towards the sticker reward, which sets this back to 0.
  if (!alreadyPassed)
    PrefsStore::SetVariable(PrefsKeys::PassGameCount,
                            PrefsStore::GetIntInRange(PrefsKeys::PassGameCount, 0, kMostCount) + 1);
  // Repeated wins earn stars too: this is the balance that RemoveStars spends, separate from the
  // stars stored per letter.
  PrefsStore::SetVariable(PrefsKeys::AllStarCount,
                          PrefsStore::GetIntInRange(PrefsKeys::AllStarCount, 0, kMostCount) + 3);
  auto& store = engine::PlayerPrefs::store();
  store.SetInt(PrefsKeys::AllLevelsPassed,
               PrefsStore::GetIntInRange(PrefsKeys::AllLevelsPassed, 0, kMostCount) + 1);
  gameStars::recordLetterWon(starPrefix, currentLvlIndex);
  bool exam = game && game->id == PathGameId::FindWord;
  if (victoryText) victoryText->text = menuTexts::victoryText(title, exam);
  if (victoryLearnedLetter) victoryLearnedLetter->text = letter;
  _victoryGame = game;
  _victoryLetter = currentLvlIndex;
  // Stays set until the delay in FireworkAnimation has passed; until then ShowPendingVictory can
  // bring the panel forward.
  _victoryPending = true;
  StartRoutine(FireworkAnimation(delay), "FireworkAnimation");
}

bool MenuHandler::ShowPendingVictory() {
  if (!_victoryPending) return false;
  // The delayed run must stop first, or it would show the panel and play the sound a second time.
  StopRoutine("FireworkAnimation");
  StartRoutine(FireworkAnimation(0), "FireworkAnimation");
  return true;
}

void MenuHandler::StartFireworkAnimationSlideShow(float delay) {
  StartRoutine(FireworkAnimation(delay), "FireworkAnimation");
}

engine::Routine MenuHandler::FireworkAnimation(float delay) {
  co_await engine::WaitSeconds{delay};
  _victoryPending = false;
  if (victoryPn) victoryPn->SetActive(true);
  if (audioSource) audioSource->PlayOneShot(fireworkSfx);
  for (auto& firework : fireworks) {
    if (firework) firework->SetBool("Play", true);
    co_await engine::WaitSeconds{0.15f};
  }
  co_await engine::WaitSeconds{3};
  // The fireworks go out in the order they were lit. With four of them, the first goes out 4 ×
  // 0.15 + 3 = 3.6 seconds after the panel appears. Empty places still take their pause, so the
  // rhythm holds.
  for (auto& firework : fireworks) {
    if (firework) firework->SetBool("Play", false);
    co_await engine::WaitSeconds{0.1f};
  }
}
