#include "games/letters/stroke_trace.h"

#include <algorithm>
#include <cmath>

namespace {

using engine::Vec2;

// The share of the way from a to b at which p comes closest, 0 to 1.
float closestShare(Vec2 p, Vec2 a, Vec2 b) {
  Vec2 ab = b - a;
  float lengthSquared = ab.x * ab.x + ab.y * ab.y;
  if (lengthSquared <= 0) return 0;
  return std::clamp(((p.x - a.x) * ab.x + (p.y - a.y) * ab.y) / lengthSquared, 0.0f, 1.0f);
}

constexpr float kToleranceShare = 0.1f, kLeastTolerance = 0.05f;
constexpr float kAsNear = 0.1f;  // of the tolerance

}  // namespace

float traceTolerance(const std::vector<StrokeLine>& strokes) {
  return std::max(kToleranceShare * heightOf(strokes), kLeastTolerance);
}

StrokeTrace::StrokeTrace(const StrokeLine& stroke, float tolerance) : line_(stroke), tolerance_(tolerance) {
  startOf_.push_back(0);
  for (size_t i = 1; i < line_.size(); ++i) startOf_.push_back(startOf_.back() + distance(line_[i - 1], line_[i]));
  length_ = startOf_.empty() ? 0 : startOf_.back();
}

StrokeTrace::State StrokeTrace::begin(Vec2 at) {
  reached_ = 0;
  last_ = at;
  if (line_.empty() || distance(at, line_.front()) > tolerance_) return state_ = State::Missed;
  state_ = length_ < tolerance_ ? State::Counted : State::Tracing;
  return state_;
}

StrokeTrace::State StrokeTrace::moveTo(Vec2 at) {
  if (state_ != State::Tracing) return state_;
  Vec2 from = last_;
  float jump = distance(from, at);
  int steps = std::max(1, static_cast<int>(std::ceil(jump / (tolerance_ / 3))));
  for (int i = 1; i <= steps && state_ == State::Tracing; ++i)
    follow(from + (at - from) * (static_cast<float>(i) / static_cast<float>(steps)));
  last_ = at;
  return state_;
}

StrokeTrace::State StrokeTrace::end() {
  if (state_ == State::Tracing) state_ = State::Missed;
  return state_;
}

// The finger may be matched with the part of the stroke a little behind where it got to and a step
// ahead of it; nearer than the tolerance it gets on, further it has left the stroke. Where the stroke runs
// back along itself (to touch the middle of Ж and leave it), the finger is as near to the way in as to
// the way out, and takes the way on.
void StrokeTrace::follow(Vec2 at) {
  const float from = reached_ - tolerance_, to = reached_ + tolerance_;
  struct Near {
    float distance, along;
  };
  std::vector<Near> near;
  for (size_t i = 1; i < line_.size(); ++i) {
    float a = startOf_[i - 1], b = startOf_[i];
    if (b < from || a > to || b <= a) continue;
    // The part of this segment inside the window.
    float lo = std::max(0.0f, (from - a) / (b - a)), hi = std::min(1.0f, (to - a) / (b - a));
    Vec2 pa = line_[i - 1] + (line_[i] - line_[i - 1]) * lo, pb = line_[i - 1] + (line_[i] - line_[i - 1]) * hi;
    float share = closestShare(at, pa, pb);
    near.push_back({distance(at, pa + (pb - pa) * share), a + (b - a) * (lo + (hi - lo) * share)});
  }
  float best = tolerance_ * 2;
  for (const Near& n : near) best = std::min(best, n.distance);
  if (best > tolerance_) {
    state_ = State::Missed;
    return;
  }
  for (const Near& n : near)
    if (n.distance <= best + kAsNear * tolerance_) reached_ = std::max(reached_, n.along);
  if (reached_ >= kShareToCover * length_) state_ = State::Counted;
}
