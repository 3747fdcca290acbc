#pragma once
// What a sound file holds (format and length) from its headers alone, without decoding it.
#include <string>
#include <vector>

#include "engine/resources.h"

namespace engine {

// The extensions a sound resource may have, in the order they are tried: the content's clips are Ogg
// Vorbis; WAV is what the game itself records.
inline const std::vector<std::string> kSoundExtensions{".ogg", ".wav"};

// Reads channels, rate and length from an Ogg Vorbis file: its first page and its last; false when it is
// not one.
bool readOggVorbisInfo(const std::string& file, AudioClip& clip);
// An Ogg Vorbis or a WAV file; false when it is neither.
bool readSoundInfo(const std::string& file, AudioClip& clip);

}  // namespace engine
