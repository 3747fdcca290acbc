/*
 * Lends a fixed set of sources to voices and takes them back. acquire ranks the slots by stealCost
 * and age and overwrites the winner's voice, which is how a voice loses its source; stopping the
 * sound is left to the caller.
 */
#include "platform/sdl/openal_source_pool.h"

#include <algorithm>
#include <tuple>

namespace sdl {

SourcePool::SourcePool(const std::vector<ALuint>& sources) {
  for (ALuint s : sources) slots_.push_back(Slot{s});
}

int SourcePool::stealCost(const Slot& slot) const {
  if (slot.voice == 0) return 0;
  ALint state = AL_STOPPED, looping = AL_FALSE;
  alGetSourcei(slot.source, AL_SOURCE_STATE, &state);
  alGetSourcei(slot.source, AL_LOOPING, &looping);
  // A paused sound is in neither state, so it ranks as live: 2, or 3 when looping.
  if (state == AL_STOPPED || state == AL_INITIAL) return 1;
  return looping ? 3 : 2;
}

ALuint SourcePool::acquire(engine::VoiceId voice) {
  Slot* cheapest = &slots_.front();
  auto lowest = std::tuple(stealCost(*cheapest), cheapest->lent);
  for (Slot& slot : slots_) {
    auto cost = std::tuple(stealCost(slot), slot.lent);
    // Tuples compare cost first, then age: of (3,1), (2,7) and (2,4) the last wins.
    if (cost < lowest) {
      cheapest = &slot;
      lowest = cost;
    }
  }
  cheapest->voice = voice;
  cheapest->lent = ++lendings_;
  return cheapest->source;
}

ALuint SourcePool::release(engine::VoiceId voice) {
  auto i = indexOf(voice);
  if (!i) return 0;
  slots_[*i].voice = 0;
  return slots_[*i].source;
}

ALuint SourcePool::find(engine::VoiceId voice) const {
  auto i = indexOf(voice);
  return i ? slots_[*i].source : 0;
}

std::optional<size_t> SourcePool::indexOf(engine::VoiceId voice) const {
  // 0 marks free slots, so searching for it would find one.
  if (voice == 0) return std::nullopt;
  auto it = std::find_if(slots_.begin(), slots_.end(), [voice](const Slot& s) { return s.voice == voice; });
  if (it == slots_.end()) return std::nullopt;
  return static_cast<size_t>(it - slots_.begin());
}

std::vector<ALuint> SourcePool::sources() const {
  std::vector<ALuint> all;
  for (const Slot& s : slots_) all.push_back(s.source);
  return all;
}

}  // namespace sdl
