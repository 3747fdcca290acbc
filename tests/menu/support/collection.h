#pragma once
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/input.h"
#include "menu/support/menu_game.h"

// The seed of a randomized test: BUKVA_TEST_SEED when set (to replay a failure), a fresh one otherwise.
unsigned testSeed();

// Scene 0 on the collection fixture: five stickers (a wide one, a tall one, two square ones and one
// without a place picture or sounds), the letters А Б В Ъ with their levels, clips for А Б В М only, and
// interface sounds of known lengths (locked 0.25 s, jingle 1 s, new sticker 0.8 s, names 0.4 s).
class CollectionTest : public MenuTest {
 protected:
  CollectionTest() { contentRoot = BUKVA_FIXTURES "/collection"; }

  template <class T>
  T& component(const std::string& path) {
    auto* c = game->object(path).GetComponent<T>();
    if (!c) throw std::runtime_error("no such component on " + path);
    return *c;
  }
  engine::Vec2 centre(const std::string& path) { return game->object(path).worldCenter(); }

  // The pointer pressed, moved and released, one frame each.
  void press(engine::Vec2 at) {
    game->world.input().pointerDown(at);
    game->frame();
  }
  void moveTo(engine::Vec2 at) {
    game->world.input().pointerMove(at);
    game->frame();
  }
  void release(engine::Vec2 at) {
    game->world.input().pointerUp(at);
    game->frame();
  }
  // Presses at `from`, moves through every point in steps of at most 60 units, and releases at the last.
  void dragThrough(engine::Vec2 from, const std::vector<engine::Vec2>& points, bool letGo = true);

  // The clips started since the last call, of one source (an object's name) or free-standing ("").
  std::vector<std::string> clipsFrom(const std::string& source);
};
