#pragma once
#include <memory>
#include <vector>

#include "engine/audio.h"
#include "engine/component.h"
#include "engine/object.h"
#include "engine/particles.h"
#include "engine/ref.h"
#include "engine/resources.h"
#include "engine/ui/image.h"
#include "games/kids/Balloon.h"

// A kid game bought with stars, about one letter. Balloons of many colours and sizes float up; some carry
// the letter. A tap on one of those pops it with a sparkle and it says the letter; a balloon with another
// letter only wobbles and floats away. Ten pops bring a little celebration, and then the menu.
class BalloonPopGame : public engine::Component {
 public:
  // --- scene ---------------------------------------------------------------------------------------
  char16_t letter = u'А';
  std::vector<engine::Ref<Balloon>> balloons;  // the balloons in play, each used again once it is gone
  engine::Ref<engine::AudioSource> source;
  std::shared_ptr<engine::AudioClip> popSfx, missSfx, fanfare;
  std::vector<std::shared_ptr<engine::AudioClip>> praise;
  engine::Ref<engine::ParticleSystem> sparkles, confetti;
  std::vector<engine::Ref<engine::Image>> popMarks;  // one per pop to make, lit as they are made
  std::shared_ptr<engine::Sprite> markOn;
  engine::Ref<engine::GameObject> celebration;
  int popsToWin = 10;
  float spawnEvery = 0.85f;
  float celebrationSeconds = 4.5f;

  bool finished() const { return popped_ >= popsToWin; }

  // A tap on a balloon.
  void Pop(engine::GameObject* balloon);
  void GoHome();
  void Start() override;
  void Update() override;

 private:
  // False when no balloon is free, or no place at the bottom is clear of the others.
  bool launch(float y);
  bool clearAt(float x, float y, float scale, float sway) const;
  char16_t nextLetter();
  void celebrate();
  void sayLetter();

  int popped_ = 0;
  float untilNext_ = 0;
  int sinceLetter_ = 0;  // balloons launched since the last one with the letter
};
