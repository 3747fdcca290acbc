#include "util/ChangeBackGround.h"

#include "engine/world.h"

void ChangeBackGround::Start() {
  engine::Ref<ChangeBackGround> self = this;
  for (auto* buttons : {&CloseButtons, &ChangeButtons})
    for (auto& button : *buttons)
      if (button)
        button->onClick.AddListener([self] {
          if (self) self->RandomBackGround();
        });
}

// The very first draw is only remembered, so that the first press already shows a change. With a single
// background there is nothing to change to: it is shown, and nothing is drawn.
void ChangeBackGround::RandomBackGround() {
  int count = static_cast<int>(Backgrounds.size());
  if (count < 2) {
    if (count == 1) show(0);
    return;
  }
  for (;;) {
    int a = world().random().Range(0, count);
    if (ThePicturesThatWere.empty()) ThePicturesThatWere.push_back(a);
    if (a != ThePicturesThatWere.front()) return show(a);
  }
}

void ChangeBackGround::show(int index) {
  for (auto& image : MainMenuImage)
    if (image) image->sprite = Backgrounds[static_cast<size_t>(index)];
  ThePicturesThatWere.assign(1, index);
}
