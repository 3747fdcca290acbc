/*
 * Walks the active objects of a world and feeds their addresses, placed rectangles and enabled
 * components into one running hash. A component is told apart by its dynamic type, and only the
 * fields picked out for that type count. Values are mixed in order, so the order of objects and
 * components matters too. A new field that alters the drawing has to be fed in here, or a change
 * to it goes unnoticed.
 */
#include "platform/draw/fingerprint.h"

#include <cmath>

#include "engine/animator.h"
#include "engine/particles.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/scratch_card.h"
#include "engine/ui/text.h"
#include "engine/world.h"

namespace draw {

namespace {

void addImage(Hasher& h, const engine::Image& image) {
  h.add(image.color);
  // The sprite counts by its address, not by its pixels.
  h.add(image.sprite.get());
  h.add(image.preserveAspect), h.add(image.cornerRadius), h.add(image.drawPanel);
  h.add(image.fillMethod), h.add(image.fillAmount);
}

void addText(Hasher& h, const engine::Text& label) {
  h.add(label.text), h.add(label.font), h.add(label.color);
  h.add(label.fontSize), h.add(label.alignment), h.add(label.richText), h.add(label.wrap),
      h.add(label.bestFit);
}

void addPose(Hasher& h, const engine::AnimPose& pose) {
  h.add(pose.scale), h.add(pose.alpha), h.addPlace(pose.rotation), h.add(pose.offset);
}

void addParticles(Hasher& h, const engine::ParticleSystem& system) {
  for (auto& p : system.particles()) {
    // Age goes in unrounded, so a particle growing older changes the hash even while it stays in
    // place.
    h.add(p.position), h.add(p.color), h.add(p.size), h.addPlace(p.rotation), h.add(p.age), h.add(p.life);
    h.add(p.shape);
  }
}

void addComponent(Hasher& h, const engine::Component& c, bool erased) {
  // Added before the type is known, so a component of a type not listed below still changes the
  // hash when it is switched on or off.
  h.add(&c);
  if (auto* image = dynamic_cast<const engine::Image*>(&c))
    addImage(h, *image);
  else if (auto* label = dynamic_cast<const engine::Text*>(&c))
    addText(h, *label);
  else if (auto* animator = dynamic_cast<const engine::Animator*>(&c))
    addPose(h, animator->pose());
  else if (auto* system = dynamic_cast<const engine::ParticleSystem*>(&c))
    addParticles(h, *system);
  else if (auto* button = dynamic_cast<const engine::Button*>(&c))
    h.add(button->pressed()), h.add(button->interactable);
  else if (auto* card = dynamic_cast<const engine::ScratchCard*>(&c); card && erased)
    h.add(card->revision());
}

}  // namespace

// Without `erased` a scratch card adds only its address, and the hash holds still while it is
// being scratched.
void addComponents(Hasher& h, const engine::GameObject& object, bool erased) {
  for (auto& c : object.components())
    if (c->enabled()) addComponent(h, *c, erased);
}

uint64_t sceneFingerprint(const engine::World& world) {
  Hasher h;
  world.forEachActivePlaced([&](engine::GameObject& object, const engine::WorldRect& r) {
    h.add(&object);
    // Scale goes in exact: in 32nds, 1.0 and 1.01 would both round to 32, though a wide object
    // visibly grows.
    h.add(r.center), h.add(r.size), h.add(r.scale.x), h.add(r.scale.y), h.addPlace(r.rotation);
    addComponents(h, object);
  });
  return h.value();
}

}  // namespace draw
