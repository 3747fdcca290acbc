/*
 * Launch resets and activates a balloon, and Update moves it until it passes the top and
 * deactivates itself, ready for another Launch. Sideways position is worked out afresh from age
 * and baseX, while height is stepped from the last frame.
 */
#include "games/kids/Balloon.h"

#include <cmath>
#include <numbers>

#include "core/ruAlphabet.h"
#include "engine/object.h"
#include "engine/time.h"

namespace {
constexpr float kWobbleSeconds = 0.5f;
constexpr float kTwoPi = 2 * std::numbers::pi_v<float>;
}  // namespace

void Balloon::Launch(float x, float y, float scale, engine::Color color, char16_t letter, engine::Color ink,
                     bool isTheLetter) {
  baseX = x;
  age_ = 0;
  wobble_ = 0;
  carriesLetter = isTheLetter;
  auto& rect = gameObject().rect;
  rect.localPosition = {x, y, 0};
  rect.localScale = {scale, scale, 1};
  rect.rotation = 0;
  if (body) body->color = color;
  if (letterText) {
    letterText->text = ruAlphabet::toUtf8(letter);
    letterText->color = ink;
  }
  gameObject().SetActive(true);
}

void Balloon::Wobble() { wobble_ = kWobbleSeconds; }

void Balloon::Update() {
  float dt = time().deltaTime;
  age_ += dt;
  auto& rect = gameObject().rect;
  float swing = std::sin(kTwoPi * age_ / swayPeriod);
  // Y falls on the way up: from 680 at speed 200, kTop is reached after 7 seconds.
  rect.localPosition = {baseX + sway * swing, rect.localPosition.y - speed * dt, 0};
  rect.rotation = -4 * std::cos(kTwoPi * age_ / swayPeriod);
  if (wobble_ > 0) {
    wobble_ = std::max(0.0f, wobble_ - dt);
    // Added to the angle set afresh above, so it never builds up; with 0.25 seconds left the shake
    // reaches 8, not 16.
    rect.rotation += 16 * std::sin(age_ * 40) * wobble_ / kWobbleSeconds;
  }
  if (rect.localPosition.y < kTop) gameObject().SetActive(false);
}
