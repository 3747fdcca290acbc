#pragma once
// The interface sounds, synthesised here: soft attacks, each at its own level beneath the voice.
#include <string>
#include <vector>

#include "pcm.h"

namespace content {

struct InterfaceSound {
  std::string resource;   // "Music/PLAY"
  double below_voice_db;  // its level (median_level_db) this far under the speech
  Pcm (*draw)();
};

const std::vector<InterfaceSound>& interface_sounds();

// Draws the sound and finishes it at its level.
Pcm make_interface_sound(const InterfaceSound& sound);

}  // namespace content
