/*
 * Keeps the list of sounding voices in step with game time and passes changes on to the device,
 * when there is one. An AudioSource holds no voices itself: it asks the world's AudioSystem to add
 * them, keeps the id of its own clip's voice in main_, and later finds its voices by that id or by
 * its own pointer. The model, not the device, decides when a sound ends: advance moves the
 * positions on, then remove takes finished voices out and stops them on the device. Ids only rise,
 * so the list stays sorted by id and a stale id finds nothing.
 */
#include "engine/audio.h"

#include <algorithm>
#include <cmath>

#include <nlohmann/json.hpp>

#include "engine/object.h"
#include "engine/world.h"

namespace engine {

namespace {
constexpr double kEndEpsilon = 1e-6;  // a 1 s clip ends after 100 frames of 0.01 s despite rounding

const char* howName(AudioSystem::Kind k) {
  switch (k) {
    case AudioSystem::Kind::Play: return "play";
    case AudioSystem::Kind::OneShot: return "oneshot";
    case AudioSystem::Kind::Free: return "free";
  }
  return "play";
}
}  // namespace

AudioSystem::Voice& AudioSystem::add(Kind kind, AudioSource* source, std::shared_ptr<AudioClip> clip,
                                     float pitch, float volume, bool loop) {
  Voice v;
  v.id = nextId_++;
  v.kind = kind;
  v.source = source;
  v.clip = std::move(clip);
  v.pitch = pitch;
  v.volume = volume;
  v.loop = loop;
  report(v, howName(kind));
  // A missing clip still gets a voice in the model, but the device is not asked to start it.
  if (device_ && v.clip && !v.clip->missing) device_->start(v.id, *v.clip, 0, pitch, gain(v), loop);
  voices_.push_back(std::move(v));
  if (kind != Kind::Play) {
    shortVoices_.push_back(voices_.back().id);
    ++shortCount_;
    capShortVoices();
  }
  // Looked up afresh, because capShortVoices may have erased an earlier voice and shifted this
  // one. The reference holds only until the list changes again.
  return voices_.back();
}

void AudioSystem::setGainOf(std::function<float(const AudioClip&)> gainOf) {
  gainOf_ = std::move(gainOf);
  if (!device_) return;
  for (auto& v : voices_)
    if (v.clip && !v.clip->missing) device_->update(v.id, v.pitch, gain(v), v.loop);
}

void AudioSystem::setDevice(std::unique_ptr<AudioDevice> device) {
  device_ = std::move(device);
  if (!device_) return;
  for (auto& v : voices_) {
    if (!v.clip || v.clip->missing) continue;
    device_->start(v.id, *v.clip, static_cast<float>(v.position), v.pitch, gain(v), v.loop);
    // A start carries no paused state, so a paused voice is begun at its position and then halted
    // at once.
    if (v.paused) device_->pause(v.id, true);
  }
}

void AudioSystem::report(const Voice& v, const char* how) const {
  nlohmann::json e{{"ev", "sound"}, {"how", how}, {"pitch", v.pitch}, {"volume", v.volume}};
  if (!v.clip || v.clip->missing) {
    e["clip"] = nullptr;
    e["path"] = v.clip ? v.clip->path : "";
  } else {
    e["clip"] = v.clip->path;
  }
  e["source"] = v.source ? nlohmann::json(v.source->gameObject().name) : nlohmann::json(nullptr);
  world_.emit(std::move(e));
}

void AudioSystem::capShortVoices() {
  // The 33rd short voice raises shortCount_ to 33, so ids are taken from the front until one that
  // still sounds is removed. An id whose voice has already ended changes no count, and the loop
  // goes on to the next.
  while (shortCount_ > kMaxShortVoices && !shortVoices_.empty()) {
    VoiceId oldest = shortVoices_.front();
    shortVoices_.pop_front();
    remove(oldest);
  }
  // Forget the ids of those that ended by themselves.
  if (shortVoices_.size() > 2 * shortCount_ + 64)
    std::erase_if(shortVoices_, [&](VoiceId id) { return locate(id) == voices_.end(); });
}

std::vector<AudioSystem::Voice>::iterator AudioSystem::locate(VoiceId id) {
  auto it = std::lower_bound(voices_.begin(), voices_.end(), id,
                             [](const Voice& v, VoiceId i) { return v.id < i; });
  return it != voices_.end() && it->id == id ? it : voices_.end();
}

void AudioSystem::remove(VoiceId id) {
  auto it = locate(id);
  if (it == voices_.end()) return;
  // This also runs for voices with a missing clip, so a device has to accept an id it was never
  // given to start.
  if (device_) device_->stop(id);
  if (it->kind != Kind::Play) --shortCount_;
  voices_.erase(it);
}

double AudioSystem::secondsToNextEnd() const {
  double next = INFINITY;
  for (auto& v : voices_) {
    // At pitch 0 or below the position never moves towards the end, and the division below would
    // be meaningless. For the rest, a 2 s clip at position 0.5 with pitch 1.5 has 1 s left.
    if (v.paused || v.loop || v.pitch <= 0) continue;
    double length = v.clip ? v.clip->length : 0;
    next = std::min(next, std::max(0.0, (length - v.position) / v.pitch));
  }
  return next;
}

void AudioSystem::removeIf(const std::function<bool(const Voice&)>& pred) {
  // The ids are gathered first, since remove erases from voices_ and would invalidate the loop
  // over it.
  std::vector<VoiceId> ids;
  for (auto& v : voices_)
    if (pred(v)) ids.push_back(v.id);
  for (VoiceId id : ids) remove(id);
}

AudioSystem::Voice* AudioSystem::find(VoiceId id) {
  auto it = locate(id);
  return it == voices_.end() ? nullptr : &*it;
}

void AudioSystem::playFree(std::shared_ptr<AudioClip> clip, float volume) {
  add(Kind::Free, nullptr, std::move(clip), 1, volume, false);
}

void AudioSystem::advance(float dt) {
  std::vector<VoiceId> ended;
  for (auto& v : voices_) {
    if (v.paused) continue;
    double length = v.clip ? v.clip->length : 0;
    v.position += static_cast<double>(dt) * v.pitch;
    if (v.position + kEndEpsilon < length) continue;
    // A loop keeps its overshoot: position 1.25 in a 1 s clip goes on at 0.25. With length 0 there
    // is nothing to repeat and fmod would give NaN, so such a voice ends instead.
    if (v.loop && length > 0)
      v.position = std::fmod(v.position, length);
    else
      ended.push_back(v.id);
  }
  for (VoiceId id : ended) remove(id);
}

// --- AudioSource ---------------------------------------------------------------------------------------

void AudioSource::Play() {
  if (!isActiveAndEnabled()) return;
  auto& audio = world().audio();
  // Playing again restarts the clip and leaves the one-shots alone. Ids begin at 1, so a main_ of
  // 0 removes nothing.
  audio.remove(main_);
  main_ = audio.add(AudioSystem::Kind::Play, this, clip, pitch_, volume_, loop_).id;
}

void AudioSource::Pause() {
  auto& audio = world().audio();
  for (auto& v : audio.voices_)
    if (v.source == this && !v.paused) {
      v.paused = true;
      if (audio.device_) audio.device_->pause(v.id, true);
    }
}

void AudioSource::UnPause() {
  auto& audio = world().audio();
  for (auto& v : audio.voices_)
    if (v.source == this && v.paused) {
      v.paused = false;
      if (audio.device_) audio.device_->pause(v.id, false);
    }
}

void AudioSource::Stop() {
  world().audio().removeIf([this](auto& v) { return v.source == this; });
  main_ = 0;
}

void AudioSource::PlayOneShot(std::shared_ptr<AudioClip> shot, float volumeScale) {
  if (!isActiveAndEnabled()) return;
  world().audio().add(AudioSystem::Kind::OneShot, this, std::move(shot), pitch_, volume_ * volumeScale, false);
}

// Tells of the source's own clip only; one-shots do not count. A clip that has ended leaves its
// old id in main_, which find answers with null.
bool AudioSource::isPlaying() const {
  auto* v = world().audio().find(main_);
  return v && !v->paused && v->clip && !v->clip->missing;
}

float AudioSource::playTime() const {
  auto* v = world().audio().find(main_);
  return v ? static_cast<float>(v->position) : 0;
}

void AudioSource::setPitch(float p) {
  pitch_ = p;
  pushParams();
}

void AudioSource::setVolume(float v) {
  volume_ = std::clamp(v, 0.0f, 1.0f);
  pushParams();
}

void AudioSource::setLoop(bool l) {
  loop_ = l;
  pushParams();
}

// One-shots follow the source's pitch and volume, as its own clip does.
void AudioSource::pushParams() {
  auto& audio = world().audio();
  for (auto& v : audio.voices_) {
    if (v.source != this) continue;
    v.pitch = pitch_;
    if (v.id == main_) {
      v.volume = volume_;
      v.loop = loop_;
    }
    if (audio.device_) audio.device_->update(v.id, v.pitch, audio.gain(v), v.loop);
  }
}

// Voices hold a plain pointer to their source, so they have to be gone before the source is
// destroyed.
void AudioSource::OnDisable() { Stop(); }

}  // namespace engine
