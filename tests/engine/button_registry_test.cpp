/*
 * Checks that operations registered by name can be called with JSON arguments, and that a button's
 * click reaches both such bindings and ordinary listeners. The fixture registers Menu's methods
 * under MenuHandler, and each method writes to a shared call log. Tests call the registry directly
 * or tap the button, then compare the log; taking the log also starts the next comparison afresh.
 * Scene changes and clicks take effect when the world is stepped.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/input.h"
#include "engine/object.h"
#include "engine/registry.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/world.h"
#include "support/call_log.h"

namespace engine {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

// A controller with public operations, reached by name like the scene's bindings and the driver do.
class Menu : public Component {
 public:
  static inline Menu* Instance = nullptr;
  CallLog* log = nullptr;
  void Awake() override { Instance = this; }
  void OnDestroy() override {
    // Clears the pointer only if it still refers to this object, so the end of an older Menu
    // cannot wipe out a newer one.
    if (Instance == this) Instance = nullptr;
  }
  void Open() { log->add("Open"); }
  void Pick(int index, std::string word) { log->add("Pick " + std::to_string(index) + " " + word); }
  void SetVolume(float v) { log->add("SetVolume " + std::to_string(v)); }
  // A null panel is a valid argument and is logged as such.
  void Show(GameObject* panel, bool on) {
    log->add(std::string("Show ") + (panel ? panel->name : "null") + (on ? " on" : " off"));
  }
};

class ButtonRegistryTest : public testing::Test {
 protected:
  void SetUp() override {
    Registry& r = world.registry();
    // The getter is registered in place of a pointer, so the instance can be looked up when a call
    // is made and may be null by then.
    r.addClass<Menu>("MenuHandler", [] { return Menu::Instance; });
    r.add("MenuHandler", "Open", &Menu::Open);
    r.add("MenuHandler", "Pick", &Menu::Pick);
    r.add("MenuHandler", "SetVolume", &Menu::SetVolume);
    r.add("MenuHandler", "Show", &Menu::Show);
    menu.log = &log;
    buttonObject.AddComponent<Image>();
  }

  bool call(std::string_view target, std::string_view op, const nlohmann::json& args) {
    // Emptied first so that the text seen after a call belongs to that call.
    error.clear();
    return world.registry().call(world, target, op, args, error);
  }

  // Press and release both arrive before a single step, which must still count as a full click.
  // The handlers have run by the time this returns.
  void tapButton() {
    world.input().pointerDown({0, 0});
    world.input().pointerUp({0, 0});
    world.step(0.01f);
  }

  CallLog log;  // outlives the world, whose end still calls OnDestroy
  World world;
  std::string error;
  GameObject& menuObject = world.CreateObject("menu");
  Menu& menu = menuObject.AddComponent<Menu>();
  GameObject& buttonObject = world.CreateObject("Bt1");
  Button& button = buttonObject.AddComponent<Button>();
};

TEST_F(ButtonRegistryTest, OperationsAreCalledByClassSingletonAndByObjectName) {
  world.CreateObject("Pn_Start");
  EXPECT_TRUE(call("MenuHandler", "Open", nlohmann::json::array())) << error;
  // The object name menu reaches the same operations as the class name. The braces build a JSON
  // array with one element for each parameter.
  EXPECT_TRUE(call("menu", "Pick", {3, "ЁЖ"})) << error;
  // JSON values are converted to the parameter types: the integer 1 becomes a float here, and
  // below an object's name becomes a pointer to it and null a null pointer.
  EXPECT_TRUE(call("MenuHandler", "SetVolume", {1})) << error;
  EXPECT_TRUE(call("menu", "Show", {"Pn_Start", true})) << error;
  EXPECT_TRUE(call("menu", "Show", {nullptr, false})) << error;
  EXPECT_THAT(log.take(),
              ElementsAre("Open", "Pick 3 ЁЖ", "SetVolume 1.000000", "Show Pn_Start on", "Show null off"));
}

TEST_F(ButtonRegistryTest, BadCallsGiveAnErrorAndCallNothing) {
  struct Case {
    const char* target;
    const char* op;
    nlohmann::json args;
    const char* error;
  };
  // Conversion is strict: 4 is not turned into a string, 3.5 is not cut to an integer, and 1 is
  // not taken as true. The expected texts are fragments, so the rest of a message may change
  // freely.
  const std::vector<Case> cases = {
      {"menu", "Pick", {"three", "ЁЖ"}, "Pick"},
      {"menu", "Pick", {3, 4}, "Pick"},
      {"menu", "Pick", {3.5, "ЁЖ"}, "integer"},
      {"menu", "Pick", {3}, "takes 2 argument(s), got 1"},
      {"menu", "Open", {1}, "takes 0 argument(s), got 1"},
      {"menu", "SetVolume", {"loud"}, "number"},
      {"menu", "Show", {"Pn_Nowhere", true}, "no object named Pn_Nowhere"},
      {"menu", "Show", {"menu", 1}, "Show"},
      {"menu", "Close", nlohmann::json::array(), "no operation Close"},
      {"nobody", "Open", nlohmann::json::array(), "no active object or class named nobody"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.op) + " " + c.args.dump());
    EXPECT_FALSE(call(c.target, c.op, c.args));
    EXPECT_THAT(error, HasSubstr(c.error));
  }
  // Checked once after all the cases: not even a call with some good arguments got as far as the
  // method.
  EXPECT_THAT(log.take(), IsEmpty());
}

TEST_F(ButtonRegistryTest, ASingletonWithoutALiveInstanceIsAnError) {
  // After the step OnDestroy has cleared Instance. The class name is still registered, so the
  // error differs from the one for an unknown name.
  world.Destroy(menuObject);
  world.step(0.01f);
  EXPECT_FALSE(call("MenuHandler", "Open", nlohmann::json::array()));
  EXPECT_THAT(error, HasSubstr("no live MenuHandler"));
}

TEST_F(ButtonRegistryTest, RemovingListenersKeepsTheSceneBindings) {
  // Bindings name an operation and carry fixed arguments. They run before the listeners and are
  // kept apart from them, so RemoveAllListeners leaves them alone.
  button.onClick.Bind(menu, "Pick", {1, "А"});
  button.onClick.AddListener([&] { log.add("listener"); });
  tapButton();
  EXPECT_THAT(log.take(), ElementsAre("Pick 1 А", "listener"));

  button.onClick.RemoveAllListeners();
  tapButton();
  EXPECT_THAT(log.take(), ElementsAre("Pick 1 А"));
}

TEST_F(ButtonRegistryTest, ABindingToADestroyedTargetOrABadOperationIsSkipped) {
  // Binding an unregistered operation is accepted here; the click passes over it and goes on to
  // the next binding.
  button.onClick.Bind(menu, "Close");
  button.onClick.Bind(menu, "Open");
  button.onClick.AddListener([&] { log.add("listener"); });
  tapButton();
  EXPECT_THAT(log.take(), ElementsAre("Open", "listener"));

  world.Destroy(menuObject);
  world.step(0.01f);
  tapButton();
  EXPECT_THAT(log.take(), ElementsAre("listener"));
}

TEST_F(ButtonRegistryTest, ANonInteractableButtonIgnoresClicksAndIsNotHeld) {
  button.onClick.AddListener([&] { log.add("clicked"); });
  button.interactable = false;
  world.input().pointerDown({0, 0});
  // The step comes between press and release so that the held state can be looked at in the middle
  // of the press.
  world.step(0.01f);
  EXPECT_FALSE(button.pressed());
  world.input().pointerUp({0, 0});
  world.step(0.01f);
  EXPECT_THAT(log.take(), IsEmpty());

  button.interactable = true;
  tapButton();
  EXPECT_THAT(log.take(), ElementsAre("clicked"));
}

// A click runs the listeners present when it began. The second one still runs although the first
// has just removed it, and the one added during the click waits for the next tap.
TEST_F(ButtonRegistryTest, AListenerMayRemoveTheListenersDuringTheClick) {
  button.onClick.AddListener([&] {
    log.add("first");
    button.onClick.RemoveAllListeners();
    button.onClick.AddListener([&] { log.add("added"); });
  });
  button.onClick.AddListener([&] { log.add("second"); });
  tapButton();
  EXPECT_THAT(log.take(), ElementsAre("first", "second"));
  tapButton();
  EXPECT_THAT(log.take(), ElementsAre("added"));
}

}  // namespace
}  // namespace engine
