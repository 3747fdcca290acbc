#pragma once
#include <string>

#include "engine/math.h"
#include "engine/ui/scroll_view.h"

namespace engine {
class GameObject;
}

namespace scene {

// How a scrolling row of letters looks: its strip, which clips it and is dragged to scroll it, and the
// row inside, which lays its letters out left to right and grows with them.
struct LetterRowLook {
  std::string strip, row;  // the objects' names
  engine::Vec2 centre, size;
  engine::Color colour;
  float radius = 0;
  float letterHeight = 0;
  float spacing = 0, padding = 0;
};

struct LetterRow {
  engine::ScrollView& scroll;
  engine::GameObject& row;  // where the letters go
};

LetterRow letterRow(engine::GameObject& parent, const LetterRowLook& look);

}  // namespace scene
