#pragma once
// The interface sounds, synthesised here: soft attacks, no clipping, peaks a few dB under full scale.
#include <string>
#include <vector>

#include "pcm.h"

namespace content {

struct InterfaceSound {
  std::string resource;  // "Music/PLAY"
  double peak_dbfs;
  Pcm (*draw)();
};

const std::vector<InterfaceSound>& interface_sounds();

// Draws the sound and brings it to its peak level.
Pcm make_interface_sound(const InterfaceSound& sound);

}  // namespace content
