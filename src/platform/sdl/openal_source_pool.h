#pragma once
#include <AL/al.h>

#include <cstdint>
#include <optional>
#include <vector>

#include "engine/audio.h"

namespace sdl {

// The OpenAL sources made once when the device opens; each plays one engine voice at a time.
class SourcePool {
 public:
  // `sources` must not be empty.
  explicit SourcePool(const std::vector<ALuint>& sources);

  // Lends a source to `voice`: a free one, else one whose sound has ended, else the source of the oldest
  // voice that does not loop (one-shots and free-standing sounds), else that of the oldest voice.
  // The voice it is taken from loses it.
  ALuint acquire(engine::VoiceId voice);
  // Takes the source back from `voice`; 0 when the voice has none.
  ALuint release(engine::VoiceId voice);
  // The source that plays `voice`, 0 when none does.
  ALuint find(engine::VoiceId voice) const;
  std::vector<ALuint> sources() const;

 private:
  struct Slot {
    ALuint source = 0;
    engine::VoiceId voice = 0;  // 0 when free
    uint64_t lent = 0;          // when it was lent, in lendings
  };
  int stealCost(const Slot& slot) const;
  std::optional<size_t> indexOf(engine::VoiceId voice) const;

  std::vector<Slot> slots_;
  uint64_t lendings_ = 0;
};

}  // namespace sdl
