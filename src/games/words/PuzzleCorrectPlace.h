#pragma once
#include <memory>

#include "engine/component.h"
#include "engine/math.h"
#include "engine/ref.h"
#include "engine/resources.h"
#include "engine/ui/image.h"

// A sticker's place on the board: the outline to fill. The object carries a trigger area, and its first
// child receives the sticker once it sticks.
class PuzzleCorrectPlace : public engine::Component {
 public:
  engine::Ref<engine::Image> backgroundImage;
  int ID = 0;

  void SetSprite(std::shared_ptr<engine::Sprite> sprite, engine::Vec2 imageSize);
};
