#pragma once
#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <vector>

#include "engine/component.h"
#include "engine/math.h"
#include "engine/resources.h"

namespace engine {

class World;
class AudioSource;

using VoiceId = uint64_t;

// Where the sound really plays. The engine keeps the model (what plays, where in the clip, until when);
// the device follows it. The default device is silent.
class AudioDevice {
 public:
  virtual ~AudioDevice() = default;
  virtual void start(VoiceId, const AudioClip&, float offset, float pitch, float gain, bool loop) = 0;
  virtual void stop(VoiceId) = 0;
  virtual void pause(VoiceId, bool paused) = 0;
  virtual void update(VoiceId, float pitch, float gain, bool loop) = 0;
  // Nothing sounds: the device may stop working until the next start.
  virtual void rest() {}
};

// Keeps every sounding voice: the clip of each source, its one-shots, and free-standing sounds. A clip of
// length L at pitch p sounds for L / p seconds of game time.
class AudioSystem {
 public:
  enum class Kind { Play, OneShot, Free };
  struct Voice {
    VoiceId id = 0;
    Kind kind = Kind::Play;
    AudioSource* source = nullptr;  // null for free-standing sounds
    std::shared_ptr<AudioClip> clip;
    double position = 0;  // seconds into the clip
    float pitch = 1;
    float volume = 1;  // of the voice itself; one-shots multiply the source's volume
    bool loop = false;
    bool paused = false;
  };

  // One-shots and free-standing sounds beyond this many cut off the oldest.
  static constexpr size_t kMaxShortVoices = 32;

  explicit AudioSystem(World& world) : world_(world) {}
  // What sounds already goes on on the new device, from where it has got to.
  void setDevice(std::unique_ptr<AudioDevice> device);
  AudioDevice* device() const { return device_.get(); }

  // Plays `clip` once, independent of any source (at the camera: no position effect on a 2D screen).
  void playFree(std::shared_ptr<AudioClip> clip, float volume = 1);
  // In the order they began.
  const std::vector<Voice>& voices() const { return voices_; }
  void advance(float dt);
  // Seconds of game time until the first sound that does not loop ends; infinity when none will.
  double secondsToNextEnd() const;
  // A gain over every voice by what its clip is, on top of the voice's own volume (the player's volume
  // settings for speech and for effects); sounding voices follow a new one at once.
  void setGainOf(std::function<float(const AudioClip&)> gainOf);
  // Lets the device rest when nothing sounds (a window that is about to sleep calls it).
  void rest() {
    if (voices_.empty() && device_) device_->rest();
  }

 private:
  friend class AudioSource;
  Voice& add(Kind kind, AudioSource* source, std::shared_ptr<AudioClip> clip, float pitch, float volume,
             bool loop);
  void remove(VoiceId id);
  void removeIf(const std::function<bool(const Voice&)>& pred);
  Voice* find(VoiceId id);
  std::vector<Voice>::iterator locate(VoiceId id);
  void report(const Voice& v, const char* how) const;
  void capShortVoices();
  float gain(const Voice& v) const { return gainOf_ && v.clip ? v.volume * gainOf_(*v.clip) : v.volume; }

  World& world_;
  std::unique_ptr<AudioDevice> device_;
  std::vector<Voice> voices_;        // ids rise in this order
  std::deque<VoiceId> shortVoices_;  // one-shots and free sounds, oldest first (some may have ended)
  size_t shortCount_ = 0;            // of those still sounding
  VoiceId nextId_ = 1;
  std::function<float(const AudioClip&)> gainOf_;
};

// A sound player on a scene object: one clip of its own, plus one-shots that overlap it.
class AudioSource : public Component {
 public:
  std::shared_ptr<AudioClip> clip;

  void Play();
  void Pause();
  void UnPause();
  void Stop();
  void PlayOneShot(std::shared_ptr<AudioClip> shot, float volumeScale = 1);
  bool isPlaying() const;
  // Play position in the clip, in seconds.
  float playTime() const;

  float pitch() const { return pitch_; }
  void setPitch(float p);
  float volume() const { return volume_; }
  void setVolume(float v);
  bool loop() const { return loop_; }
  void setLoop(bool l);

  void OnDisable() override;

 private:
  void pushParams();
  VoiceId main_ = 0;
  float pitch_ = 1;
  float volume_ = 1;
  bool loop_ = false;
};

}  // namespace engine
