/*
 * Plays the game's sounds through OpenAL, with a pool that ties each playing voice to a source.
 * openAudioDevice opens the device, the context and the sources in that order and hands over an
 * object only when all three are there; otherwise it says why in `error`. start gets a clip's
 * samples from bufferFor, which keeps decoded files for later starts and sheds the oldest above a
 * byte limit. stop, pause and update find the source by its voice and do nothing when there is
 * none. rest pauses the whole device, and the next start that has samples wakes it.
 */
#include "platform/sdl/openal_device.h"

#include <AL/alext.h>
#include <AL/efx.h>

#include <algorithm>
#include <optional>
#include <string_view>
#include <utility>

#include "engine/log.h"
#include "platform/sdl/sound_file.h"
#include "platform/sdl/stderr_capture.h"

namespace sdl {

namespace {

// OpenAL keeps the first error until alGetError reads and clears it, so one check after several
// calls reports the earliest failure among them.
void checkAl(const std::string& what) {
  ALenum error = alGetError();
  if (error != AL_NO_ERROR) engine::logError("OpenAL error while " + what + ": " + alGetString(error));
}

// OpenAL Soft's bsinc24 resampler ("23rd order Sinc") keeps pitched sounds clean; its default aliases.
std::optional<ALint> cleanResampler() {
  if (!alIsExtensionPresent("AL_SOFT_source_resampler")) return std::nullopt;
  auto resamplerName = reinterpret_cast<LPALGETSTRINGISOFT>(alGetProcAddress("alGetStringiSOFT"));
  if (!resamplerName) return std::nullopt;
  ALint count = alGetInteger(AL_NUM_RESAMPLERS_SOFT);
  // Searched by name, as the index of a resampler is not fixed; without a match the sources keep
  // their default.
  for (ALint i = 0; i < count; ++i)
    if (std::string_view(resamplerName(AL_RESAMPLER_NAME_SOFT, i)) == "23rd order Sinc") return i;
  return std::nullopt;
}

// Sounds of a 2D game play at the listener, unpanned.
std::vector<ALuint> makeSources(int count) {
  std::optional<ALint> resampler = cleanResampler();
  std::vector<ALuint> sources;
  for (int i = 0; i < count; ++i) {
    ALuint source = 0;
    alGenSources(1, &source);
    // The device may grant fewer sources than asked for. The first refusal ends the loop and the
    // pool makes do with those already made; openAudioDevice gives up only when there are none.
    if (alGetError() != AL_NO_ERROR) break;
    alSourcei(source, AL_SOURCE_RELATIVE, AL_TRUE);
    if (resampler) alSourcei(source, AL_SOURCE_RESAMPLER_SOFT, *resampler);
    sources.push_back(source);
  }
  checkAl("setting up the sound sources");
  return sources;
}

void setParams(ALuint source, float pitch, float gain, bool loop) {
  // OpenAL rejects a negative pitch or gain, so both stop at 0.
  alSourcef(source, AL_PITCH, std::max(pitch, 0.0f));
  alSourcef(source, AL_GAIN, std::max(gain, 0.0f));
  alSourcei(source, AL_LOOPING, loop ? AL_TRUE : AL_FALSE);
}

ALuint makeBuffer(const std::string& file, size_t& bytes) {
  std::string error;
  std::optional<Pcm16> pcm = decodeSoundFile(file, error);
  if (!pcm) {
    engine::logError("cannot play " + file + ": " + error);
    return 0;
  }
  ALuint buffer = 0;
  // OpenAL wants the size in bytes: 88200 samples of 16 bits make 176400.
  bytes = pcm->samples.size() * sizeof(int16_t);
  alGenBuffers(1, &buffer);
  alBufferData(buffer, pcm->channels == 1 ? AL_FORMAT_MONO16 : AL_FORMAT_STEREO16, pcm->samples.data(),
               static_cast<ALsizei>(bytes), pcm->rate);
  if (ALenum e = alGetError(); e != AL_NO_ERROR) {
    engine::logError("cannot play " + file + ": OpenAL refuses its samples (" + alGetString(e) + ")");
    alDeleteBuffers(1, &buffer);
    return 0;
  }
  return buffer;
}

// A null device is meant for a failed alcOpenDevice, when there is no device to ask for the error.
std::string alcErrorText(ALCdevice* device) { return alcGetString(device, alcGetError(device)); }

}  // namespace

void OpenAlDevice::CloseDevice::operator()(ALCdevice* device) const { alcCloseDevice(device); }

void OpenAlDevice::DestroyContext::operator()(ALCcontext* context) const {
  // A current context cannot be destroyed by OpenAL's rules, so it is released first.
  alcMakeContextCurrent(nullptr);
  alcDestroyContext(context);
}

OpenAlDevice::OpenAlDevice(DeviceHandle device, ContextHandle context, const std::vector<ALuint>& sources)
    : device_(std::move(device)), context_(std::move(context)), pool_(sources) {
  if (alcIsExtensionPresent(device_.get(), "ALC_SOFT_pause_device")) {
    pauseDevice_ = reinterpret_cast<LPALCDEVICEPAUSESOFT>(alcGetProcAddress(device_.get(), "alcDevicePauseSOFT"));
    resumeDevice_ =
        reinterpret_cast<LPALCDEVICERESUMESOFT>(alcGetProcAddress(device_.get(), "alcDeviceResumeSOFT"));
  }
}

void OpenAlDevice::rest() {
  // resting_ becomes true only when both functions exist, which is why start can call
  // resumeDevice_ without a check.
  if (resting_ || !pauseDevice_ || !resumeDevice_) return;
  pauseDevice_(device_.get());
  resting_ = true;
}

// Sources and buffers go before the context that holds them.
OpenAlDevice::~OpenAlDevice() {
  std::vector<ALuint> sources = pool_.sources();
  // Sources go before the buffers, since a buffer still attached to a source cannot be deleted.
  alDeleteSources(static_cast<ALsizei>(sources.size()), sources.data());
  for (auto& [file, buffer] : buffers_)
    if (buffer.id) alDeleteBuffers(1, &buffer.id);
  checkAl("closing the sound device");
}

ALuint OpenAlDevice::bufferFor(const std::string& file) {
  auto [it, added] = buffers_.try_emplace(file);
  Buffer& buffer = it->second;
  buffer.lastStart = ++starts_;
  // A file that failed stays in the map with id 0, so it is decoded and logged once and later
  // starts give up at once.
  if (!added) return buffer.id;
  buffer.id = makeBuffer(file, buffer.bytes);
  // makeBuffer sets the size before OpenAL can refuse the samples; a refused file must not count
  // towards the limit.
  if (!buffer.id) buffer.bytes = 0;
  keptBytes_ += buffer.bytes;
  // The new buffer is on no source yet, so OpenAL would let it be deleted; shed spares it by name.
  // `buffer` stays valid because erasing from a std::map leaves its other entries in place.
  if (keptBytes_ > kKeptBytes) shed(file);
  return buffer.id;
}

// OpenAL refuses to delete a buffer a source holds; that one stays.
void OpenAlDevice::shed(const std::string& asked) {
  std::vector<std::map<std::string, Buffer>::iterator> oldest;
  for (auto it = buffers_.begin(); it != buffers_.end(); ++it)
    if (it->second.id && it->first != asked) oldest.push_back(it);
  std::sort(oldest.begin(), oldest.end(),
            [](auto& a, auto& b) { return a->second.lastStart < b->second.lastStart; });
  // With a limit of 10 MB and 12 MB kept, dropping the least recently started buffer of 4 MB
  // leaves 8 and ends the loop. If sources hold too many buffers, the total stays above the limit
  // until a later call.
  for (auto it : oldest) {
    if (keptBytes_ <= kKeptBytes) break;
    // Clears any older error, so that the check below speaks for this deletion alone.
    alGetError();
    alDeleteBuffers(1, &it->second.id);
    if (alGetError() != AL_NO_ERROR) continue;
    keptBytes_ -= it->second.bytes;
    buffers_.erase(it);
  }
}

void OpenAlDevice::start(engine::VoiceId voice, const engine::AudioClip& clip, float offset, float pitch,
                         float gain, bool loop) {
  ALuint buffer = bufferFor(clip.file);
  if (!buffer) return;
  if (std::exchange(resting_, false)) resumeDevice_(device_.get());
  ALuint source = pool_.acquire(voice);
  // The buffer of a playing or paused source cannot be changed, so the source is stopped before it
  // gets the new one.
  alSourceStop(source);
  alSourcei(source, AL_BUFFER, static_cast<ALint>(buffer));
  setParams(source, pitch, gain, loop);
  if (offset > 0) alSourcef(source, AL_SEC_OFFSET, offset);
  alSourcePlay(source);
  checkAl("starting " + clip.file);
}

void OpenAlDevice::stop(engine::VoiceId voice) {
  ALuint source = pool_.release(voice);
  if (!source) return;
  alSourceStop(source);
  // Detaching the buffer is what lets shed delete it later.
  alSourcei(source, AL_BUFFER, 0);
  checkAl("stopping a sound");
}

// Only a playing sound pauses and only a paused one resumes: one that has ended stays silent.
void OpenAlDevice::pause(engine::VoiceId voice, bool paused) {
  ALuint source = pool_.find(voice);
  if (!source) return;
  // If the query fails, the state stays AL_STOPPED and neither branch below runs.
  ALint state = AL_STOPPED;
  alGetSourcei(source, AL_SOURCE_STATE, &state);
  if (paused && state == AL_PLAYING) alSourcePause(source);
  if (!paused && state == AL_PAUSED) alSourcePlay(source);
  checkAl(paused ? "pausing a sound" : "resuming a sound");
}

void OpenAlDevice::update(engine::VoiceId voice, float pitch, float gain, bool loop) {
  ALuint source = pool_.find(voice);
  if (!source) return;
  setParams(source, pitch, gain, loop);
  checkAl("changing a sound");
}

// The libraries' own account of a failed opening goes to the debug log; OpenAL's error code then says
// little (a missing sound card reads "Out of Memory").
std::unique_ptr<engine::AudioDevice> openAudioDevice(std::string& error) {
  StderrCapture capture;
  OpenAlDevice::DeviceHandle device(alcOpenDevice(nullptr));
  std::string said = capture.release();
  if (!said.empty()) engine::logDebug("opening the sound device: " + said);
  if (!device) {
    engine::logDebug("OpenAL opens no device: " + alcErrorText(nullptr));
    error = "no sound card or sound server was found";
    return nullptr;
  }
  // The game sends no sound to an effect; each send would cost every voice OpenAL Soft sets aside (256 of
  // them, whatever the number of sources asked for) mixing state of its own, 0.8 MB in all.
  const ALCint attributes[] = {ALC_MAX_AUXILIARY_SENDS, 0, 0};
  OpenAlDevice::ContextHandle context(alcCreateContext(device.get(), attributes));
  if (!context || !alcMakeContextCurrent(context.get())) {
    error = "the sound card " + std::string(alcGetString(device.get(), ALC_DEVICE_SPECIFIER)) +
            " does not start (OpenAL: " + alcErrorText(device.get()) + ")";
    return nullptr;
  }
  // The calls in makeSources act on the current context, so it has to be made current before them.
  // On an early return the context, declared after the device, is destroyed before the device
  // closes, as OpenAL requires.
  std::vector<ALuint> sources = makeSources(OpenAlDevice::kPoolSize);
  if (sources.empty()) {
    error = "the sound card plays no sounds for the game";
    return nullptr;
  }
  return std::unique_ptr<engine::AudioDevice>(
      new OpenAlDevice(std::move(device), std::move(context), sources));
}

}  // namespace sdl
