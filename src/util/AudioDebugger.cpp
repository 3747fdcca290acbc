/*
 * Goes through the active objects and logs the tree path of each enabled audio source that is
 * playing a clip. An object with two such sources is logged twice, as the check runs per
 * component.
 */
#include "util/AudioDebugger.h"

#include <vector>

#include "engine/audio.h"
#include "engine/log.h"
#include "engine/object.h"
#include "engine/world.h"

namespace {

// "Canvas -> MenuLayer -> audioSource": from the topmost ancestor down to the object.
std::string treePath(const engine::GameObject& object) {
  std::vector<const engine::GameObject*> chain;
  // The climb stops at an object without a parent and leaves it out of the path.
  for (const engine::GameObject* o = &object; o && o->parent(); o = o->parent()) chain.push_back(o);
  std::string path;
  for (auto it = chain.rbegin(); it != chain.rend(); ++it) path += (path.empty() ? "" : " -> ") + (*it)->name;
  return path;
}

}  // namespace

void AudioDebugger::report() {
  world().forEachActive([](engine::GameObject& object) {
    for (auto& c : object.components()) {
      auto* source = dynamic_cast<engine::AudioSource*>(c.get());
      if (source && source->enabled() && source->clip && source->isPlaying())
        engine::logDebug("<color=#00FF00>Active audio source</color>\n" + treePath(object));
    }
  });
}
