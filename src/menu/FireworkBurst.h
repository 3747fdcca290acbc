#pragma once
#include "engine/animator.h"
#include "engine/component.h"
#include "engine/particles.h"
#include "engine/ref.h"

// One firework of the victory panel: bursts again and again while its animator's flag "Play" is on.
class FireworkBurst : public engine::Component {
 public:
  engine::Ref<engine::Animator> animator;
  engine::Ref<engine::ParticleSystem> particles;
  float interval = 0.9f;

  void Update() override;

 private:
  float sinceBurst_ = 0;
  bool wasPlaying_ = false;
};
