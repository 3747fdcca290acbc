#pragma once
#include <string>
#include <vector>

#include "core/PathGames.h"
#include "engine/component.h"
#include "engine/object.h"
#include "engine/ref.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

// One letter of the catalogue: the letter, its lock, a star for each game of the path and the complete
// mark; the cell's own image is tinted by its state.
class GameLevelBlock : public engine::Component {
 public:
  static constexpr int kCompleteStars = static_cast<int>(kGamesOnPath);
  static constexpr engine::Color kLockedTint{0, 0.57f, 0.83f, 1};
  static constexpr engine::Color kCompleteTint{1, 0.59f, 0, 1};
  static constexpr engine::Color kStarLit{1, 1, 0, 1};

  engine::Ref<engine::Text> letterText;
  engine::Ref<engine::GameObject> lockObject;
  std::vector<engine::Ref<engine::Image>> starImages;  // kCompleteStars
  engine::Ref<engine::GameObject> completedObject;

  // `stars` 0 to kCompleteStars: one for each game with three stars at the letter.
  void Init(const std::string& letter, bool locked, int stars);
};
