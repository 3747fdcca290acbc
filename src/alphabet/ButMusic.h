#pragma once
#include "engine/animator.h"
#include "engine/component.h"
#include "engine/ref.h"

class gamemanager;

// The component of one letter button of the grid: a tap makes the letter speak and cycles the button
// through the letter's two pictures; a further tap on a picture sends it out as a bubble.
class ButMusic : public engine::Component {
 public:
  engine::Ref<gamemanager> GM;
  int ID = 0;    // the letter id, set by the grid build
  int kart = 0;  // 0 the letter shows, 1 the first picture, 2 the second
  int Views = 0;
  engine::Ref<engine::Animator> anim;

  // `typepesnia` 2 marks a letter played by sequence play; taps pass another value.
  void PlaySndButton(int typepesnia);
  // A tap while the grid pours in: the letter speaks once the grid is complete.
  void PlayWhenBuilt(int typepesnia);

  void Start() override;

 private:
  void sendBubble(const std::string& letter);
  void cyclePicture(const std::string& letter);
};
