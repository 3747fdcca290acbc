#pragma once
#include <memory>
#include <vector>

#include "engine/audio.h"
#include "engine/component.h"
#include "engine/object.h"
#include "engine/particles.h"
#include "engine/ref.h"

// A kid game bought with stars: balloons carrying one letter float up; a tapped balloon pops with a
// sparkle, says its letter and comes back from below.
class BalloonPopGame : public engine::Component {
 public:
  char16_t letter = u'А';
  std::vector<engine::Ref<engine::GameObject>> balloons;
  engine::Ref<engine::AudioSource> source;
  std::shared_ptr<engine::AudioClip> popSfx;
  engine::Ref<engine::ParticleSystem> sparkles;
  float riseSpeed = 150;  // canvas units per second

  void Pop(engine::GameObject* balloon);
  void GoHome();
  void Update() override;

 private:
  void sendBelow(engine::GameObject& balloon);
};
