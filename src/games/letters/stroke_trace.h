#pragma once
#include <vector>

#include "games/letters/letter_strokes.h"

// One finger's attempt at one stroke. It counts when it starts within `tolerance` of the stroke's start,
// never strays further than `tolerance` from the stroke, runs the stroke's way and gets along at least
// nine tenths of it; a stroke shorter than the tolerance (a dot) counts with a touch near it. The finger
// is followed along the stroke from where it got to, so a stroke that comes back on itself (О) or a
// finger that runs back cannot skip ahead, and a move is cut into small steps, so that a long jump
// between two events cannot cut a corner. Points and tolerance are in the stroke's units.
// How far from its strokes a finger may stray on a letter: a tenth of the letter's height, and enough for
// a small finger on a squat letter.
float traceTolerance(const std::vector<StrokeLine>& strokes);

class StrokeTrace {
 public:
  enum class State { Tracing, Counted, Missed };
  static constexpr float kShareToCover = 0.9f;

  StrokeTrace(const StrokeLine& stroke, float tolerance);
  State begin(engine::Vec2 at);
  State moveTo(engine::Vec2 at);
  // The finger is lifted: what is not counted by now is missed.
  State end();
  State state() const { return state_; }

 private:
  void follow(engine::Vec2 at);

  StrokeLine line_;
  std::vector<float> startOf_;  // the length along the stroke at which each point lies
  float length_ = 0, tolerance_ = 0, reached_ = 0;
  engine::Vec2 last_;
  State state_ = State::Missed;
};
