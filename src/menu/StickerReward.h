#pragma once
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
// new-sticker clip is spoken and then the name of each new sticker.
class StickerReward : public engine::Component {
 public:
  std::vector<std::shared_ptr<engine::Sprite>> pictures;  // the whole collection, by sticker index
  std::vector<std::shared_ptr<engine::AudioClip>> names;  // the same
  std::vector<engine::Ref<engine::Image>> slots;          // where the new stickers appear, left to right
  engine::Ref<engine::AudioSource> source;
  std::shared_ptr<engine::AudioClip> newStickerClip;
  engine::Ref<engine::ParticleSystem> sparkle;  // bursts as each sticker arrives
  float arrivalSeconds = 0.45f;                 // between one sticker's arrival and the next

  // Stickers `first` to `first + count - 1`, as far as the collection has them (nothing shows when it has
  // none); the speaking starts `afterSeconds` from now.
  void Show(int first, int count, float afterSeconds);
  void OnDisable() override;

 private:
  engine::Routine Arrive(std::vector<int> shown, float afterSeconds);
};
