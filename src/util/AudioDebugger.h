#pragma once
#include "engine/component.h"

// A diagnostic aid: when its screen starts (at creation and again before the first frame) it writes every
// audio source that is playing a clip to the debug log, with the source's place in the object tree.
class AudioDebugger : public engine::Component {
 public:
  void Awake() override { report(); }
  void Start() override { report(); }

 private:
  void report();
};
