#include "bench_load.h"

#include <memory>
#include <string>
#include <vector>

#include "engine/animator.h"
#include "engine/audio.h"
#include "engine/object.h"
#include "engine/physics2d.h"
#include "engine/ui/graphic.h"
#include "engine/ui/image.h"
#include "engine/ui/layout.h"
#include "engine/ui/text.h"
#include "engine/world.h"

namespace {

using namespace engine;

constexpr int kPerPanel = 100;

std::shared_ptr<AudioClip> syntheticClip(std::string path, float seconds) {
  auto clip = std::make_shared<AudioClip>();
  clip->path = std::move(path);
  clip->length = seconds;
  clip->frequency = 22050;
  clip->channels = 1;
  clip->samples = static_cast<int>(seconds * 22050);
  return clip;
}

// --- the routines: free functions taking their arguments by value --------------------------------------

Routine blink(Image* image, float period) {
  for (;;) {
    co_await WaitSeconds{period};
    image->color.a = image->color.a > 0.5f ? 0.4f : 1.0f;
  }
}

Routine drift(GameObject* object, int frames) {
  for (int k = 0;; ++k) {
    co_await WaitFrames{frames};
    object->rect.localPosition.x += k % 2 ? 3.0f : -3.0f;
  }
}

Routine countEvery(World* world, Text* label, int frames) {
  for (;;) {
    long next = world->time().frameCount + frames;
    co_await WaitUntil{[world, next] { return world->time().frameCount >= next; }};
    label->text = std::to_string(next);
  }
}

Routine fillAtFrameEnd(Image* image) {
  for (int k = 0;; ++k) {
    co_await WaitEndOfFrame{};
    image->fillAmount = static_cast<float>(k % 100) / 100;
  }
}

Routine breather(float seconds) { co_await WaitSeconds{seconds}; }

// Runs a step routine of its own and waits for it, again and again: two live routines.
Routine sequence(Component* owner, float seconds) {
  for (;;) co_await owner->StartRoutine(breather(seconds));
}

Routine clicks(AudioSource* source, std::shared_ptr<AudioClip> click, float period) {
  for (;;) {
    co_await WaitSeconds{period};
    source->PlayOneShot(click);
  }
}

// Floating bubbles: a new one every so often, each destroyed a second later.
Routine bubbles(World* world, GameObject* tray) {
  for (;;) {
    co_await WaitSeconds{0.1f};
    GameObject& bubble = tray->AddChild("bubble");
    bubble.tag = "Finish";
    bubble.AddComponent<Image>();
    world->Destroy(bubble, 1.0f);
  }
}

// --- the objects ---------------------------------------------------------------------------------------

GameObject& addGraphic(GameObject& panel, int index) {
  GameObject& o = panel.AddChild("item" + std::to_string(index));
  o.rect.size = {80, 80};
  o.rect.localPosition = {static_cast<float>(index % 10) * 90 - 405,
                          static_cast<float>(index / 10 % 10) * 90 - 405, 0};
  if (index % 2) {
    o.AddComponent<Text>().text = "Б";
  } else {
    o.AddComponent<Image>();
  }
  if (index % 20 == 0) {
    auto& anim = o.AddComponent<Animator>();
    anim.motion = motions::pulseWhile("an");
    anim.SetBool("an", true);
  }
  return o;
}

struct Panels {
  std::vector<GameObject*> panels;
  std::vector<Image*> images;
  std::vector<Text*> labels;
  std::vector<GameObject*> items;
};

Panels buildPanels(World& world, int objects) {
  Panels out;
  GameObject& canvas = world.CreateObject("canvas");
  for (int made = 0; made < objects;) {
    // Side by side, so that a larger scene is a wider one, not a denser one.
    int index = static_cast<int>(out.panels.size());
    GameObject& panel = canvas.AddChild("panel" + std::to_string(index));
    panel.rect.size = {1000, 1000};
    panel.rect.localPosition = {static_cast<float>(index % 10) * 1000, static_cast<float>(index / 10) * 1000,
                                0};
    panel.AddComponent<Component>();  // hosts the panel's routines
    if (out.panels.empty()) {
      auto& grid = panel.AddComponent<GridLayout>();
      grid.cellSize = {80, 80};
      grid.columns = 10;
    }
    out.panels.push_back(&panel);
    for (int i = 0; i < kPerPanel && made < objects; ++i, ++made) {
      GameObject& item = addGraphic(panel, i);
      out.items.push_back(&item);
      if (auto* image = item.GetComponent<Image>()) out.images.push_back(image);
      if (auto* text = item.GetComponent<Text>()) out.labels.push_back(text);
    }
  }
  return out;
}

// Trigger areas a little larger than their items, so that drifting neighbours begin to overlap now and then.
void addTriggerAreas(const Panels& p, int count) {
  for (int k = 0; k < count && !p.items.empty(); ++k) {
    GameObject& item = *p.items[(static_cast<size_t>(k) * 37) % p.items.size()];
    if (item.GetComponent<Collider2D>()) continue;
    item.AddComponent<Collider2D>().size = {88, 88};
  }
}

// Calls itself again after a while, as a hint that blinks or a panel that closes by itself does; every
// third beat it also replaces a pending call of another name.
class Beat : public Component {
 public:
  Image* image = nullptr;
  float period = 0.1f;
  int beats = 0;
  void Start() override {
    Invoke("beat", period, [this] { beat(); });
  }

 private:
  void beat() {
    image->color.g = image->color.g > 0.5f ? 0.3f : 1.0f;
    if (++beats % 3 == 0) {
      CancelInvoke("close");
      Invoke("close", 2.0f, [] {});
    }
    Invoke("beat", period, [this] { beat(); });
  }
};

void addBeats(const Panels& p, int count) {
  for (int k = 0; k < count && !p.images.empty(); ++k) {
    Image* image = p.images[(static_cast<size_t>(k) * 13) % p.images.size()];
    auto& beat = image->gameObject().AddComponent<Beat>();
    beat.image = image;
    beat.period = 0.05f + 0.01f * static_cast<float>(k % 20);
  }
}

// Half on screens that are closed, half among the visible objects (locks, stars, unused slots). They are
// made visible and hidden once they have run, as the menu does with the screens the child has left.
std::vector<GameObject*> buildToHide(World& world, const Panels& visible, int count) {
  std::vector<GameObject*> toHide;
  GameObject& closed = world.CreateObject("closed screens");
  int onScreens = count / 2;
  for (int made = 0; made < onScreens;) {
    GameObject& screen = closed.AddChild("screen");
    toHide.push_back(&screen);
    for (int i = 0; i < kPerPanel && made < onScreens; ++i, ++made) addGraphic(screen, i);
  }
  for (int i = 0; i < count - onScreens; ++i) {
    GameObject& panel = *visible.panels[i % visible.panels.size()];
    toHide.push_back(&addGraphic(panel, kPerPanel + i));
  }
  return toHide;
}

void startRoutines(World& world, const Panels& p, int count) {
  auto host = [&](int i) -> Component& { return *p.panels[i % p.panels.size()]->components().front(); };
  GameObject& tray = world.CreateObject("bubble tray");
  // Out of every 20: 6 blink, 4 drift, 3 count frames, 3 fill at the frame's end, 2 form a sequence, 2 blow
  // bubbles.
  for (int i = 0; i < count; ++i) {
    Component& h = host(i);
    int slot = i % 20;
    if (slot < 6) {
      h.StartRoutine(blink(p.images[i % p.images.size()], 0.05f + 0.01f * static_cast<float>(i % 30)));
    } else if (slot < 10) {
      h.StartRoutine(drift(p.items[i % p.items.size()], 1 + i % 5));
    } else if (slot < 13) {
      h.StartRoutine(countEvery(&world, p.labels[i % p.labels.size()], 2 + i % 7));
    } else if (slot < 16) {
      h.StartRoutine(fillAtFrameEnd(p.images[(i * 7) % p.images.size()]));
    } else if (slot == 16) {
      h.StartRoutine(sequence(&h, 0.1f + 0.01f * static_cast<float>(i % 10)));
      ++i;  // the routine it waits for is live too
    } else {
      h.StartRoutine(bubbles(&world, &tray));
    }
  }
}

void startSources(World& world, const Panels& p, int count) {
  GameObject& sounds = world.CreateObject("sounds");
  auto music = syntheticClip("Music/loop", 2.0f);
  auto click = syntheticClip("Music/click", 0.15f);
  for (int i = 0; i < count; ++i) {
    auto& source = sounds.AddChild("source" + std::to_string(i)).AddComponent<AudioSource>();
    source.clip = music;
    source.setLoop(true);
    source.setPitch(1.0f + 0.1f * static_cast<float>(i % 5));
    source.Play();
    if (i % 5 == 0) p.panels.front()->components().front()->StartRoutine(clicks(&source, click, 0.3f));
  }
}

}  // namespace

void buildBenchLoad(World& world, const BenchLoad& load) {
  Panels visible;
  std::vector<GameObject*> toHide;
  {
    World::BuildScope scope(world);
    visible = buildPanels(world, load.activeObjects);
    addTriggerAreas(visible, load.triggerAreas);
    addBeats(visible, load.delayedCalls);
    toHide = buildToHide(world, visible, load.inactiveObjects);
  }
  world.step(1.0f / 60);
  for (GameObject* o : toHide) o->SetActive(false);
  // The sources' one-shot routines make up the count with the others.
  int clickRoutines = (load.playingSources + 4) / 5;
  startRoutines(world, visible, load.routines - clickRoutines);
  startSources(world, visible, load.playingSources);
}

int walkDrawables(const World& world) {
  int seen = 0;
  world.forEachActivePlaced([&](GameObject& o, const WorldRect& r) {
    auto* g = o.GetComponent<Graphic>();
    if (!g || !g->isActiveAndEnabled()) return;
    seen += r.size.x > 0 ? 1 : 0;
  });
  return seen;
}
