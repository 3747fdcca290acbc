#pragma once
#include <vector>

#include "engine/component.h"
#include "engine/math.h"

namespace engine {

// A burst of small shapes, simulated here and drawn by the renderer in the object's frame.
class ParticleSystem : public Component {
 public:
  enum class Style { Confetti, Firework, Sparkle };
  enum class Shape { Square, Circle, Star };

  struct Particle {
    Vec2 position;  // relative to the object's centre
    Vec2 velocity;
    Color color;
    float size = 10;
    float rotation = 0;
    float spin = 0;
    float age = 0;
    float life = 1;
    Shape shape = Shape::Square;
  };

  Style style = Style::Confetti;
  int count = 120;
  float gravity = 900;    // canvas units per second squared, downwards
  float speed = 900;      // initial speed
  std::vector<Color> palette;

  void Play();
  void Stop() { particles_.clear(); }
  bool isPlaying() const { return !particles_.empty(); }
  const std::vector<Particle>& particles() const { return particles_; }
  void Update() override;
  void OnDisable() override { particles_.clear(); }

 private:
  Particle make(int index);
  std::vector<Particle> particles_;
};

}  // namespace engine
