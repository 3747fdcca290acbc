#pragma once
#include <cmath>
#include <cstdint>
#include <string>
#include <type_traits>

#include "engine/math.h"

namespace engine {
class GameObject;
class World;
}  // namespace engine

namespace draw {

// FNV-1a over the values fed in. Places and turns are taken to a 32nd of a canvas unit (and of a degree):
// what moves less than that draws the same pixels, and a motion that creeps towards its end comes to rest.
class Hasher {
 public:
  template <class T>
  requires std::is_arithmetic_v<T> || std::is_enum_v<T> || std::is_pointer_v<T>
  void add(T value) { bytes(&value, sizeof value); }
  void add(engine::Vec2 v) { addPlace(v.x), addPlace(v.y); }
  void addPlace(float v) { add(std::lround(v * 32.0f)); }
  void add(engine::Color c) { add(c.r), add(c.g), add(c.b), add(c.a); }
  void add(const std::string& s) {
    add(s.size());
    bytes(s.data(), s.size());
  }
  uint64_t value() const { return hash_; }

 private:
  void bytes(const void* data, size_t size) {
    for (size_t i = 0; i < size; ++i)
      hash_ = (hash_ ^ static_cast<const unsigned char*>(data)[i]) * 1099511628211ull;
  }
  uint64_t hash_ = 14695981039346656037ull;
};

// Adds what the scene renderer reads from the object's enabled components; what a scratch card has
// erased only with `erased`.
void addComponents(Hasher& h, const engine::GameObject& object, bool erased = true);

// A hash of everything the scene renderer reads from the active objects: equal values draw equal frames.
uint64_t sceneFingerprint(const engine::World& world);

}  // namespace draw
