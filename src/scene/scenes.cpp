#include "scene/scenes.h"

#include "engine/audio.h"
#include "engine/registry.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "engine/world.h"

namespace scene {

namespace {

// A small screen to try the engine with until the alphabet arrives: a title and a button that speaks.
class DemoSpeaker : public engine::Component {
 public:
  void Speak() {
    auto* source = gameObject().GetComponent<engine::AudioSource>();
    source->clip = world().resources().LoadClip("Music/А");
    source->Play();
  }
};

void buildDemo(engine::World& w) {
  auto& canvas = w.CreateObject("Canvas");
  canvas.rect.size = {1920, 1080};
  auto& bg = canvas.AddComponent<engine::Image>();
  bg.color = {0.98f, 0.95f, 0.86f, 1};

  auto& title = w.CreateObject("Title", &canvas);
  title.rect.localPosition = {0, -300, 0};
  title.rect.size = {1400, 200};
  auto& t = title.AddComponent<engine::Text>();
  t.text = "Азбука <color=#E53935>А</color>";
  t.fontSize = 120;
  t.color = {0.2f, 0.25f, 0.45f, 1};

  auto& button = w.CreateObject("SpeakButton", &canvas);
  button.rect.size = {360, 360};
  auto& img = button.AddComponent<engine::Image>();
  img.color = {1, 0.6f, 0.2f, 1};
  img.cornerRadius = 180;
  button.AddComponent<engine::AudioSource>();
  auto& speaker = button.AddComponent<DemoSpeaker>();
  button.AddComponent<engine::Button>().onClick.Bind(speaker, "Speak");
  auto& letter = w.CreateObject("Letter", &button);
  letter.rect.size = {360, 360};
  auto& lt = letter.AddComponent<engine::Text>();
  lt.text = "А";
  lt.fontSize = 220;
  lt.color = engine::Color::white();
}

}  // namespace

void registerAll(engine::World& world) {
  world.registry().add<DemoSpeaker>("DemoSpeaker", "Speak", &DemoSpeaker::Speak);
  world.RegisterScene(0, buildDemo);
}

}  // namespace scene
