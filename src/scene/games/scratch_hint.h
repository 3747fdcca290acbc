#pragma once
#include "engine/component.h"
#include "engine/object.h"
#include "engine/ref.h"
#include "engine/ui/scratch_card.h"

namespace scene {

// Shows a child there is something under a scratch cover: the hint on the cover stays while nothing is
// rubbed away and goes at the first stroke (a cover restored whole shows it again).
class ScratchHint : public engine::Component {
 public:
  engine::Ref<engine::ScratchCard> card;
  engine::Ref<engine::GameObject> hint;

  void Update() override {
    if (card && hint) hint->SetActive(card->erasedShare() <= 0);
  }
};

}  // namespace scene
