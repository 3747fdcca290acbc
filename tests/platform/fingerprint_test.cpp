/*
 * Checks that the scene renderer's fingerprint changes when something visible does and stays the
 * same otherwise. Each case builds a new scene, takes the fingerprint, applies one change and
 * takes it again, without drawing a frame. The table of changes at the end supplies both the cases
 * and their test names.
 */
#include <SDL.h>
#include <gtest/gtest.h>

#include <cctype>
#include <functional>
#include <memory>
#include <ostream>
#include <string>

#include "engine/particles.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "engine/world.h"
#include "platform/draw/scene_renderer.h"
#include "platform/support/screenshot.h"

namespace draw {
namespace {

using engine::GameObject;
using platform_test::place;

// A small scene whose fingerprint is taken before and after one change.
struct Scene {
  // The closing step settles the scene before the first fingerprint, so the case where nothing
  // moves compares two ordinary frames. The particle system gets its count here but is started
  // just by the case that needs it.
  Scene() {
    parent = &place(world, nullptr, "Parent", {0, 0}, {400, 400});
    child = &place(world, parent, "Child", {50, 0}, {100, 100});
    image = &child->AddComponent<engine::Image>();
    label = &child->AddComponent<engine::Text>();
    label->text = "А";
    button = &parent->AddComponent<engine::Button>();
    particles = &parent->AddComponent<engine::ParticleSystem>();
    particles->count = 3;
    world.step(1 / 60.0f);
  }
  // Owns the objects and components that the pointers below refer to, so they are valid as long as
  // the scene is.
  engine::World world{{"no-content", 1}};
  GameObject *parent, *child;
  engine::Image* image;
  engine::Text* label;
  engine::Button* button;
  engine::ParticleSystem* particles;
};

struct Change {
  const char* what;
  std::function<void(Scene&)> apply;
  bool shows;
};

// GoogleTest finds this by its name and prints the description in place of the raw bytes of the
// struct.
void PrintTo(const Change& c, std::ostream* out) { *out << c.what; }

std::string nameOf(const ::testing::TestParamInfo<Change>& info) {
  std::string name = info.param.what;
  // Test names may hold only letters, digits and underscores, and must differ: "the parent's
  // place" becomes "the_parent_s_place". The cast is needed because isalnum is undefined for
  // negative char values.
  for (char& c : name)
    if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
  return name;
}

class FingerprintTest : public ::testing::TestWithParam<Change> {};

TEST_P(FingerprintTest, ChangesExactlyWhenThePictureDoes) {
  // Declared before the renderer that draws on it, so it is destroyed after it.
  std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)> target(
      SDL_CreateRGBSurfaceWithFormat(0, 64, 36, 32, SDL_PIXELFORMAT_RGBA32), SDL_FreeSurface);
  std::unique_ptr<SDL_Renderer, decltype(&SDL_DestroyRenderer)> renderer(
      SDL_CreateSoftwareRenderer(target.get()), SDL_DestroyRenderer);
  Scene scene;
  SceneRenderer drawing(renderer.get(), scene.world);
  uint64_t before = drawing.fingerprint();
  GetParam().apply(scene);
  // Comparing with the expected flag catches both errors: a visible change that is missed and a
  // fingerprint that changes without cause.
  EXPECT_EQ(drawing.fingerprint() != before, GetParam().shows) << GetParam().what;
}

INSTANTIATE_TEST_SUITE_P(
    Changes, FingerprintTest,
    ::testing::Values(Change{"a frame where nothing moves", [](Scene& s) { s.world.step(1 / 60.0f); }, false},
                      Change{"a text", [](Scene& s) { s.label->text = "Б"; }, true},
                      Change{"a colour", [](Scene& s) { s.image->color.a = 0.5f; }, true},
                      Change{"a radial fill", [](Scene& s) { s.image->fillAmount = 0.5f; }, true},
                      Change{"the parent's place", [](Scene& s) { s.parent->rect.localPosition.x = 10; },
                             true},
                      Change{"the parent's scale",
                             [](Scene& s) {
                               s.parent->rect.localScale = {2, 2, 1};
                             },
                             true},
                      Change{"a button turned off", [](Scene& s) { s.button->interactable = false; }, true},
                      Change{"an object hidden", [](Scene& s) { s.child->SetActive(false); }, true},
                      Change{"a component disabled", [](Scene& s) { s.image->setEnabled(false); }, true},
                      Change{"particles moving",
                             [](Scene& s) {
                               s.particles->Play();
                               s.world.step(1 / 60.0f);
                             },
                             true}),
    nameOf);

}  // namespace
}  // namespace draw
