/*
 * Plays drags as pointer events spread over frames, and picks one source's clips out of the run's
 * sound log.
 */
#include "menu/support/collection.h"

#include <cmath>
#include <cstdlib>
#include <random>
#include <string>

unsigned testSeed() {
  if (const char* fixed = std::getenv("BUKVA_TEST_SEED")) return static_cast<unsigned>(std::stoul(fixed));
  return std::random_device{}();
}

void CollectionTest::dragThrough(engine::Vec2 from, const std::vector<engine::Vec2>& points, bool letGo) {
  press(from);
  engine::Vec2 at = from;
  for (engine::Vec2 to : points) {
    engine::Vec2 d = to - at;
    // 150 units take three moves of 50; a point equal to the one before still gets one move and
    // its frame.
    int steps = std::max(1, static_cast<int>(std::ceil(std::hypot(d.x, d.y) / 60)));
    for (int s = 1; s <= steps; ++s) moveTo(at + d * (static_cast<float>(s) / static_cast<float>(steps)));
    at = to;
  }
  if (letGo) release(at);
}

std::vector<std::string> CollectionTest::clipsFrom(const std::string& source) {
  std::vector<std::string> clips;
  // Empties the whole log, so clips of other sources are gone for later calls.
  for (auto& s : game->takeSounds())
    if (s.source == source) clips.push_back(s.clip);
  return clips;
}
