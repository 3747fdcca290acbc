#pragma once
#include <utility>
#include <vector>

#include "engine/component.h"
#include "engine/object.h"
#include "engine/ref.h"

namespace scene {

// The ready plan shows the pictures of the interests the parent chose: each picture is shown when the
// tick of its tile is.
class ChosenInterests : public engine::Component {
 public:
  std::vector<std::pair<engine::Ref<engine::GameObject>, engine::Ref<engine::GameObject>>> tickAndPicture;

  void OnEnable() override {
    for (auto& [tick, picture] : tickAndPicture)
      if (picture) picture->SetActive(tick && tick->activeSelf());
  }
};

}  // namespace scene
