#pragma once
#include <memory>
#include <string>
#include <vector>

#include "core/Stars.h"
#include "engine/math.h"
#include "engine/ref.h"
#include "engine/resources.h"
#include "engine/ui/image.h"

// A round won in a learning-path game: one more star (three at most), the level's stored best raised (it is
// never lowered, and reaches the disk with the store's next save) and that star lit. Returns the new count.
int earnStar(int earned, const std::string& starPrefix, int level,
             const std::vector<engine::Ref<engine::Image>>& stars,
             const std::shared_ptr<engine::Sprite>& litSprite, engine::Color litColor);
