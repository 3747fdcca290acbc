#pragma once
#include <functional>
#include <memory>
#include <vector>

#include "engine/audio.h"
#include "engine/component.h"
#include "engine/particles.h"
#include "engine/ref.h"
#include "engine/resources.h"
#include "engine/routine.h"
#include "engine/ui/image.h"

// The stickers a reward has just opened arrive on a card one after another; once the jingle is over, the
// new-sticker clip is spoken and then the name of each new sticker; then each picture flies into the
// sticker counter on screen, which counts it as it lands, and the card is gone (with no counter on
// screen the stickers stay on the card).
class StickerReward : public engine::Component {
 public:
  std::vector<std::shared_ptr<engine::Sprite>> pictures;  // the whole collection, by sticker index
  std::vector<std::shared_ptr<engine::AudioClip>> names;  // the same
  std::vector<engine::Ref<engine::Image>> slots;          // where the new stickers appear, left to right
  std::vector<engine::Ref<engine::Image>> flyers;         // one per slot, above the card
  engine::Ref<engine::GameObject> card;
  engine::Ref<engine::Image> shade;  // this panel's own dimming, cleared for the flight
  // Where the stickers fly: the first of these that is on screen.
  std::vector<engine::Ref<engine::GameObject>> counters;
  // The stickers are in the counter; also when the card is closed before they fly (the count is theirs).
  std::function<void()> landed;
  engine::Ref<engine::AudioSource> source;
  std::shared_ptr<engine::AudioClip> newStickerClip;
  engine::Ref<engine::ParticleSystem> sparkle;         // bursts as each sticker arrives
  engine::Ref<engine::ParticleSystem> landingSparkle;  // at the counter
  float arrivalSeconds = 0.45f;                        // between one sticker's arrival and the next
  float flightSeconds = 0.9f;

  // Stickers `first` to `first + count - 1`, as far as the collection has them (nothing shows when it has
  // none: then it says false); the speaking starts `afterSeconds` from now.
  bool Show(int first, int count, float afterSeconds);
  // The counter the stickers fly to now, or null when none is on screen.
  engine::GameObject* counter() const;
  bool onScreen(const engine::GameObject& object) const;
  void OnDisable() override;

 private:
  engine::Routine Arrive(std::vector<int> shown, float afterSeconds);
  engine::Routine Fly(size_t count);
  void placeFlyer(size_t k, engine::Vec2 from, engine::Vec2 to, float t);
  void land();
  bool landing_ = false;  // shown, and not yet counted in
  engine::Color shadeColor_{0, 0, 0, 0.45f};
};
