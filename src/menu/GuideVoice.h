#pragma once
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/audio.h"
#include "engine/component.h"
#include "engine/ref.h"
#include "engine/routine.h"
#include "menu/SpokenTask.h"

// The one voice that says the screens' tasks. When the topmost screen with a task has just opened (or
// comes to the top for the first time since it opened), the guide says that task; whatever it was
// saying stops as soon as another screen comes to the top. It never talks over other speech: it waits
// for a letter or a word that is sounding, and falls silent when something the child tapped begins to
// speak.
class GuideVoice : public engine::Component {
 public:
  static engine::Ref<GuideVoice> Instance;

  engine::Ref<engine::AudioSource> source;
  float quietWait = 5;  // the longest wait for other speech to end; then the task is let go

  // Says the clips once other speech is over, for the screen of `task` (none: for no screen).
  void Say(std::vector<std::string> clips, SpokenTask* task = nullptr);
  // For the owl and the help buttons: the topmost screen's task again.
  void RepeatTask();
  void Stop();
  bool speaking() const { return IsRoutineRunning("Speak"); }
  // The screen whose task is being said (none for a direct Say).
  const SpokenTask* speakingFor() const { return speakingFor_.get(); }
  // Letters, words, names, praise and phrases speak; clicks, pops, fanfares and jingles do not.
  static bool isSpeech(std::string_view path);

  void Awake() override;
  void LateUpdate() override;
  void OnDisable() override;

 private:
  engine::Routine Speak(std::vector<std::string> clips);
  // Speech by another source sounding now, counting only voices begun after `after`.
  bool otherSpeech(engine::VoiceId after) const;
  engine::VoiceId newestVoice() const;

  // A task opened or closed since the last look: the topmost screen is looked for again at the end of the
  // frame.
  bool tasksChanged() const { return seenChanges_ != SpokenTask::changes(); }

  engine::Ref<SpokenTask> speakingFor_;
  std::optional<unsigned long> seenChanges_;
};
