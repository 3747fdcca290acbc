#pragma once
#include <initializer_list>

namespace engine {
class World;
}

// What the benchmark puts into the world.
struct BenchLoad {
  int activeObjects = 2000;  // images and labels on panels of 100
  int routines = 200;        // waiting on seconds, frames, conditions, the frame's end and each other
  int playingSources = 50;   // looping clips, with one-shots on some
  int triggerAreas = 20;     // on items that drift, a few of them into their neighbours
  int delayedCalls = 100;    // components that call themselves again after a while
  int inactiveObjects = 0;   // half on hidden panels, half hidden among the active objects

  // Everything but the inactive objects `factor` times over.
  BenchLoad times(int factor) const {
    BenchLoad l = *this;
    for (int* n : {&l.activeObjects, &l.routines, &l.playingSources, &l.triggerAreas, &l.delayedCalls})
      *n *= factor;
    return l;
  }
};

// Builds the load into an empty world, as a scene builder would.
void buildBenchLoad(engine::World& world, const BenchLoad& load);

// What a renderer does with each frame short of drawing: visits every active object, its graphic and its
// place on the canvas. Returns the number of graphics seen.
int walkDrawables(const engine::World& world);
