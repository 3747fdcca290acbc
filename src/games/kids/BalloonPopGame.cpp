#include "games/kids/BalloonPopGame.h"

#include <algorithm>
#include <array>

#include "core/ruAlphabet.h"
#include "engine/time.h"
#include "engine/world.h"
#include "menu/LetterSound.h"

namespace {

constexpr float kHalfWidth = 760;
// At least every third balloon carries the letter, so that there is always one to find.
constexpr int kMostWithoutLetter = 2;

struct Look {
  engine::Color body, ink;
};
constexpr engine::Color kWhiteInk{1, 1, 1, 1}, kDarkInk{0.18f, 0.22f, 0.38f, 1};
constexpr std::array<Look, 8> kLooks = {{{{0.93f, 0.26f, 0.3f, 1}, kWhiteInk},
                                         {{1.0f, 0.58f, 0.15f, 1}, kWhiteInk},
                                         {{1.0f, 0.84f, 0.25f, 1}, kDarkInk},
                                         {{0.35f, 0.76f, 0.38f, 1}, kWhiteInk},
                                         {{0.3f, 0.6f, 0.98f, 1}, kWhiteInk},
                                         {{0.6f, 0.42f, 0.9f, 1}, kWhiteInk},
                                         {{1.0f, 0.55f, 0.75f, 1}, kWhiteInk},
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
  untilNext_ += spawnEvery;
  launch(Balloon::kBottom);
}

void BalloonPopGame::launch(float y) {
  for (auto& balloon : balloons) {
    if (!balloon || balloon->gameObject().activeSelf()) continue;
    auto& random = world().random();
    const Look& look = kLooks[static_cast<size_t>(random.Range(0, static_cast<int>(kLooks.size())))];
    char16_t shown = nextLetter();
    balloon->speed = random.Range(170.0f, 250.0f);
    balloon->sway = random.Range(15.0f, 45.0f);
    balloon->swayPeriod = random.Range(2.5f, 4.0f);
    balloon->Launch(random.Range(-kHalfWidth, kHalfWidth), y, random.Range(0.8f, 1.25f), look.body, shown,
                    look.ink, shown == letter);
    return;
  }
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
