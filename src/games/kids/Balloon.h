#pragma once
#include "engine/component.h"
#include "engine/math.h"
#include "engine/ref.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

// One balloon of the balloon game: it rises and sways, wobbles when it is tapped but not meant, and is
// gone (inactive) once it has floated out at the top.
class Balloon : public engine::Component {
 public:
  static constexpr float kTop = -720;    // out of sight above the screen
  static constexpr float kBottom = 680;  // out of sight below it

  engine::Ref<engine::Image> body;
  engine::Ref<engine::Text> letterText;
  bool carriesLetter = false;
  float speed = 200;  // upwards, canvas units per second
  float sway = 30;    // sideways swing
  float swayPeriod = 3;
  float baseX = 0;

  // Sets off from `y` with this look; shown until it floats away or pops.
  void Launch(float x, float y, float scale, engine::Color color, char16_t letter, engine::Color ink,
              bool isTheLetter);
  void Wobble();
  void Update() override;

 private:
  float age_ = 0;
  float wobble_ = 0;
};
