#include "games/kids/BalloonPopGame.h"

#include "engine/random.h"
#include "engine/time.h"
#include "engine/world.h"
#include "menu/LetterSound.h"

namespace {
constexpr float kTop = -640, kBottom = 640, kHalfWidth = 820;
}

void BalloonPopGame::Update() {
  float rise = riseSpeed * time().deltaTime;
  for (auto& balloon : balloons) {
    if (!balloon) continue;
    balloon->rect.localPosition.y -= rise;
    if (balloon->rect.localPosition.y < kTop) sendBelow(*balloon);
  }
  world().touch();
}

void BalloonPopGame::Pop(engine::GameObject* balloon) {
  if (!balloon) return;
  if (source) {
    source->PlayOneShot(popSfx);
    source->clip = world().resources().LoadClip(letterSoundPath(letter));
    source->Play();
  }
  if (sparkles) {
    sparkles->gameObject().rect.localPosition = balloon->rect.localPosition;
    sparkles->Play();
  }
  sendBelow(*balloon);
}

void BalloonPopGame::GoHome() { world().LoadScene(0); }

void BalloonPopGame::sendBelow(engine::GameObject& balloon) {
  auto& random = world().random();
  balloon.rect.localPosition = {random.Range(-kHalfWidth, kHalfWidth), kBottom + random.Range(0.0f, 300.0f),
                                0};
}
