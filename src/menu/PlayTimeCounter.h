#pragma once
#include <vector>

#include "engine/component.h"
#include "engine/object.h"
#include "engine/ref.h"

// Counts the child's play time into their activity record: time counts while the window has the focus and
// the child has pressed something in the last minute; a window left open with nobody playing counts nothing.
// One lives on every scene; what it has counted reaches the store every half minute and when it goes.
class PlayTimeCounter : public engine::Component {
 public:
  // Screens on which no child plays («Кто играет?», the parents' pages): time there counts for nobody.
  std::vector<engine::Ref<engine::GameObject>> notPlaying;

  static constexpr double kIdleAfterSeconds = 60;
  static constexpr double kWriteEverySeconds = 30;

  void Start() override;
  void Update() override;
  void OnDisable() override;
  void OnApplicationFocus(bool focused) override;
  void OnApplicationQuit() override;

 private:
  void count(bool focusedMeanwhile);
  bool childPlays() const;
  void write();

  double countedUpTo_ = 0;  // real time since start up to which play has been looked at
  double activeUntil_ = 0;  // a minute after the last press seen
  double unwritten_ = 0;    // seconds counted and not yet in the record
};
