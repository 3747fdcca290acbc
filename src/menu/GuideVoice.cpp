/*
 * Speaks the topmost screen's task, one clip after another. The end-of-frame check acts only when
 * the count of opened and closed tasks has moved; it silences a screen that is no longer on top
 * and hands a pending task to the speaking routine. That routine first waits for other speech to
 * end, then gives way to speech that begins later. Routine and owner change together through one
 * stop, so a new task always replaces the old one.
 */
#include "menu/GuideVoice.h"

#include <algorithm>
#include <array>
#include <string_view>

#include "engine/world.h"

engine::Ref<GuideVoice> GuideVoice::Instance;

bool GuideVoice::isSpeech(std::string_view path) {
  constexpr std::array<std::string_view, 3> spokenFolders = {"Words/", "Voicing/", "Stickers/"};
  constexpr std::array<std::string_view, 6> interfaceSounds = {
      "Music/Sfx/", "Music/DM-CGS", "Music/PLAY", "Music/button2", "Music/Victory", "Music/aplodis"};
  // A path shorter than the prefix simply compares unequal.
  auto startsWith = [path](std::string_view prefix) { return path.substr(0, prefix.size()) == prefix; };
  if (std::any_of(spokenFolders.begin(), spokenFolders.end(), startsWith)) return true;
  // Letters lie directly under "Music/", so that folder speaks unless listed: "Music/Б" is speech,
  // "Music/Sfx/pop" is not.
  return startsWith("Music/") && std::none_of(interfaceSounds.begin(), interfaceSounds.end(), startsWith);
}

void GuideVoice::Awake() { Instance = this; }

void GuideVoice::OnDisable() {
  if (source) source->Stop();
}

void GuideVoice::LateUpdate() {
  if (!tasksChanged()) return;
  seenChanges_ = SpokenTask::changes();
  SpokenTask* top = SpokenTask::topmost(world());
  if (speaking() && speakingFor_.get() != top) Stop();
  if (!top || !top->pending()) return;
  // Marked before speaking, so a task dropped during the quiet wait does not come up again by
  // itself.
  top->markSaid();
  Say(top->clips(), top);
}

void GuideVoice::Say(std::vector<std::string> clips, SpokenTask* task) {
  Stop();
  // Set after Stop(), which clears it.
  speakingFor_ = task;
  if (!clips.empty()) StartRoutine(Speak(std::move(clips)), "Speak");
}

void GuideVoice::RepeatTask() {
  if (SpokenTask* top = SpokenTask::topmost(world())) Say(top->helpClips(), top);
}

void GuideVoice::Stop() {
  StopRoutine("Speak");
  if (source) source->Stop();
  speakingFor_ = nullptr;
}

engine::Routine GuideVoice::Speak(std::vector<std::string> clips) {
  float waited = 0;
  while (otherSpeech(0)) {
    if (waited >= quietWait) co_return;
    co_await engine::WaitFrames{1};
    waited += time().deltaTime;
  }
  // Voices up to this id no longer count; only one begun later interrupts the clips.
  engine::VoiceId heard = newestVoice();
  for (const std::string& path : clips) {
    // Another screen came to the top in this frame, before the guide's own look at the end of it.
    if (!source || (tasksChanged() && speakingFor_.get() != SpokenTask::topmost(world()))) co_return;
    source->clip = world().resources().LoadClip(path);
    source->Play();
    engine::WaitUntil clipEnds{
        [this, heard] { return !source || !source->isPlaying() || otherSpeech(heard); }, true};
    co_await clipEnds;
    if (otherSpeech(heard)) {
      if (source) source->Stop();
      co_return;
    }
  }
}

bool GuideVoice::otherSpeech(engine::VoiceId after) const {
  // Loops, paused voices and missing clips never hold the guide back.
  for (const auto& voice : world().audio().voices())
    if (voice.id > after && voice.source != source.get() && !voice.loop && !voice.paused && voice.clip &&
        !voice.clip->missing && isSpeech(voice.clip->path))
      return true;
  return false;
}

engine::VoiceId GuideVoice::newestVoice() const {
  engine::VoiceId newest = 0;
  for (const auto& voice : world().audio().voices()) newest = std::max(newest, voice.id);
  return newest;
}
