#pragma once
#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "engine/audio.h"
#include "engine/component.h"
#include "engine/input.h"
#include "engine/math.h"
#include "engine/ref.h"
#include "engine/resources.h"

namespace engine {

class Image;

// Listeners of an event that carries the erased share.
class ShareEvent {
 public:
  void AddListener(std::function<void(float)> listener) { listeners_.push_back(std::move(listener)); }
  void RemoveAllListeners() { listeners_.clear(); }
  int listenerCount() const { return static_cast<int>(listeners_.size()); }
  void Invoke(float share);

 private:
  std::vector<std::function<void(float)>> listeners_;
};

// Cells x0..x1-1, y0..y1-1 of a coverage grid.
struct GridArea {
  int x0 = 0, y0 = 0, x1 = 0, y1 = 0;
  bool empty() const { return x1 <= x0 || y1 <= y0; }
  void add(const GridArea& other);
};

// A scratch card: the picture of the Image on the same object is a cover that the finger erases. A round
// brush is swept along the whole pointer path: every move erases the whole band between the last point
// and the new one, so a fast finger leaves no gaps. What is erased is kept on a coverage grid laid over
// the object's rect, `resolution` cells along its longer side; the erased share counts the cells where the
// cover is opaque, each by its opacity. A press without a drag (a tap) erases nothing.
//
// The renderer draws the image's picture with the erased cells taken out (the picture fills the rect).
class ScratchCard : public Component, public IBeginDragHandler, public IDragHandler, public IEndDragHandler {
 public:
  float brushRadius = 45;  // canvas units
  int resolution = 512;
  // The share at which onCompleted fires, asked after every stroke; none: no completion is reported.
  std::function<std::optional<float>()> completionThreshold;
  ShareEvent onCompleted;    // once when the share reaches the threshold, until the card is reset
  ShareEvent onFullyErased;  // once when the whole cover is erased (share 1), until the card is reset
  // While the finger scratches, `scratchSound` loops on `scratchSource`, at a pitch chosen anew each time it
  // starts.
  Ref<AudioSource> scratchSource;
  std::shared_ptr<AudioClip> scratchSound;
  static constexpr float kLowestPitch = 0.8f, kHighestPitch = 1.2f;

  // Shows `cover` on the card's image and restores it whole.
  void SetCover(std::shared_ptr<Sprite> cover);
  // Restores the whole cover and clears the completion state.
  void ResetCard();
  // Erases the band of the brush between two canvas points, then reports what was reached.
  void Scratch(Vec2 from, Vec2 to);

  float erasedShare() const;
  bool completed() const { return completed_; }
  bool fullyErased() const { return fullyErased_; }
  bool scratching() const { return soundOn_; }

  // --- for the renderer ----------------------------------------------------------------------------
  int gridWidth() const { return gridWidth_; }
  int gridHeight() const { return gridHeight_; }
  // How far each cell is erased, 0 to 255, row by row.
  const std::vector<uint8_t>& erased() const { return erased_; }
  // Bumped by every change of what is erased.
  uint64_t revision() const { return revision_; }
  // The cells changed after `revision` (all of them when that is too long ago).
  GridArea changedSince(uint64_t revision) const;

  void Awake() override;
  void Update() override;
  void OnDisable() override;
  void OnBeginDrag(PointerEvent& e) override;
  void OnDrag(PointerEvent& e) override;
  void OnEndDrag(PointerEvent& e) override;

 private:
  struct Change {
    uint64_t revision = 0;
    GridArea area;
  };
  Image* image();
  void buildGrid();
  // Where a canvas point lies on the grid, in cells.
  Vec2 toGrid(Vec2 canvasPoint) const;
  float brushCells() const;
  GridArea eraseBand(Vec2 a, Vec2 b, float radius);
  void recordChange(const GridArea& area);
  void reportProgress();
  void startSound();
  void stopSound();

  Ref<Image> image_;
  int gridWidth_ = 0, gridHeight_ = 0;
  std::vector<uint8_t> weight_;  // the cover's opacity per cell; cells that hardly show weigh nothing
  std::vector<uint8_t> erased_;
  uint64_t totalWeight_ = 0, erasedWeight_ = 0;
  bool completed_ = false, fullyErased_ = false;
  uint64_t revision_ = 0;
  std::array<Change, 32> changes_{};
  bool stroking_ = false;
  Vec2 lastPoint_;
  bool soundOn_ = false;
  double lastMove_ = 0;
};

}  // namespace engine
