#pragma once
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/animator.h"
#include "engine/audio.h"
#include "engine/component.h"
#include "engine/math.h"
#include "engine/ref.h"
#include "engine/routine.h"
#include "engine/ui/button.h"

// The parents' sleep timer of the talking alphabet: its panel with the typed minutes, and the countdown
// over which the letter channel fades out linearly, after which all playback stops. Fields under "scene"
// are set by the scene builder. The countdown runs as the routine "Night" of its host, so that it goes on
// while the alphabet screen is closed and ends with the host.
class SleepTimer {
 public:
  // `letters` is the channel that fades; `colours` are the alphabet's (0 at rest, 4 counting down);
  // `atEnd` stops the playback once the time is up.
  SleepTimer(engine::Component& host, const engine::Ref<engine::AudioSource>& letters,
             const std::vector<engine::Color>& colours, std::function<void()> atEnd);

  // --- scene ---------------------------------------------------------------------------------------
  engine::Ref<engine::GameObject> Pn_Timer, InputText, Text_TImer2;
  engine::Ref<engine::GameObject> CountdownPill;  // holds Text_TImer2; shown while the countdown runs
  engine::Ref<engine::Animator> ButAnimRandom;
  engine::Ref<engine::Button> TimerStartButton, TimerOffButton;

  int TimerSon = 0;  // the typed minutes; while counting down, the total in seconds

  void show();
  void start();
  void off();
  bool counting() const;
  // The pill and the look of the start and off keys.
  void refreshControls();

 private:
  std::optional<int> typedMinutes() const;
  void setCountdownText(const std::string& text, size_t colour);
  engine::Routine night();

  engine::Component& host_;
  const engine::Ref<engine::AudioSource>& letters_;
  const std::vector<engine::Color>& colours_;
  std::function<void()> atEnd_;
};
