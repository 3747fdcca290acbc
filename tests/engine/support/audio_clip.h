#pragma once
#include <memory>
#include <string>

#include "engine/audio.h"

// A mono clip of that length that no file stands behind.
inline std::shared_ptr<engine::AudioClip> clipOf(float seconds, std::string path = "Music/А") {
  auto clip = std::make_shared<engine::AudioClip>();
  clip->path = std::move(path);
  clip->length = seconds;
  clip->frequency = 22050;
  clip->channels = 1;
  clip->samples = static_cast<int>(seconds * 22050);
  return clip;
}
