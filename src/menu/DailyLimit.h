#pragma once
#include <vector>

#include "engine/component.h"
#include "engine/object.h"
#include "engine/ref.h"

// The family's daily play limit: once the child has played the day's minutes, the game lets the round in
// progress end, says goodbye kindly and shows the sleeping owl (`sleepScreen`) until the next day. Only a
// parent, through the lock on that screen, opens the game again for the rest of the day.
class DailyLimit : public engine::Component {
 public:
  engine::Ref<engine::GameObject> sleepScreen;
  std::vector<engine::Ref<engine::GameObject>> gamePanels;  // a round may be under way while one is open
  // The longest wait for a round to end before the owl sleeps all the same.
  static constexpr double kLongestRoundSeconds = 180;

  void Start() override;
  void Update() override;
  // The parents' lock on the sleep screen: the game is open again until the end of the day.
  void LiftForToday();
  // Back on the sleep screen says the goodbye again instead of leaving it.
  void SayGoodbye();
  bool asleep() const;

 private:
  bool reached() const;
  bool roundUnderWay() const;
  void sleep();
  void wake();
  double dueSince_ = -1;  // real time at which the limit was reached; -1 while it is not
  int roundsAtDue_ = 0;
  double nextLook_ = 0;  // the record is read once a second
};

// Rounds of the learning-path games ended with a star since the start: a limit waits for the next one.
int roundsEnded();
void countRoundEnded();
