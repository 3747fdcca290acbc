#pragma once
#include <AL/al.h>
#include <AL/alc.h>
#include <AL/alext.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/audio.h"
#include "platform/sdl/openal_source_pool.h"

namespace sdl {

// Plays the engine's voices through OpenAL Soft: one OpenAL source per voice from a pool made once, and
// one buffer per sound file, decoded on its first start. The buffers kept hold at most kKeptBytes of
// samples: past that, the longest unplayed ones that no source holds go, and are decoded again if asked for. Errors are logged, never fatal.
// One device is open at a time (its context is the current one).
class OpenAlDevice : public engine::AudioDevice {
 public:
  // OpenAL Soft gives 256 sources; the engine keeps at most 32 short voices plus one per audio source.
  static constexpr int kPoolSize = 48;
  // About a minute and a half of the game's clips (22 kHz mono): what a screen plays, and not much more.
  static constexpr size_t kKeptBytes = size_t{4} << 20;

  ~OpenAlDevice() override;
  OpenAlDevice(const OpenAlDevice&) = delete;
  OpenAlDevice& operator=(const OpenAlDevice&) = delete;

  void start(engine::VoiceId voice, const engine::AudioClip& clip, float offset, float pitch, float gain,
             bool loop) override;
  void stop(engine::VoiceId voice) override;
  void pause(engine::VoiceId voice, bool paused) override;
  void update(engine::VoiceId voice, float pitch, float gain, bool loop) override;
  // Stops the mixing, which costs CPU even in silence, until the next start.
  void rest() override;

  // The OpenAL source that plays `voice`, 0 when none does.
  ALuint sourceOf(engine::VoiceId voice) const { return pool_.find(voice); }

 private:
  struct CloseDevice {
    void operator()(ALCdevice* device) const;
  };
  struct DestroyContext {
    void operator()(ALCcontext* context) const;
  };
  using DeviceHandle = std::unique_ptr<ALCdevice, CloseDevice>;
  using ContextHandle = std::unique_ptr<ALCcontext, DestroyContext>;

  friend std::unique_ptr<engine::AudioDevice> openAudioDevice(std::string& error);
  OpenAlDevice(DeviceHandle device, ContextHandle context, const std::vector<ALuint>& sources);
  ALuint bufferFor(const std::string& file);
  void shed(const std::string& asked);

  DeviceHandle device_;
  ContextHandle context_;
  SourcePool pool_;
  struct Buffer {
    ALuint id = 0;  // 0 for a file that does not decode
    size_t bytes = 0;
    uint64_t lastStart = 0;
  };
  std::map<std::string, Buffer> buffers_;  // by file
  size_t keptBytes_ = 0;
  uint64_t starts_ = 0;
  LPALCDEVICEPAUSESOFT pauseDevice_ = nullptr;  // null without ALC_SOFT_pause_device
  LPALCDEVICERESUMESOFT resumeDevice_ = nullptr;
  bool resting_ = false;
};

// Opens the default sound device; null, with the reason in `error`, when none opens.
std::unique_ptr<engine::AudioDevice> openAudioDevice(std::string& error);

}  // namespace sdl
