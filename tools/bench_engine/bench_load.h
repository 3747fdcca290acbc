#pragma once

namespace engine {
class World;
}

// What the benchmark puts into the world.
struct BenchLoad {
  int activeObjects = 2000;  // images and labels on 20 panels
  int routines = 200;        // waiting on seconds, frames, conditions, the frame's end and each other
  int playingSources = 50;   // looping clips, with one-shots on some
  int inactiveObjects = 0;   // half on hidden panels, half hidden among the active objects
};

// Builds the load into an empty world, as a scene builder would.
void buildBenchLoad(engine::World& world, const BenchLoad& load);

// What a renderer does with each frame short of drawing: visits every active object, its graphic and its
// place on the canvas. Returns the number of graphics seen.
int walkDrawables(const engine::World& world);
