// Keys reach the topmost key handler in drawing order, in turn with the pointer events around them.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/input.h"
#include "engine/keys.h"
#include "engine/object.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/world.h"

namespace engine {
namespace {

// Writes each key it gets as "<object name>:<key number>", so the log tells which of several
// handlers was chosen. The log is held by reference and must outlive the component.
class KeyLog : public Component, public IKeyDownHandler {
 public:
  explicit KeyLog(std::vector<std::string>& log) : log_(log) {}
  void OnKeyDown(Key key) override {
    log_.push_back(gameObject().name + ":" + std::to_string(static_cast<int>(key)));
  }

 private:
  std::vector<std::string>& log_;
};

TEST(KeyInput, TheTopmostActiveHandlerGetsEachKeyInTurnWithThePointer) {
  World world;
  std::vector<std::string> log;
  // "Above" is made after "Below" and so is drawn over it. Neither has an image, so a key finds
  // its handler without a hit test.
  auto& below = world.CreateObject("Below");
  below.AddComponent<KeyLog>(log);
  auto& above = world.CreateObject("Above");
  above.AddComponent<KeyLog>(log);
  auto& button = world.CreateObject("Button");
  button.rect.size = {100, 100};
  button.AddComponent<Image>();
  button.AddComponent<Button>().onClick.AddListener([&] { log.push_back("click"); });
  world.step(0.01f);

  // All four events wait for one step. The click has to land between the two keys, which fails if
  // keys and pointer events are handled as separate batches.
  world.input().keyDown(Key::Q);
  world.input().pointerDown({0, 0});
  world.input().pointerUp({0, 0});
  world.input().keyDown(Key::Comma);
  world.step(0.01f);
  EXPECT_EQ(log, (std::vector<std::string>{"Above:" + std::to_string(static_cast<int>(Key::Q)), "click",
                                           "Above:" + std::to_string(static_cast<int>(Key::Comma))}));
  log.clear();
  // An inactive object is passed over, and the key falls to the next handler below.
  above.SetActive(false);
  world.input().keyDown(Key::F);
  world.step(0.01f);
  EXPECT_EQ(log, std::vector<std::string>{"Below:" + std::to_string(static_cast<int>(Key::F))});
  log.clear();
  // Disabling the component alone is enough to pass it over, although its object stays active.
  // With no handler left the key is dropped.
  below.GetComponent<KeyLog>()->setEnabled(false);
  world.input().keyDown(Key::F);
  world.step(0.01f);
  EXPECT_TRUE(log.empty());
}

}  // namespace
}  // namespace engine
