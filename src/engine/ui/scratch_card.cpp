#include "engine/ui/scratch_card.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/object.h"
#include "engine/ui/image.h"
#include "engine/world.h"

namespace engine {

namespace {
// Cells fainter than this (the soft rim of a picture) do not count towards the share.
constexpr uint8_t kLeastWeight = 32;
// A cell counts as erased once it is at least half erased; the brush's rim is soft over this many cells.
constexpr uint8_t kErasedLevel = 128;
constexpr float kRimCells = 1.5f;
// The scratching sound stops when the finger has rested this long.
constexpr double kQuietAfter = 0.15;

float dot(Vec2 a, Vec2 b) { return a.x * b.x + a.y * b.y; }

// Where the row at height y crosses the points within `reach` of the segment a-b (a capsule, so one span):
// the span of the end discs and of the band along the segment. False when the row misses it.
bool capsuleRow(Vec2 a, Vec2 b, float reach, float y, float& lo, float& hi) {
  lo = INFINITY, hi = -INFINITY;
  for (Vec2 end : {a, b})
    if (float dy = y - end.y; std::fabs(dy) < reach) {
      float half = std::sqrt(reach * reach - dy * dy);
      lo = std::min(lo, end.x - half), hi = std::max(hi, end.x + half);
    }
  Vec2 along = b - a;
  float length = std::sqrt(dot(along, along));
  if (length > 0) {
    Vec2 u = along * (1 / length);
    float dy = y - a.y;
    // Near the segment's line: |(x - a.x) u.y - dy u.x| < reach.
    float nearLo = -INFINITY, nearHi = INFINITY;
    if (std::fabs(u.y) > 1e-6f) {
      float middle = a.x + dy * u.x / u.y, half = reach / std::fabs(u.y);
      nearLo = middle - half, nearHi = middle + half;
    } else if (std::fabs(dy) >= reach) {
      nearHi = -INFINITY;
    }
    // Beside the segment: 0 <= (x - a.x) u.x + dy u.y <= length.
    float besideLo = -INFINITY, besideHi = INFINITY;
    if (std::fabs(u.x) > 1e-6f) {
      float e0 = a.x - dy * u.y / u.x, e1 = a.x + (length - dy * u.y) / u.x;
      besideLo = std::min(e0, e1), besideHi = std::max(e0, e1);
    } else if (dy * u.y < 0 || dy * u.y > length) {
      besideHi = -INFINITY;
    }
    float bandLo = std::max(nearLo, besideLo), bandHi = std::min(nearHi, besideHi);
    if (bandLo < bandHi) lo = std::min(lo, bandLo), hi = std::max(hi, bandHi);
  }
  return lo < hi;
}
}  // namespace

void ShareEvent::Invoke(float share) {
  auto listeners = listeners_;  // a listener may reset the card or remove listeners
  for (auto& listener : listeners) listener(share);
}

void GridArea::add(const GridArea& other) {
  if (other.empty()) return;
  if (empty()) {
    *this = other;
    return;
  }
  x0 = std::min(x0, other.x0), y0 = std::min(y0, other.y0);
  x1 = std::max(x1, other.x1), y1 = std::max(y1, other.y1);
}

// A cover set before the card first woke has its grid already.
void ScratchCard::Awake() {
  if (weight_.empty()) buildGrid();
}

Image* ScratchCard::image() {
  if (!image_) image_ = gameObject().GetComponent<Image>();
  return image_.get();
}

void ScratchCard::SetCover(std::shared_ptr<Sprite> cover) {
  if (image()) image_->sprite = std::move(cover);
  buildGrid();
}

void ScratchCard::buildGrid() {
  Vec2 size = gameObject().rect.size;
  float longer = std::max({std::fabs(size.x), std::fabs(size.y), 1.0f});
  gridWidth_ = std::max(1, static_cast<int>(std::lround(resolution * std::fabs(size.x) / longer)));
  gridHeight_ = std::max(1, static_cast<int>(std::lround(resolution * std::fabs(size.y) / longer)));
  size_t cells = static_cast<size_t>(gridWidth_) * static_cast<size_t>(gridHeight_);
  static const std::vector<uint8_t> none;
  const std::vector<uint8_t>& alpha =
      image() && image_->sprite ? world().resources().ReadAlpha(*image_->sprite, gridWidth_, gridHeight_)
                                : none;
  // Without a readable picture the whole rect is the cover.
  bool whole = alpha.size() != cells;
  weight_.resize(cells);
  totalWeight_ = 0;
  for (size_t i = 0; i < cells; ++i) {
    uint8_t opacity = whole ? 255 : alpha[i];
    weight_[i] = opacity >= kLeastWeight ? opacity : 0;
    totalWeight_ += weight_[i];
  }
  ResetCard();
}

void ScratchCard::ResetCard() {
  erased_.assign(weight_.size(), 0);
  erasedWeight_ = 0;
  completed_ = fullyErased_ = false;
  recordChange({0, 0, gridWidth_, gridHeight_});
}

float ScratchCard::erasedShare() const {
  if (totalWeight_ == 0) return 0;
  return static_cast<float>(static_cast<double>(erasedWeight_) / static_cast<double>(totalWeight_));
}

Vec2 ScratchCard::toGrid(Vec2 canvasPoint) const {
  Vec2 local = gameObject().worldRect().toLocal(canvasPoint);
  Vec2 size = gameObject().rect.size;
  if (size.x == 0 || size.y == 0) return {-1e6f, -1e6f};
  return {(local.x / size.x + 0.5f) * static_cast<float>(gridWidth_),
          (local.y / size.y + 0.5f) * static_cast<float>(gridHeight_)};
}

float ScratchCard::brushCells() const {
  WorldRect rect = gameObject().worldRect();
  Vec2 size = gameObject().rect.size;
  float scale = (std::fabs(rect.scale.x) + std::fabs(rect.scale.y)) / 2;
  if (scale == 0 || size.x == 0) return 0;
  return brushRadius / scale * static_cast<float>(gridWidth_) / std::fabs(size.x);
}

void ScratchCard::Scratch(Vec2 from, Vec2 to) {
  GridArea changed = eraseBand(toGrid(from), toGrid(to), brushCells());
  if (changed.empty()) return;
  recordChange(changed);
  reportProgress();
}

// Every cell within `radius` of the segment a-b, with a soft rim; counts the cells that become erased.
GridArea ScratchCard::eraseBand(Vec2 a, Vec2 b, float radius) {
  if (radius <= 0) return {};
  float reach = radius + kRimCells;
  int y0 = std::max(0, static_cast<int>(std::floor(std::min(a.y, b.y) - reach)));
  int y1 = std::min(gridHeight_, static_cast<int>(std::ceil(std::max(a.y, b.y) + reach)));
  Vec2 along = b - a;
  float length2 = dot(along, along);
  GridArea changed;
  for (int y = y0; y < y1; ++y) {
    float lo = 0, hi = 0;
    float middle = static_cast<float>(y) + 0.5f;
    if (!capsuleRow(a, b, reach, middle, lo, hi)) continue;
    int x0 = std::max(0, static_cast<int>(std::floor(lo - 0.5f)));
    int x1 = std::min(gridWidth_, static_cast<int>(std::ceil(hi + 0.5f)));
    uint8_t* row = erased_.data() + static_cast<size_t>(y) * static_cast<size_t>(gridWidth_);
    const uint8_t* weights = weight_.data() + static_cast<size_t>(y) * static_cast<size_t>(gridWidth_);
    int first = -1, last = -1;
    for (int x = x0; x < x1; ++x) {
      if (row[x] == 255) continue;  // erased already: most of a move goes over what the last one erased
      Vec2 p{static_cast<float>(x) + 0.5f, middle};
      float t = length2 > 0 ? std::clamp(dot(p - a, along) / length2, 0.0f, 1.0f) : 0;
      Vec2 off = p - (a + along * t);
      float d2 = dot(off, off);
      if (d2 >= reach * reach) continue;
      float level = std::clamp((radius - std::sqrt(d2)) / kRimCells + 0.5f, 0.0f, 1.0f);
      auto value = static_cast<uint8_t>(std::lround(level * 255));
      if (value <= row[x]) continue;
      if (row[x] < kErasedLevel && value >= kErasedLevel) erasedWeight_ += weights[x];
      row[x] = value;
      if (first < 0) first = x;
      last = x;
    }
    if (first >= 0) changed.add({first, y, last + 1, y + 1});
  }
  return changed;
}

void ScratchCard::recordChange(const GridArea& area) {
  ++revision_;
  changes_[revision_ % changes_.size()] = {revision_, area};
}

GridArea ScratchCard::changedSince(uint64_t revision) const {
  if (revision >= revision_) return {};
  if (revision_ - revision > changes_.size()) return {0, 0, gridWidth_, gridHeight_};
  GridArea all;
  for (uint64_t r = revision + 1; r <= revision_; ++r) all.add(changes_[r % changes_.size()].area);
  return all;
}

// The completion first, then the full erase: one stroke that erases everything reports both.
void ScratchCard::reportProgress() {
  float share = erasedShare();
  if (!completed_ && completionThreshold) {
    std::optional<float> threshold = completionThreshold();
    if (threshold && share >= *threshold) {
      completed_ = true;
      onCompleted.Invoke(share);
    }
  }
  if (!fullyErased_ && totalWeight_ > 0 && erasedWeight_ == totalWeight_) {
    fullyErased_ = true;
    onFullyErased.Invoke(1);
  }
}

void ScratchCard::OnBeginDrag(PointerEvent& e) {
  stroking_ = true;
  lastPoint_ = e.pressPosition;
}

void ScratchCard::OnDrag(PointerEvent& e) {
  if (!stroking_) return;
  Vec2 from = std::exchange(lastPoint_, e.position);
  lastMove_ = time().time;
  startSound();
  Scratch(from, e.position);
}

void ScratchCard::OnEndDrag(PointerEvent&) {
  stroking_ = false;
  stopSound();
}

void ScratchCard::Update() {
  if (soundOn_ && time().time - lastMove_ > kQuietAfter) stopSound();
}

void ScratchCard::OnDisable() {
  stroking_ = false;
  stopSound();
}

void ScratchCard::startSound() {
  if (soundOn_ || !scratchSource || !scratchSound) return;
  soundOn_ = true;
  scratchSource->setPitch(world().random().Range(kLowestPitch, kHighestPitch));
  scratchSource->setLoop(true);
  scratchSource->clip = scratchSound;
  scratchSource->Play();
}

void ScratchCard::stopSound() {
  if (!soundOn_) return;
  soundOn_ = false;
  if (scratchSource) scratchSource->Stop();
}

}  // namespace engine
