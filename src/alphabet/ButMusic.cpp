/*
 * Passes a letter button's taps to its grid and steps the button through letter, first picture,
 * second picture and back to the letter.
 */
#include "alphabet/ButMusic.h"

#include "engine/object.h"
#include "engine/resources.h"
#include "engine/ui/image.h"
#include "engine/world.h"

void ButMusic::PlaySndButton(int typepesnia) {
  if (grid) grid->letterTapped(*this, typepesnia);
}

void ButMusic::PlayWhenBuilt(int typepesnia) {
  if (grid) grid->playWhenBuilt(gameObject(), typepesnia);
}

void ButMusic::cyclePicture(const std::string& letter) {
  auto* child = gameObject().child(0);
  auto* picture = child ? child->GetComponent<engine::Image>() : nullptr;
  auto* text = gameObject().child(2);
  if (kart == 2) {
    if (picture) picture->sprite = nullptr;
    if (text) text->SetActive(true);
    kart = 0;
    return;
  }
  // kart still holds the old step here: for letter "A", 0 loads "Sprites/A1b" and 1 loads
  // "Sprites/A2b".
  if (picture)
    picture->sprite = world().resources().LoadSprite("Sprites/" + letter + std::to_string(kart + 1) + "b");
  if (text) text->SetActive(false);
  ++kart;
}
