#pragma once
#include "engine/component.h"
#include "engine/object.h"
#include "engine/ref.h"

// In full screen a child must not leave the game by chance: the exit button and the window's close ask
// for the parents' lock first (`prompt`, with its padlock), and only once it is open does the game close.
class ExitGuard : public engine::Component {
 public:
  engine::Ref<engine::GameObject> prompt;

  void Awake() override;
  void OnDestroy() override;
  // The lock on the prompt was held: the game closes.
  void Unlocked();
  void Cancel();

 private:
  bool mayClose();
  bool unlocked_ = false;
};
