// The audio diagnostics: every playing source is written to the log with its place in the tree.
#include <gtest/gtest.h>

#include "engine/audio.h"
#include "engine/log.h"
#include "engine/world.h"
#include "util/AudioDebugger.h"

namespace {

// Starts its clip as soon as it is created.
class Player : public engine::Component {
 public:
  explicit Player(std::string clip) : clip_(std::move(clip)) {}
  void Awake() override {
    // The source must already be on the object, which is why `play` below adds it before the
    // Player.
    auto* source = gameObject().GetComponent<engine::AudioSource>();
    source->clip = world().resources().LoadClip(clip_);
    source->Play();
  }

 private:
  std::string clip_;
};

TEST(AudioDebugger, WritesThePlayingSourcesAtCreationAndBeforeTheFirstFrame) {
  std::vector<std::string> lines;
  // Set before the world exists, so that lines logged while the scene loads are caught too.
  engine::setDebugLogSink([&](const std::string& line) { lines.push_back(line); });
  engine::World world({BUKVA_FIXTURES "/content", 1});
  world.RegisterScene(0, [](engine::World& w) {
    auto& canvas = w.CreateObject("Canvas");
    auto& menu = w.CreateObject("Menu", &canvas);
    auto play = [](engine::GameObject& o, const char* clip) {
      o.AddComponent<engine::AudioSource>();
      o.AddComponent<Player>(clip);
    };
    play(w.CreateObject("Music", &menu), "Music/А");
    play(w.CreateObject("Voice", &canvas), "Music/Б");
    // Two sources that must not be listed: this one is never played, and "Asleep" starts its clip
    // but is then switched off.
    w.CreateObject("Idle", &canvas).AddComponent<engine::AudioSource>();
    auto& asleep = w.CreateObject("Asleep", &canvas);
    play(asleep, "Music/Б");
    asleep.SetActive(false);
    // Added last, when the other sources are already playing, so its report at creation can list
    // them.
    canvas.AddComponent<AudioDebugger>();
  });
  world.LoadScene(0);
  const std::vector<std::string> expected = {
      "<color=#00FF00>Active audio source</color>\nCanvas -> Menu -> Music",
      "<color=#00FF00>Active audio source</color>\nCanvas -> Voice"};
  EXPECT_EQ(lines, expected) << "at creation";
  // Emptied so that the second check sees only what the step logs.
  lines.clear();
  world.step(0.01f);
  EXPECT_EQ(lines, expected) << "before the first frame";
  // The sink refers to the local `lines`, so it must go before they do.
  engine::setDebugLogSink(nullptr);
}

}  // namespace
