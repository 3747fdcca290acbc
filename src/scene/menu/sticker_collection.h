#pragma once
#include <vector>

#include "games/words/StickerManager.h"

namespace engine {
class Resources;
}

namespace scene {

// The sticker collection from "stickers.json" ({"sprite", "place", "shadow", "nameSfx", "soundSfx"} per
// sticker, in index order). A missing file gives no stickers; a malformed entry is skipped, each with a
// line on stderr.
std::vector<Stickers> loadStickerCollection(engine::Resources& resources);

}  // namespace scene
