/*
 * Picks readable text colours by contrast, using one limit for captions and a lower one for large
 * letters.
 */
#include "scene/widgets/style.h"

#include "games/letters/readable_color.h"

namespace scene::style {

namespace {
constexpr float kText = 4.5f, kLargeLetter = 3.0f;
}

// A ratio of exactly 4.5 still gives white.
engine::Color captionOn(engine::Color face) { return contrastRatio(kWhite, face) >= kText ? kWhite : kInk; }

engine::Color letterOn(engine::Color colour, engine::Color ground) {
  return deepenedOn(ground, colour, kLargeLetter);
}

}  // namespace scene::style
