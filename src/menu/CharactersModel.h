#pragma once
#include <memory>
#include <vector>

#include "engine/resources.h"

// The letter clips of the typing trainer, which the catalogue's logo walks through as well.
struct CharactersModel {
  std::vector<std::shared_ptr<engine::AudioClip>> alphabet;  // one clip per letter, named by its letter
  std::shared_ptr<engine::AudioClip> audioCLick;             // a key's click
};
