#pragma once
#include <algorithm>

#include "engine/math.h"
#include "engine/object.h"
#include "engine/ui/image.h"

// A category tile of the onboarding is chosen or not: its tick `checkBox` toggles, the tile (the tick's
// parent) takes the colour of the new state, and `count` follows without going below 0.
inline void chooseCategory(engine::GameObject* checkBox, engine::Color selected, engine::Color normal,
                           int& count) {
  if (!checkBox) return;
  bool chosen = !checkBox->activeSelf();
  checkBox->SetActive(chosen);
  if (auto* tile = checkBox->parent() ? checkBox->parent()->GetComponent<engine::Image>() : nullptr)
    tile->color = chosen ? selected : normal;
  count = chosen ? count + 1 : std::max(0, count - 1);
}

// Shows or hides an object the scene may have left unset.
template <class R>
void setShown(const R& object, bool shown) {
  if (object) object->SetActive(shown);
}
