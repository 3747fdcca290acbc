// The sound path over one input: the engine's header reader with its limits, then the decoder that makes
// the samples a sound card plays.
#include <cstddef>
#include <cstdint>
#include <string>

#include "engine/resources.h"
#include "fuzz_input.h"
#include "platform/sdl/sound_file.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::string file = writeInput(data, size, "clip.wav");
  engine::Resources resources(inputFolder());
  // A sound the engine takes is within the limits, and so is what the decoder gives.
  if (auto clip = resources.LoadClip("clip"); !clip->missing && clip->length > engine::kLongestSoundSeconds)
    __builtin_trap();
  std::string error;
  if (auto pcm = sdl::decodeSoundFile(file, error);
      pcm && !engine::soundBeyondLimits(pcm->channels, pcm->rate,
                                        static_cast<int64_t>(pcm->samples.size()) / pcm->channels)
                  .empty())
    __builtin_trap();
  return 0;
}
