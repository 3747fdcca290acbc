/*
 * Starts a mini-game for a chosen letter. LvlClicked either loads the letter's own scene or stores
 * the letter, opens the panel and starts the spoken prompt. speakAfterPrompt then carries on
 * across waits, each as long as the clip that is on the shared audio source at that moment.
 */
#include "games/letters/LevelSpawner.h"

#include "core/ruAlphabet.h"
#include "engine/async.h"
#include "engine/log.h"
#include "engine/prefs.h"
#include "engine/world.h"
#include "menu/LetterSound.h"
#include "menu/MenuHandler.h"

namespace {

// A missing clip counts as 0 ms, a clip of 1.25 s as 1250 ms.
int clipMilliseconds(const engine::AudioSource& source) {
  return source.clip ? static_cast<int>(source.clip->length * 1000.0f) : 0;
}

void playOn(engine::AudioSource& source, std::shared_ptr<engine::AudioClip> clip) {
  source.clip = std::move(clip);
  source.Play();
}

// After the prompt: "where is the letter?" (when asked for), then the letter itself.
engine::Task speakAfterPrompt(engine::World& world, engine::Ref<engine::AudioSource> source, bool askWhere,
                              std::shared_ptr<engine::AudioClip> gdeBukva,
                              std::shared_ptr<engine::AudioClip> letter) {
  if (askWhere) {
    co_await engine::Delay{world, clipMilliseconds(*source)};
    // The source may have gone during the wait, so it is tested again before use.
    if (!source) co_return;
    playOn(*source, std::move(gdeBukva));
  }
  co_await engine::Delay{world, clipMilliseconds(*source)};
  if (source) playOn(*source, std::move(letter));
}

bool wordsOnlyContain(char16_t letter) { return letter == u'Ъ' || letter == u'Ы' || letter == u'Ь'; }

}  // namespace

void LevelSpawner::LvlClicked(int i1) {
  if (!ruAlphabet::inRange(i1)) {
    engine::logError("LevelSpawner.LvlClicked: no letter " + std::to_string(i1) + " (0 to 32)");
    return;
  }
  world().audio().playFree(levelClickSfx);
  auto letter = world().resources().LoadClip(letterSoundPath(ruAlphabet::at(i1)));
  if (loadScene) {
    if (MenuHandler::Instance) MenuHandler::Instance->RemoveStars();
    world().LoadScene(startIndex + i1);
    return;
  }
  // Stored before the panel opens, since a game may read its level as soon as it is enabled.
  engine::PlayerPrefs::store().SetInt(prefKey, i1);
  if (gamePn) gamePn->SetActive(true);
  if (PlayGame) PlayGame->onClick.RemoveAllListeners();
  if (!_source) return;
  playOn(*_source,
         promptLetterInside && wordsOnlyContain(ruAlphabet::at(i1)) ? promptLetterInside : _soundActivateLvl);
  speakAfterPrompt(world(), _source, levelKey == "FindWordGame", gdeBukva, letter);
}
