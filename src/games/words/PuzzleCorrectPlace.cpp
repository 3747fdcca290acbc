/*
 * Gives a sticker's place its picture and size together; without an image nothing happens.
 */
#include "games/words/PuzzleCorrectPlace.h"

#include "engine/object.h"

void PuzzleCorrectPlace::SetSprite(std::shared_ptr<engine::Sprite> sprite, engine::Vec2 imageSize) {
  if (!backgroundImage) return;
  backgroundImage->sprite = std::move(sprite);
  backgroundImage->gameObject().rect.size = imageSize;
}
