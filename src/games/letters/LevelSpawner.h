#pragma once
#include <functional>
#include <memory>
#include <string>

#include "engine/audio.h"
#include "engine/ref.h"
#include "engine/resources.h"
#include "menu/LevelLauncher.h"

// The launcher of one mini-game of the learning path: hands the chosen letter to the game, opens the
// game's panel (or, for a kid game, takes the star price and loads the game's scene) and says the game's
// task with the letter, the clip that the game's owl button says again ("Найди слово на букву бэ.").
class LevelSpawner : public LevelLauncher {
 public:
  engine::Ref<engine::GameObject> gamePn;
  std::string prefKey;  // the key under which the game reads its level
  bool loadScene = false;
  std::function<void()> payForGame;  // with loadScene: takes the game's star price before the scene loads
  int startIndex = 0;  // the build index loaded for letter 0 when loadScene is set
  std::shared_ptr<engine::AudioClip> levelClickSfx;
  engine::Ref<engine::AudioSource> _source;  // may be absent: then only the click sounds
  // The phrase key of the game's task: "Music/Say/<taskPhrase>/<letter>" is said. The content makes it
  // per letter, for letters whose words only contain them with the text that says so.
  std::string taskPhrase;

  void LvlClicked(int i1) override;
  // The task belongs to the game: a child who leaves it before the end does not hear the rest.
  void LateUpdate() override;
};
