#pragma once
#include <memory>
#include <string>
#include <vector>

#include "engine/math.h"
#include "engine/ref.h"
#include "engine/resources.h"
#include "engine/ui/image.h"

// A learning-path game is won at a letter with its third star.
inline constexpr int kStarsToWin = 3;

// A round won in a learning-path game: one more star (three at most), the level's stored best raised (it is
// never lowered, and reaches the disk with the store's next save) and that star lit. Returns the new count.
int earnStar(int earned, const std::string& lvlKey, int level,
             const std::vector<engine::Ref<engine::Image>>& stars,
             const std::shared_ptr<engine::Sprite>& litSprite, engine::Color litColor);
