#include "games/kids/BalloonPopGame.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <optional>

#include "core/ruAlphabet.h"
#include "engine/time.h"
#include "engine/world.h"
#include "menu/LetterSound.h"

namespace {

constexpr float kHalfWidth = 760;
// All balloons rise alike, so that none catches up with another; a new one sets off where it is clear of
// those still near the bottom (its sway and theirs counted), or waits a moment.
constexpr float kRise = 210;
constexpr float kHalfBody = 100, kHalfBodyHeight = 120;  // at scale 1
constexpr float kApart = 24;
constexpr int kTries = 8;
constexpr float kRetrySeconds = 0.1f;
// At least every third balloon carries the letter, so that there is always one to find.
constexpr int kMostWithoutLetter = 2;

// The letter stands out from its balloon by 3:1 at least: white on the deep colours, ink on the light.
struct Look {
  engine::Color body, ink;
};
constexpr engine::Color kWhiteInk{1, 1, 1, 1}, kDarkInk{0.18f, 0.22f, 0.38f, 1};
constexpr std::array<Look, 8> kLooks = {{{{0.93f, 0.26f, 0.3f, 1}, kWhiteInk},
                                         {{1.0f, 0.58f, 0.15f, 1}, kDarkInk},
                                         {{1.0f, 0.84f, 0.25f, 1}, kDarkInk},
                                         {{0.35f, 0.76f, 0.38f, 1}, kDarkInk},
                                         {{0.3f, 0.6f, 0.98f, 1}, kDarkInk},
                                         {{0.6f, 0.42f, 0.9f, 1}, kWhiteInk},
                                         {{1.0f, 0.55f, 0.75f, 1}, kDarkInk},
                                         {{0.55f, 0.9f, 0.95f, 1}, kDarkInk}}};

}  // namespace

// The screen starts with a few balloons already on their way, and the letter says which to find.
void BalloonPopGame::Start() {
  for (float y : {520.0f, 250.0f, -20.0f}) launch(y);
  untilNext_ = spawnEvery;
  sayLetter();
}

// When no balloon with the letter is up any more, one comes at once.
void BalloonPopGame::Update() {
  if (finished()) return;
  bool letterUp = std::any_of(balloons.begin(), balloons.end(),
                              [](auto& b) { return b && b->gameObject().activeSelf() && b->carriesLetter; });
  if (!letterUp) {
    sinceLetter_ = kMostWithoutLetter;
    untilNext_ = std::min(untilNext_, 0.0f);
  }
  untilNext_ -= time().deltaTime;
  if (untilNext_ > 0) return;
  untilNext_ += launch(Balloon::kBottom) ? spawnEvery : kRetrySeconds;
}

bool BalloonPopGame::launch(float y) {
  for (auto& balloon : balloons) {
    if (!balloon || balloon->gameObject().activeSelf()) continue;
    auto& random = world().random();
    float sway = random.Range(15.0f, 45.0f), scale = random.Range(0.8f, 1.25f);
    std::optional<float> x;
    for (int i = 0; i < kTries && !x; ++i)
      if (float tried = random.Range(-kHalfWidth, kHalfWidth); clearAt(tried, y, scale, sway)) x = tried;
    if (!x) return false;
    const Look& look = kLooks[static_cast<size_t>(random.Range(0, static_cast<int>(kLooks.size())))];
    char16_t shown = nextLetter();
    balloon->speed = kRise;
    balloon->sway = sway;
    balloon->swayPeriod = random.Range(2.5f, 4.0f);
    balloon->Launch(*x, y, scale, look.body, shown, look.ink, shown == letter);
    return true;
  }
  return false;
}

bool BalloonPopGame::clearAt(float x, float y, float scale, float sway) const {
  for (auto& other : balloons) {
    if (!other || !other->gameObject().activeSelf()) continue;
    const auto& rect = other->gameObject().rect;
    float sizes = scale + rect.localScale.x;
    bool level = std::abs(rect.localPosition.y - y) < kHalfBodyHeight * sizes + kApart;
    if (level && std::abs(other->baseX - x) < kHalfBody * sizes + sway + other->sway + kApart) return false;
  }
  return true;
}

char16_t BalloonPopGame::nextLetter() {
  auto& random = world().random();
  if (sinceLetter_ >= kMostWithoutLetter || random.Range(0, 2) == 0) {
    sinceLetter_ = 0;
    return letter;
  }
  ++sinceLetter_;
  char16_t other = letter;
  while (other == letter) other = ruAlphabet::at(random.Range(0, ruAlphabet::kCount));
  return other;
}

void BalloonPopGame::Pop(engine::GameObject* object) {
  auto* balloon = object ? object->GetComponent<Balloon>() : nullptr;
  if (!balloon || !object->activeInHierarchy() || finished()) return;
  if (!balloon->carriesLetter) {
    balloon->Wobble();
    if (source) source->PlayOneShot(missSfx);
    return;
  }
  if (source) source->PlayOneShot(popSfx);
  sayLetter();
  if (sparkles) {
    sparkles->gameObject().rect.localPosition = object->rect.localPosition;
    sparkles->Play();
  }
  object->SetActive(false);
  if (popped_ < static_cast<int>(popMarks.size()) && popMarks[static_cast<size_t>(popped_)])
    popMarks[static_cast<size_t>(popped_)]->sprite = markOn;
  if (++popped_ == popsToWin) celebrate();
}

// The balloons still up hurry away; the letter is shown big with confetti, a fanfare and praise.
void BalloonPopGame::celebrate() {
  for (auto& balloon : balloons)
    if (balloon) balloon->speed *= 3;
  if (celebration) celebration->SetActive(true);
  if (confetti) confetti->Play();
  if (source) source->PlayOneShot(fanfare);
  if (!praise.empty()) {
    auto clip = praise[static_cast<size_t>(world().random().Range(0, static_cast<int>(praise.size())))];
    Invoke("Praise", 1.2f, [this, clip] {
      if (!source) return;
      source->clip = clip;
      source->Play();
    });
  }
  Invoke("GoHome", celebrationSeconds, [this] { GoHome(); });
}

void BalloonPopGame::GoHome() { world().LoadScene(0); }

void BalloonPopGame::sayLetter() {
  if (!source) return;
  source->clip = world().resources().LoadClip(letterSoundPath(letter));
  source->Play();
}
