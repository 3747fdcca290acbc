/*
 * Counts down the typed minutes in one-second steps while lowering the letter channel's volume,
 * then stops playback. start() reads the field and launches night() as a named routine on the
 * host; off() and counting() reach it by that same name. TimerSon carries the length from start()
 * to night(), which turns it into seconds.
 */
#include "alphabet/SleepTimer.h"

#include <algorithm>
#include <charconv>
#include <climits>

#include "engine/object.h"
#include "engine/ui/text.h"

namespace {

constexpr float kTick = 1;  // seconds between two steps of the countdown
// INT_MAX / 60 is 35791394, and 35791394 * 60 = 2147483640 still fits an int when night() converts
// to seconds.
constexpr int kMostMinutes = INT_MAX / 60;
constexpr const char* kRoutine = "Night";

engine::Text* textOf(engine::GameObject* object) {
  return object ? object->GetComponent<engine::Text>() : nullptr;
}

}  // namespace

SleepTimer::SleepTimer(engine::Component& host, const engine::Ref<engine::AudioSource>& letters,
                       const std::vector<engine::Color>& colours, std::function<void()> atEnd)
    : host_(host), letters_(letters), colours_(colours), atEnd_(std::move(atEnd)) {}

// Digits only, and few enough that the seconds fit.
std::optional<int> SleepTimer::typedMinutes() const {
  auto* input = textOf(InputText.get());
  if (!input || input->text.empty()) return std::nullopt;
  const std::string& text = input->text;
  if (!std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; }))
    return std::nullopt;
  int minutes = 0;
  auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), minutes);
  // from_chars reports an overflow as an error instead of wrapping, so too long a row of digits
  // counts as no number.
  if (error != std::errc{} || end != text.data() + text.size() || minutes > kMostMinutes) return std::nullopt;
  return minutes;
}

void SleepTimer::setCountdownText(const std::string& text, size_t colour) {
  auto* label = textOf(Text_TImer2.get());
  if (!label) return;
  label->text = text;
  if (colour < colours_.size()) label->color = colours_[colour];
}

void SleepTimer::show() {
  if (Pn_Timer) Pn_Timer->SetActive(true);
}

// A new start replaces a running countdown; the fade goes on from the volume reached so far.
void SleepTimer::start() {
  std::optional<int> minutes = typedMinutes();
  if (!minutes) return;
  TimerSon = *minutes;
  if (TimerSon < 1) return;
  if (Pn_Timer) Pn_Timer->SetActive(false);
  if (auto* label = textOf(Text_TImer2.get())) label->text = std::to_string(TimerSon) + ":00";
  host_.StopRoutine(kRoutine);
  host_.StartRoutine(night(), kRoutine);
}

engine::Routine SleepTimer::night() {
  TimerSon *= 60;
  float elapsed = 0;
  if (auto* label = textOf(Text_TImer2.get()); label && colours_.size() > 4) label->color = colours_[4];
  // Two minutes from volume 1 give 1 / 120 per step, so the volume reaches about 0 on the last
  // one.
  float volumeStep = letters_ ? letters_->volume() / static_cast<float>(TimerSon) : 0;
  if (ButAnimRandom) ButAnimRandom->setEnabled(true);
  while (elapsed < static_cast<float>(TimerSon)) {
    elapsed += kTick;
    co_await engine::WaitSeconds{kTick};
    // With 120 seconds in all, the first step leaves 119, shown as "1 : 59".
    int left = TimerSon - static_cast<int>(elapsed);
    if (auto* label = textOf(Text_TImer2.get()))
      label->text = std::to_string(left / 60) + " : " + std::to_string(left % 60);
    if (letters_) letters_->setVolume(letters_->volume() - volumeStep);
  }
  if (letters_) letters_->Stop();
  atEnd_();
  // Full volume returns only after the channel has stopped; any earlier and the faded sound would
  // jump back to loud.
  if (letters_) letters_->setVolume(1);
  if (ButAnimRandom) ButAnimRandom->setEnabled(false);
}

void SleepTimer::off() {
  TimerSon = 0;
  if (Pn_Timer) Pn_Timer->SetActive(false);
  host_.StopRoutine(kRoutine);
  setCountdownText("00:00", 0);
  // Undoes a fade cut off halfway, so later letters sound at full volume.
  if (letters_) letters_->setVolume(1);
}

bool SleepTimer::counting() const { return host_.IsRoutineRunning(kRoutine); }

void SleepTimer::refreshControls() {
  bool running = counting();
  if (CountdownPill) CountdownPill->SetActive(running);
  setInteractable(TimerOffButton.get(), running);
  // Same bound as in start(): an empty, invalid or zero entry leaves the key inactive.
  setInteractable(TimerStartButton.get(), typedMinutes().value_or(0) >= 1);
}
