/*
 * Simulates a burst of particles in the object's own frame. Play replaces any running burst with
 * `count` new particles, whose motion, size and life make() draws at random by style. Update then
 * ages and moves them each time it runs and drops the expired ones, so isPlaying turns false once
 * the last is gone.
 */
#include "engine/particles.h"

#include <cmath>
#include <numbers>

#include "engine/world.h"

namespace engine {

namespace {
const std::vector<Color>& defaultPalette() {
  static const std::vector<Color> colors{{1, 0.36f, 0.36f, 1}, {1, 0.78f, 0.2f, 1}, {0.35f, 0.8f, 0.35f, 1},
                                         {0.3f, 0.6f, 1, 1},   {0.8f, 0.45f, 1, 1}, {1, 0.55f, 0.8f, 1}};
  return colors;
}
}  // namespace

ParticleSystem::Particle ParticleSystem::make(int index) {
  Random& rnd = world().random();
  const auto& colors = palette.empty() ? defaultPalette() : palette;
  Particle p;
  p.color = colors[static_cast<size_t>(index) % colors.size()];
  // Confetti does not use the angle, but the draw still advances the world's random sequence.
  float angle = rnd.Range(0.0f, 2 * std::numbers::pi_v<float>);
  switch (style) {
    case Style::Confetti: {
      float spread = rnd.Range(-0.9f, 0.9f);
      float v = speed * rnd.Range(0.6f, 1.2f);
      // Up is negative y, so confetti leaves in a fan of 0.9 radians either side of straight up.
      p.velocity = {v * std::sin(spread), -v * std::cos(spread)};
      p.size = rnd.Range(12.0f, 24.0f);
      p.spin = rnd.Range(-540.0f, 540.0f);
      p.life = rnd.Range(1.6f, 2.6f);
      p.shape = index % 3 == 0 ? Shape::Circle : Shape::Square;
      break;
    }
    case Style::Firework: {
      float v = speed * rnd.Range(0.5f, 1.0f);
      p.velocity = {v * std::cos(angle), v * std::sin(angle)};
      p.size = rnd.Range(8.0f, 14.0f);
      p.life = rnd.Range(0.9f, 1.5f);
      p.shape = Shape::Circle;
      break;
    }
    case Style::Sparkle: {
      float v = speed * rnd.Range(0.1f, 0.4f);
      p.velocity = {v * std::cos(angle), v * std::sin(angle)};
      p.size = rnd.Range(10.0f, 22.0f);
      p.life = rnd.Range(0.6f, 1.2f);
      p.shape = Shape::Star;
      break;
    }
  }
  return p;
}

void ParticleSystem::Play() {
  if (!isActiveAndEnabled()) return;
  particles_.clear();
  for (int i = 0; i < count; ++i) particles_.push_back(make(i));
}

void ParticleSystem::Update() {
  float dt = time().deltaTime;
  float drag = style == Style::Firework ? 2.5f : 1.2f;
  for (auto& p : particles_) {
    p.age += dt;
    p.velocity.y += gravity * dt * (style == Style::Firework ? 0.3f : 1.0f);
    // The clamp keeps a long frame from reversing the motion: drag 2.5 over 0.5 s gives 1 - 1.25 =
    // -0.25, which becomes 0.
    p.velocity = p.velocity * std::max(0.0f, 1 - drag * dt);
    p.position = p.position + p.velocity * dt;
    p.rotation += p.spin * dt;
  }
  std::erase_if(particles_, [](auto& p) { return p.age >= p.life; });
}

}  // namespace engine
