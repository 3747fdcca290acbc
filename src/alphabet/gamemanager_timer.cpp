// The sleep timer: over the typed minutes the letter channel fades out linearly, then all playback stops.
#include <algorithm>
#include <charconv>
#include <climits>
#include <string>

#include "alphabet/gamemanager.h"
#include "engine/object.h"
#include "engine/ui/text.h"

namespace {

constexpr float kTick = 1;  // seconds between two steps of the countdown
// Night turns minutes into seconds in an int: 35791394 * 60 = 2147483640 still fits, one minute
// more would overflow.
constexpr int kMostMinutes = INT_MAX / 60;

engine::Text* textOf(engine::GameObject* object) {
  return object ? object->GetComponent<engine::Text>() : nullptr;
}

}  // namespace

// Digits only, and few enough that the seconds fit.
std::optional<int> gamemanager::typedMinutes() const {
  auto* input = textOf(InputText.get());
  if (!input || input->text.empty()) return std::nullopt;
  const std::string& text = input->text;
  // from_chars accepts a leading minus, so this check is what keeps "-5" out.
  if (!std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; }))
    return std::nullopt;
  int minutes = 0;
  auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), minutes);
  // Two limits apply: a number too long for an int fails in from_chars, while 40000000 parses but
  // exceeds kMostMinutes.
  if (error != std::errc{} || end != text.data() + text.size() || minutes > kMostMinutes) return std::nullopt;
  return minutes;
}

void gamemanager::setCountdownText(const std::string& text, size_t colour) {
  auto* label = textOf(Text_TImer2.get());
  if (!label) return;
  label->text = text;
  if (colour < colorar.size()) label->color = colorar[colour];
}

void gamemanager::ShowTimer() {
  if (Pn_Timer) Pn_Timer->SetActive(true);
}

// A new start replaces a running countdown; the fade goes on from the volume reached so far.
void gamemanager::TimerOn() {
  std::optional<int> minutes = typedMinutes();
  // Unusable input returns before anything is touched, so a running countdown goes on and the
  // panel stays open.
  if (!minutes) return;
  TimerSon = *minutes;
  if (TimerSon < 1) return;
  if (Pn_Timer) Pn_Timer->SetActive(false);
  if (auto* label = textOf(Text_TImer2.get())) label->text = std::to_string(TimerSon) + ":00";
  // Two countdowns at once would share TimerSon and both lower the volume, so the old one ends
  // first.
  StopRoutine("Night");
  StartRoutine(Night(), "Night");
}

// Expects TimerSon in minutes, at least 1, as TimerOn leaves it, and converts it to seconds in
// place; zero would divide by zero in the volume step.
engine::Routine gamemanager::Night() {
  TimerSon *= 60;
  float elapsed = 0;
  if (auto* label = textOf(Text_TImer2.get()); label && colorar.size() > 4) label->color = colorar[4];
  // Starting from volume 1, a one-minute timer lowers it by 1/60 at each tick.
  float volumeStep = audio_src ? audio_src->volume() / static_cast<float>(TimerSon) : 0;
  if (ButAnimRandom) ButAnimRandom->setEnabled(true);
  while (elapsed < static_cast<float>(TimerSon)) {
    // Counted before the wait, so the first label after a one-minute start shows 59 seconds left.
    elapsed += kTick;
    co_await engine::WaitSeconds{kTick};
    int left = TimerSon - static_cast<int>(elapsed);
    if (auto* label = textOf(Text_TImer2.get()))
      label->text = std::to_string(left / 60) + " : " + std::to_string(left % 60);
    if (audio_src) audio_src->setVolume(audio_src->volume() - volumeStep);
  }
  // The sound stops before the volume returns to 1, otherwise it would be heard at full loudness
  // for a moment.
  if (audio_src) audio_src->Stop();
  stopPlayback();
  if (audio_src) audio_src->setVolume(1);
  if (ButAnimRandom) ButAnimRandom->setEnabled(false);
}

void gamemanager::TimerOFF() {
  TimerSon = 0;
  if (Pn_Timer) Pn_Timer->SetActive(false);
  // A stopped Night never reaches its closing lines, so the volume is restored below; the letter
  // itself plays on.
  StopRoutine("Night");
  setCountdownText("00:00", 0);
  if (audio_src) audio_src->setVolume(1);
}
