/*
 * Runs the headless driver inside the test process on a small board built in code, and checks the
 * JSON lines it writes. drive() feeds a script to runDriver and parses the output; replies(),
 * events() and logs() then pick out lines by kind. Chime and Probe turn what reaches them into
 * sound events and log lines, which is how the tests see the effect of a command. The board's
 * positions and creation order decide what a pointer hits, so changing them changes many
 * expectations.
 */
#include <gtest/gtest.h>

#include <sstream>

#include "engine/audio.h"
#include "engine/input.h"
#include "engine/log.h"
#include "engine/prefs.h"
#include "engine/registry.h"
#include "engine/services.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "engine/world.h"
#include "platform/headless/driver.h"
#include "scenario/support/driver_lines.h"

namespace {

using nlohmann::json;

// Plays a clip on its object's source when its button is clicked.
class Chime : public engine::Component {
 public:
  // Called by name through the registry, from a button or from a "call" command. It needs an
  // AudioSource on the same object. A path with no clip still plays and gives a sound event whose
  // clip is null.
  void Sound(std::string path) {
    auto* source = gameObject().GetComponent<engine::AudioSource>();
    source->clip = world().resources().LoadClip(path);
    source->Play();
  }
};

// Reports what reaches it as debug lines.
class Probe : public engine::Component {
 public:
  // Say, Next and Leave are run by "call" commands and must be registered by name in the fixture.
  void Say(std::string text) { engine::logDebug(text); }
  void Next() { world().LoadScene(1); }
  void Leave() { world().services().quitApp(); }
  void Update() override {
    if (world().backKeyDown()) engine::logDebug("back");
  }
  void OnApplicationFocus(bool focused) override { engine::logDebug(focused ? "focus" : "no focus"); }
  // Also logged when a script simply runs out, so tests compare logs().front() or expect
  // "quitting" as the last entry.
  void OnApplicationQuit() override { engine::logDebug("quitting"); }
};

// Reports only where a drag ends. The position is in canvas units, the same as those given to
// place(), and is rounded to whole numbers to keep the text stable.
class Draggable : public engine::Component,
                  public engine::IBeginDragHandler,
                  public engine::IDragHandler,
                  public engine::IEndDragHandler {
 public:
  void OnBeginDrag(engine::PointerEvent&) override {}
  void OnDrag(engine::PointerEvent&) override {}
  void OnEndDrag(engine::PointerEvent& e) override {
    engine::logDebug("dropped at " + std::to_string(std::lround(e.position.x)) + "," +
                     std::to_string(std::lround(e.position.y)));
  }
};

// Makes a square object. The position is relative to the parent, so for direct children of the
// canvas it equals the canvas point. Siblings made later lie above earlier ones.
engine::GameObject& place(engine::World& w, const char* name, engine::GameObject& parent, float x, float y,
                          float size) {
  auto& o = w.CreateObject(name, &parent);
  o.rect.localPosition = {x, y, 0};
  o.rect.size = {size, size};
  return o;
}

// Source and chime go on one object because Sound() looks for its source there. The array holds
// the arguments of the call, here just the clip path.
void addChimeButton(engine::GameObject& o, const char* clip) {
  o.AddComponent<engine::Image>();
  o.AddComponent<engine::AudioSource>();
  auto& chime = o.AddComponent<Chime>();
  o.AddComponent<engine::Button>().onClick.Bind(chime, "Sound", json::array({clip}));
}

// Speaker is a free button; Hidden lies under Cover; Asleep is inactive.
void buildBoard(engine::World& w) {
  auto& canvas = w.CreateObject("Canvas");
  canvas.rect.size = {1920, 1080};
  // This image fills the canvas, so a pointer over nothing else reports "Canvas" as hit.
  canvas.AddComponent<engine::Image>();
  addChimeButton(place(w, "Speaker", canvas, -600, 0, 200), "Music/А");
  addChimeButton(place(w, "Hidden", canvas, 0, 0, 200), "Music/Б");
  // Made after Hidden at the same point and larger, 300 against 200, so it takes the taps meant
  // for Hidden. It has no button and stays silent.
  place(w, "Cover", canvas, 0, 0, 300).AddComponent<engine::Image>().sprite =
      w.resources().LoadSprite("Sprites/dot");
  auto& asleep = place(w, "Asleep", canvas, 600, 0, 200);
  addChimeButton(asleep, "Music/Б");
  asleep.SetActive(false);
  place(w, "Label", canvas, 0, -400, 300).AddComponent<engine::Text>().text = "Привет";
  canvas.FindChild("Label")->GetComponent<engine::Text>()->color = {0.2f, 0.4f, 0.6f, 1};
  auto& badge = place(w, "Badge", canvas, 400, -400, 100);
  badge.AddComponent<engine::Image>().color = {1, 0.5f, 0, 0.75f};
  // The only text under Badge, which has none itself: "text Badge" has to find it in the child.
  place(w, "Caption", badge, 0, 0, 100).AddComponent<engine::Text>().text = "Пять";
  place(w, "Handle", canvas, -600, 300, 100).AddComponent<engine::Image>();
  canvas.FindChild("Handle")->AddComponent<Draggable>();
  // Has no image, so it is only a place to aim at: a pointer there hits Canvas.
  place(w, "Target", canvas, 600, 300, 100);
  place(w, "Probe", canvas, 0, 450, 10).AddComponent<Probe>();
}

// The one child has a name of its own, so "children Canvas" tells which scene is loaded.
void buildSecond(engine::World& w) { w.CreateObject("Second", &w.CreateObject("Canvas")); }

// Holds the world, with both scenes and the callable operations registered, and preferences kept
// in memory. Failing commands are reported in replies, so drive() expects runDriver to return 0
// even for scripts full of errors.
class DriverCommands : public testing::Test {
 protected:
  DriverCommands() {
    engine::PlayerPrefs::Use(store_.get());
    engine::Registry& r = world_.registry();
    r.add<Chime>("Chime", "Sound", &Chime::Sound);
    r.add<Probe>("Probe", "Say", &Probe::Say);
    r.add<Probe>("Probe", "Next", &Probe::Next);
    r.add<Probe>("Probe", "Leave", &Probe::Leave);
    world_.RegisterScene(0, buildBoard);
    world_.RegisterScene(1, buildSecond);
  }
  // PlayerPrefs was given a bare pointer to store_, so it is taken back here, while the members
  // still exist.
  ~DriverCommands() override { engine::PlayerPrefs::Use(nullptr); }

  // Every line the driver writes for `script`.
  std::vector<json> drive(const std::string& script) {
    std::istringstream in(script);
    std::ostringstream out;
    EXPECT_EQ(headless::runDriver(world_, in, out), 0);
    raw_ = out.str();
    return parseLines(raw_);
  }

  static std::vector<std::string> logs(const std::vector<json>& lines) {
    std::vector<std::string> texts;
    for (const json& line : events(lines, "log")) texts.push_back(line["text"]);
    return texts;
  }

  // Declared before world_, so the store is destroyed after the world.
  std::unique_ptr<engine::Prefs> store_ = engine::makeMemoryPrefs();
  engine::World world_{{std::string(BUKVA_FIXTURES) + "/content", 1}};
  std::string raw_;
};

TEST_F(DriverCommands, TapReachesOnlyTheTopmostActiveObject) {
  auto lines = drive("tap Speaker\ntap Hidden\ntap Asleep\ntap Canvas/Cover\n");
  auto got = replies(lines);
  ASSERT_EQ(got.size(), 4u) << raw_;
  EXPECT_EQ(got[0]["hit"], "Speaker");
  EXPECT_EQ(got[1]["hit"], "Cover");
  // An inactive object is refused by name; the tap does not fall through to what lies at that
  // point.
  EXPECT_EQ(got[2]["ok"], false);
  EXPECT_NE(got[2]["error"].get<std::string>().find("Asleep"), std::string::npos) << got[2];
  EXPECT_EQ(got[3]["hit"], "Cover");
  auto sounds = events(lines, "sound");
  ASSERT_EQ(sounds.size(), 1u) << raw_;
  // The whole event is compared. Its time is one frame of 1/60 second, 0.01667, rounded to four
  // places.
  EXPECT_EQ(sounds[0], (json{{"ev", "sound"},
                             {"clip", "Music/А"},
                             {"how", "play"},
                             {"source", "Speaker"},
                             {"pitch", 1.0},
                             {"volume", 1.0},
                             {"t", 0.0167}}));
}

TEST_F(DriverCommands, PressedButtonClicksOnRelease) {
  auto lines = drive("press Speaker\nrelease\nrelease\n");
  ASSERT_GE(lines.size(), 5u) << raw_;
  // One line comes before the first reply, so the indexes start at 1. The sound stands after the
  // reply to press and before the reply to release: events come ahead of the reply to the command
  // that caused them.
  EXPECT_EQ(lines[1]["reply"], "press");
  EXPECT_EQ(lines[2]["ev"], "sound");
  EXPECT_EQ(lines[3]["reply"], "release");
  EXPECT_EQ(lines[4]["ok"], false) << "nothing is pressed any more";
}

TEST_F(DriverCommands, DragPassesTheMiddleObjectsAndDropsOnTheLast) {
  // The first drag goes over Label and ends on Target at 600,300. The second has no destination
  // and the third names an object that does not exist.
  auto lines = drive("drag Handle Label Target\ndrag Handle\ndrag Handle Nowhere\n");
  auto got = replies(lines);
  ASSERT_EQ(got.size(), 3u) << raw_;
  EXPECT_EQ(got[0]["hit"], "Handle");
  EXPECT_EQ(got[1]["ok"], false);
  EXPECT_EQ(got[2]["ok"], false);
  EXPECT_EQ(logs(lines).front(), "dropped at 600,300");
}

TEST_F(DriverCommands, MoveDragsOnlyWhilePressed) {
  // The first move has no press before it, so Handle stays put and nothing is dropped. After the
  // press, the second move takes Handle over Label to Target, and release drops it there.
  auto lines = drive("move Handle Target\npress Handle\nmove Label Target\nrelease\nmove Nowhere\n");
  auto got = replies(lines);
  ASSERT_EQ(got.size(), 5u) << raw_;
  EXPECT_EQ(got[0]["hit"], "Canvas");
  EXPECT_EQ(got[2]["hit"], "Canvas");
  EXPECT_EQ(got[4]["ok"], false);
  EXPECT_EQ(logs(lines), (std::vector<std::string>{"dropped at 600,300", "quitting"}))
      << "the move with no press drops nothing";
}

TEST_F(DriverCommands, TappableListsWhatATapCanReachAndPointsReachIt) {
  // "@x,y" is a canvas point measured from the centre, so @-600,0 is Speaker and @0,0 is Cover.
  // The last point has no number for y.
  auto lines = drive("tappable\ntap @-600,0\ndrag @-600,300 @600,300\ntap @0,0\ntap @1,x\n");
  auto got = replies(lines);
  ASSERT_EQ(got.size(), 5u) << raw_;
  // Hidden lies under Cover, Asleep is inactive, and Canvas, Cover and the labels take no input.
  EXPECT_EQ(got[0]["objects"], (json{{{"name", "Speaker"}, {"x", -600.0}, {"y", 0.0}, {"live", true}},
                                      {{"name", "Handle"}, {"x", -600.0}, {"y", 300.0}, {"live", true}}}));
  EXPECT_EQ(got[1]["hit"], "Speaker");
  EXPECT_EQ(got[2]["hit"], "Handle");
  EXPECT_EQ(got[3]["hit"], "Cover");
  EXPECT_EQ(got[4]["ok"], false);
  // Only the tap on Speaker makes a sound; Cover and Handle have no chime.
  EXPECT_EQ(events(lines, "sound").size(), 1u);
  EXPECT_EQ(logs(lines).front(), "dropped at 600,300");
}

TEST_F(DriverCommands, AShotThatCannotBeWrittenIsAnErrorReply) {
  // On Linux /dev/full can be opened but refuses each write for lack of space, so the first shot
  // fails while writing and the second already on opening.
  auto got = replies(drive("shot /dev/full\nshot /nonexistent/shot.png\n"));
  ASSERT_EQ(got.size(), 2u) << raw_;
  EXPECT_EQ(got[0]["error"], "cannot write /dev/full: No space left on device");
  EXPECT_EQ(got[1]["error"], "cannot write /nonexistent/shot.png: No such file or directory");
}

TEST_F(DriverCommands, CallRunsOperationsAndShowsASceneLoadAtOnce) {
  // The refused calls are a number where Say takes a string, an operation that is not registered,
  // and a name with no operation. A missing clip is not an error. After Next no frame is asked
  // for, yet "children" must already see the second scene.
  auto lines = drive(
      "call Probe.Say \"два  слова\"\n"
      "call Probe.Say 5\n"
      "call Probe.Vanish\n"
      "call Probe\n"
      "call Speaker.Sound \"Music/Нет\"\n"
      "call Probe.Next\n"
      "children Canvas\n");
  auto got = replies(lines);
  ASSERT_EQ(got.size(), 7u) << raw_;
  std::vector<bool> ok;
  for (auto& r : got) ok.push_back(r["ok"]);
  EXPECT_EQ(ok, (std::vector<bool>{true, false, false, false, true, true, true})) << raw_;
  EXPECT_EQ(logs(lines).front(), "два  слова");
  auto missing = events(lines, "sound");
  ASSERT_EQ(missing.size(), 1u);
  EXPECT_TRUE(missing[0]["clip"].is_null());
  // With a null clip, the path says which sound was asked for.
  EXPECT_EQ(missing[0]["path"], "Music/Нет");
  EXPECT_EQ(events(lines, "scene").back()["index"], 1);
  EXPECT_EQ(got[6]["children"], json{"Second"});
}

TEST_F(DriverCommands, QueriesReadTheTree) {
  struct Case {
    const char* command;
    json fields;  // null: an error reply
  };
  // Colours are compared exactly with double values such as 0.2, although the components hold
  // floats: 0.2f widened to double is about 0.200000003, so the driver has to write the short
  // form.
  const Case cases[] = {
      {"text Label", {{"text", "Привет"}}},
      {"text Badge", {{"text", "Пять"}}},
      {"text Handle", nullptr},
      {"text Asleep", nullptr},
      {"color Label", {{"color", {0.2, 0.4, 0.6, 1.0}}}},
      {"color Badge", {{"color", {1.0, 0.5, 0.0, 0.75}}}},
      {"color Probe", nullptr},
      {"children Badge", {{"children", {"Caption"}}}},
      {"children Canvas",
       {{"children",
         {"Speaker", "Hidden", "Cover", "Asleep", "Label", "Badge", "Handle", "Target", "Probe"}}}},
      {"children Canvas/Badge/Caption", {{"children", json::array()}}},
      {"active Speaker", {{"active", true}}},
      {"active \"Canvas/Badge/Caption\"", {{"active", true}}},
      {"active Asleep", {{"active", false}}},
      {"active Nobody", nullptr},
  };
  std::string script;
  for (const Case& c : cases) script += std::string(c.command) + "\n";
  auto got = replies(drive(script));
  ASSERT_EQ(got.size(), std::size(cases)) << raw_;
  for (size_t i = 0; i < got.size(); ++i) {
    const Case& c = cases[i];
    EXPECT_EQ(got[i]["ok"], !c.fields.is_null()) << c.command << ": " << got[i];
    // For an error case fields is null and items() yields nothing, so only "ok" is checked.
    for (auto& [key, value] : c.fields.items()) EXPECT_EQ(got[i][key], value) << c.command;
  }
}

TEST_F(DriverCommands, PrefsSetStoresIntegersNumbersAndStrings) {
  struct Case {
    const char* literal;
    std::optional<engine::Prefs::Value> stored;
  };
  // nullopt stands for a refused literal. 2147483648 is one above the largest int32, and 1e39 is
  // beyond the float range, which ends near 3.4e38. Neither may be wrapped or clamped.
  const Case cases[] = {
      {"7", int32_t{7}},
      {"-2147483648", int32_t{-2147483648}},
      {"2147483648", std::nullopt},
      {"0.25", 0.25f},
      {"1e39", std::nullopt},
      {R"("семь дней")", std::string("семь дней")},
      {"true", std::nullopt},
      {"[1]", std::nullopt},
      {"null", std::nullopt},
  };
  std::string script;
  // The index gives each case its own key. The key contains a blank and so must be quoted.
  for (size_t i = 0; i < std::size(cases); ++i)
    script += "prefs-set \"ключ " + std::to_string(i) + "\" " + cases[i].literal + "\n";
  auto got = replies(drive(script));
  ASSERT_EQ(got.size(), std::size(cases)) << raw_;
  for (size_t i = 0; i < got.size(); ++i) {
    EXPECT_EQ(got[i]["ok"], cases[i].stored.has_value()) << cases[i].literal;
    // A refused value must leave nothing behind: the key still reads as absent.
    EXPECT_EQ(store_->Get("ключ " + std::to_string(i)), cases[i].stored) << cases[i].literal;
  }
}

TEST_F(DriverCommands, BackKeyFocusAndQuitReachTheComponents) {
  auto lines = drive("key back\nfocus-lost\nquit\nframes 1\n");
  EXPECT_EQ(logs(lines), (std::vector<std::string>{"back", "no focus", "quitting"}));
  // "quit" ends the run, so the "frames" command after it gets no reply.
  EXPECT_EQ(replies(lines).size(), 3u) << raw_;
  EXPECT_EQ(lines.back()["reply"], "quit");
}

TEST_F(DriverCommands, TheGameQuittingEndsTheRun) {
  auto lines = drive("call Probe.Leave\nframes 1\n");
  ASSERT_EQ(replies(lines).size(), 1u) << raw_;
  // The reply to the call comes first and the log line of the quit last. Its time is 0 because no
  // frame has run.
  EXPECT_EQ(lines.back(), (json{{"ev", "log"}, {"text", "quitting"}, {"t", 0.0}}));
}

TEST_F(DriverCommands, EventsCarryTheSimulatedTime) {
  auto lines = drive(
      "advance 0.5\ncall Probe.Say \"a\"\nframes 3\ncall Probe.Say \"b\"\nadvance 0\ncall Probe.Say "
      "\"c\"\nquit\n");
  auto said = events(lines, "log");
  // The three spoken lines and the "quitting" at the end.
  ASSERT_EQ(said.size(), 4u) << raw_;
  EXPECT_EQ(said[0]["t"], 0.5);
  // Three frames of 1/60 second add 0.05 to 0.5. "advance 0" adds nothing, so the third line has
  // the same time.
  EXPECT_EQ(said[1]["t"], 0.55);
  EXPECT_EQ(said[2]["t"], 0.55);
}

TEST_F(DriverCommands, EveryLineIsOneObjectWithItsKindFirst) {
  // The strings hold bytes that are not valid UTF-8, and the lines written in answer must still
  // begin as proper objects. The raw text is checked because parsing would lose the order of the
  // keys.
  drive("tap Speaker\ncall Probe.Say \"\xff\"\nprefs \"\xd0\"\n");
  std::istringstream text(raw_);
  int lines = 0;
  for (std::string line; std::getline(text, line); ++lines)
    EXPECT_TRUE(line.starts_with(R"({"reply":)") || line.starts_with(R"({"t":)")) << line;
  EXPECT_EQ(lines, 6) << raw_;
}

}  // namespace
