// The game's JSON readers over one input: its first byte says which content list the rest is (one of the
// letter lists, the levels or the stickers); that list's loader reads it, and then the start-up check.
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string>

#include "core/ContentCheck.h"
#include "core/LevelsSettings.h"
#include "core/QuestionList.h"
#include "engine/resources.h"
#include "fuzz_input.h"
#include "scene/menu/sticker_collection.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size == 0) return 0;
  int kind = data[0] % 8;
  std::string name = kind < 6 ? letterListResource(kind) : kind == 6 ? "levels.json" : "stickers.json";
  writeInput(data + 1, size - 1, name);
  engine::Resources resources(inputFolder());
  if (kind < 6)
    readLetterList(resources, name);
  else if (kind == 6)
    LevelsSettings::Load(resources);
  else
    scene::loadStickerCollection(resources);
  checkContent(resources);
  std::filesystem::remove(std::filesystem::path(inputFolder()) / name);  // the next input finds only its own
  return 0;
}
