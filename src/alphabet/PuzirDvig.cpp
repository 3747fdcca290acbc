/*
 * Glides and grows a bubble frame by frame; death sounds through the controller that Start looked
 * up and leaves the object time for its pop before it is destroyed.
 */
#include "alphabet/PuzirDvig.h"

#include "alphabet/gamemanager.h"
#include "engine/animator.h"
#include "engine/world.h"

namespace {
constexpr float kGrowthPerSecond = 1.2f;
constexpr float kGlidePerFrame = 0.05f;
constexpr float kPopSeconds = 2.5f;
}  // namespace

void PuzirDvig::Start() {
  if (auto* manager = world().Find("GameManager")) gm = manager->GetComponent<gamemanager>();
  rt = &gameObject().rect;
  xscale = yscale = 0.3f;
  int suffix = world().random().Range(0, static_cast<int>(spr.size()));
  gameObject().name += "_" + std::to_string(suffix);
  max_size = 1.8f;
}

void PuzirDvig::Update() {
  // Each frame covers 5% of what is left: from 100 away the bubble goes to 95, then 90.25.
  rt->localPosition = rt->localPosition + (engine::Vec3{} - rt->localPosition) * kGlidePerFrame;
  // Growing from 0.3 to 1.8 at 1.2 per second takes about 1.25 s.
  if (xscale < max_size) {
    xscale += kGrowthPerSecond * time().deltaTime;
    yscale += kGrowthPerSecond * time().deltaTime;
  }
  rt->localScale = {xscale, yscale, 0};
}

void PuzirDvig::death() {
  if (Death) return;
  if (gm) {
    // PlaySnd goes through music_src, so a letter still sounding on audio_src would otherwise talk
    // over the bubble.
    if (gm->audio_src) gm->audio_src->Stop();
    gm->PlaySnd(playsnd ? "DM-CGS-07" : sname);
  }
  playsnd = true;
  if (auto* pop = gameObject().GetComponent<engine::Animator>()) pop->setEnabled(true);
  world().Destroy(gameObject(), kPopSeconds);
  Death = true;
}
