#pragma once
#include <string>

#include "alphabet/LetterGrid.h"
#include "engine/animator.h"
#include "engine/component.h"
#include "engine/ref.h"

// The component of one letter button of the grid: a tap makes the letter speak and cycles the button
// through the letter's two pictures; a further tap on a picture sends it out as a bubble.
class ButMusic : public engine::Component {
 public:
  engine::Ref<LetterGrid> grid;  // set by the grid build
  int ID = 0;                    // the letter id, set by the grid build
  int kart = 0;                  // 0 the letter shows, 1 the first picture, 2 the second
  int Views = 0;
  engine::Ref<engine::Animator> anim;

  void PlaySndButton(int typepesnia);
  void PlayWhenBuilt(int typepesnia);

  // One of the letter's pictures shows.
  bool showsPicture() const { return kart == 1 || kart == 2; }
  // The next of the letter, its first picture and its second.
  void cyclePicture(const std::string& letter);
};
