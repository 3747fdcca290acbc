#pragma once
#include "engine/component.h"

// The splash that opens a run of the app: it closes by itself after `seconds`, or at a tap.
class SplashScreen : public engine::Component {
 public:
  float seconds = 2;

  void Close();
  void OnEnable() override;
};
