/*
 * Answers a tap on a letter in one of two ways: it loads the scene numbered for that letter, or
 * stores the letter, opens the game's panel and says the task.
 */
#include "games/letters/LevelSpawner.h"

#include "core/ruAlphabet.h"
#include "engine/log.h"
#include "engine/prefs.h"
#include "engine/world.h"
#include "menu/menu_texts.h"

void LevelSpawner::LvlClicked(int i1) {
  if (!ruAlphabet::inRange(i1)) {
    engine::logError("LevelSpawner.LvlClicked: no letter " + std::to_string(i1) + " (0 to 32)");
    return;
  }
  world().audio().playFree(levelClickSfx);
  if (loadScene) {
    if (payForGame) payForGame();
    world().LoadScene(startIndex + i1);
    return;
  }
  // Stored before the panel is activated, since a board that reads its level in OnEnable would
  // otherwise start with the previous letter.
  engine::PlayerPrefs::store().SetInt(prefKey, i1);
  if (gamePn) gamePn->SetActive(true);
  if (PlayGame) PlayGame->onClick.RemoveAllListeners();
  if (!_source || taskPhrase.empty()) return;
  _source->clip = world().resources().LoadClip(menuTexts::saySound(taskPhrase, i1));
  _source->Play();
}

void LevelSpawner::LateUpdate() {
  if (_source && gamePn && !gamePn->activeInHierarchy() && _source->isPlaying()) _source->Stop();
}
