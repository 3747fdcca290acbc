#include "platform/headless/driver.h"

#include <iostream>

#include "engine/world.h"

namespace headless {

int runDriver(engine::World& world, std::istream&, std::ostream&) {
  world.LoadScene(0);
  return 0;
}

int runScreenshot(engine::World& world, const std::string&, float) {
  world.LoadScene(0);
  return 0;
}

}  // namespace headless
