#pragma once
#include <gtest/gtest.h>

#include "engine/support/call_log.h"
#include "engine/world.h"

// A world stepped in frames of 10 ms, with a log of what its components saw.
class SteppedWorld : public testing::Test {
 protected:
  void steps(int frames) {
    for (int i = 0; i < frames; ++i) world.step(0.01f);
  }
  CallLog log;  // outlives the world, whose end still calls OnDestroy
  engine::World world;
};
