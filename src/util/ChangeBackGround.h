#pragma once
#include <memory>
#include <vector>

#include "engine/component.h"
#include "engine/ref.h"
#include "engine/resources.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"

// Gives a set of images a new background, drawn at random and never the one shown last, whenever one of
// its buttons is pressed (on top of what those buttons already do).
class ChangeBackGround : public engine::Component {
 public:
  std::vector<engine::Ref<engine::Image>> MainMenuImage;
  std::vector<std::shared_ptr<engine::Sprite>> Backgrounds;
  std::vector<engine::Ref<engine::Button>> CloseButtons;
  std::vector<engine::Ref<engine::Button>> ChangeButtons;

  // The index shown last (at most one element).
  std::vector<int> ThePicturesThatWere;

  void Start() override;

 private:
  void RandomBackGround();
  void show(int index);
};
