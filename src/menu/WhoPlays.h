#pragma once
#include <string>
#include <vector>

#include "engine/component.h"
#include "engine/ref.h"
#include "engine/routine.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

namespace engine {
class Resources;
}

// «Кто играет?»: every child's picture, large, with the name a parent gave; a tap greets the child and
// opens the menu with their progress. It opens at the start of a run of a family of two or more, and
// from the picture of the playing child in the menu's corner. Its panel is inactive until then, so the
// family's operations (always active) prepare it.
class WhoPlays : public engine::Component {
 public:
  struct Card {
    engine::Ref<engine::Button> button;
    engine::Ref<engine::Image> picture;
    engine::Ref<engine::Text> name;
  };
  std::vector<Card> cards;                   // one per place in the family
  engine::Ref<engine::Image> cornerPicture;  // the playing child in the menu's corner
  engine::Ref<engine::GameObject> corner;
  float cardGap = 60, smallScale = 0.72f;
  float oneRowY = 60, firstRowY = -135, secondRowY = 240;
  float pauseAfterGreeting = 0.3f;

  // At the build of the scene: the corner shows the playing child, and a family of two or more that has
  // not answered in this run is asked who plays.
  void Prepare();
  void Open();
  // Back: the child who played last plays on.
  void Close();
  void Choose(int index);
  // Shows the family as it is now.
  void Refresh();

  // "Music/Say/hello_child/<name>" when the content speaks that name, else the greeting without one.
  static std::string greetingClip(const std::string& name, const engine::Resources& resources);

 private:
  engine::Routine Greet(int index);
  void place(size_t count);
  bool choosing_ = false;
};
