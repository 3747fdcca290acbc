#pragma once
#include <memory>
#include <string>

#include "engine/audio.h"
#include "engine/ref.h"
#include "engine/resources.h"
#include "menu/LevelLauncher.h"

// The launcher of one mini-game of the learning path: hands the chosen letter to the game, opens the
// game's panel (or, for a kid game, takes the star price and loads the game's scene) and speaks a prompt
// followed by the letter.
class LevelSpawner : public LevelLauncher {
 public:
  engine::Ref<engine::GameObject> gamePn;
  std::string prefKey;  // the key under which the game reads its level
  bool loadScene = false;
  int startIndex = 0;  // the build index loaded for letter 0 when loadScene is set
  std::shared_ptr<engine::AudioClip> levelClickSfx;
  engine::Ref<engine::AudioSource> _source;  // may be absent: then only the click sounds
  std::shared_ptr<engine::AudioClip> _soundActivateLvl;
  // Said instead of _soundActivateLvl at Ъ, Ы and Ь, whose words only contain them ("Найди слово с
  // буквой"); absent: _soundActivateLvl at every letter.
  std::shared_ptr<engine::AudioClip> promptLetterInside;
  std::shared_ptr<engine::AudioClip> gdeBukva;  // "where is the letter?", for the find-the-word game

  // Returns at its first wait; the spoken parts follow one after another, each when the clip before it
  // has had its length.
  void LvlClicked(int i1) override;
};
