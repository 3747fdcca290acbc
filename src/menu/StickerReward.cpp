/*
 * Runs the reward from card to counter as two chained routines. Show picks the stickers and starts
 * Arrive, which reveals them, waits out the jingle, speaks, and then awaits Fly. The landing_
 * flag, raised by Show and lowered by land, makes the landed callback run once per showing,
 * whether the flight finishes, finds no counter, or is cut short by disabling.
 */
#include "menu/StickerReward.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/animator.h"
#include "engine/object.h"
#include "engine/time.h"
#include "engine/world.h"

namespace {
constexpr float kArcHeight = 160;  // the flight bows upwards by this much in the middle
constexpr float kLandingScale = 0.35f;
constexpr const char* kLandedTrigger = "Landed";  // the counter hops when it has one
}  // namespace

bool StickerReward::Show(int first, int count, float afterSeconds) {
  std::vector<int> shown;
  // Keeps only indices the collection has, and no more than there are slots. With 7 pictures,
  // first 5 and count 3 leave stickers 5 and 6.
  for (int n = first; n < first + count && n < static_cast<int>(pictures.size()); ++n)
    if (n >= 0 && shown.size() < slots.size()) shown.push_back(n);
  // Leaves before anything is touched, so a reward with nothing to show neither opens nor owes a
  // landed call.
  if (shown.empty()) return false;
  for (size_t k = 0; k < slots.size(); ++k) {
    if (!slots[k]) continue;
    slots[k]->gameObject().SetActive(false);
    if (k < shown.size()) slots[k]->sprite = pictures[shown[k]];
  }
  for (auto& flyer : flyers)
    if (flyer) flyer->gameObject().SetActive(false);
  if (card) card->SetActive(true);
  // An earlier flight cleared the dimming, so it is put back for this showing.
  if (shade) shade->color = shadeColor_;
  landing_ = true;
  gameObject().SetActive(true);
  StopRoutine("Arrive");
  StartRoutine(Arrive(std::move(shown), afterSeconds), "Arrive");
  return true;
}

namespace {

// An object counts as within itself, since the walk up the parents starts at the object.
bool within(const engine::GameObject& object, const engine::GameObject& ancestor) {
  for (const engine::GameObject* o = &object; o; o = o->parent())
    if (o == &ancestor) return true;
  return false;
}

}  // namespace

engine::GameObject* StickerReward::counter() const {
  for (auto& c : counters)
    if (c && onScreen(*c)) return c.get();
  return nullptr;
}

// Active, and no opaque panel drawn after it lies over its centre (this reward aside).
bool StickerReward::onScreen(const engine::GameObject& object) const {
  if (!object.activeInHierarchy()) return false;
  engine::Vec2 centre = object.worldCenter();
  bool after = false, covered = false;
  world().forEachActive([&](engine::GameObject& o) {
    // Relies on forEachActive visiting in drawing order: panels met before the object lie beneath
    // it and cannot cover it. The object's own children and this reward are skipped.
    if (&o == &object) after = true;
    if (!after || covered || within(o, object) || within(o, gameObject())) return;
    auto* panel = o.GetComponent<engine::Image>();
    // Only a plain panel without a sprite and with alpha of at least 0.99 covers; a translucent
    // shade does not.
    covered = panel && panel->drawPanel && !panel->sprite && panel->color.a >= 0.99f &&
              o.worldRect().contains(centre);
  });
  return !covered;
}

void StickerReward::OnDisable() {
  if (source) source->Stop();
  land();
}

void StickerReward::land() {
  // The flag is lowered before the callback runs, so a second land, such as the one from OnDisable
  // after a finished flight, does nothing.
  if (std::exchange(landing_, false) && landed) landed();
}

engine::Routine StickerReward::Arrive(std::vector<int> shown, float afterSeconds) {
  for (size_t k = 0; k < shown.size(); ++k) {
    if (slots[k]) slots[k]->gameObject().SetActive(true);
    if (sparkle) sparkle->Play();
    co_await engine::WaitSeconds{arrivalSeconds};
  }
  float arrivals = arrivalSeconds * static_cast<float>(shown.size());
  // The arrivals use up part of the delay. Three stickers at 0.45 s take 1.35 s, so an
  // afterSeconds of 3 waits 1.65 s more, and one of 1 does not wait at all.
  if (afterSeconds > arrivals) co_await engine::WaitSeconds{afterSeconds - arrivals};
  if (source) {
    std::vector<std::shared_ptr<engine::AudioClip>> said{newStickerClip};
    for (int n : shown)
      if (n < static_cast<int>(names.size())) said.push_back(names[n]);
    for (auto& clip : said) {
      source->clip = clip;
      source->Play();
      // The source holds one clip at a time, so each is waited out before the next replaces it; a
      // null clip waits 0 seconds.
      co_await engine::WaitSeconds{clip ? clip->length : 0};
    }
  }
  co_await Fly(shown.size());
}

// Each picture leaves its slot for the counter along a bow, shrinking; the card and the dimming go first.
engine::Routine StickerReward::Fly(size_t count) {
  engine::GameObject* target = counter();
  if (!target) {  // no counter on screen: the stickers stay on the card
    // The stickers are counted at once, though the card stays open; closing it later does not
    // count them again.
    land();
    co_return;
  }
  std::vector<engine::Vec2> from;
  for (size_t k = 0; k < count && k < flyers.size(); ++k) {
    if (!flyers[k] || !slots[k]) continue;
    from.push_back(slots[k]->gameObject().worldCenter());
    flyers[k]->sprite = slots[k]->sprite;
    flyers[k]->gameObject().rect.size = slots[k]->gameObject().rect.size;
    flyers[k]->gameObject().SetActive(true);
  }
  if (card) card->SetActive(false);
  if (shade) shade->color = engine::Color::clear();
  for (float t = 0; t < 1; t += time().deltaTime / flightSeconds) {
    // The target's centre is read anew each frame, so the flight follows a counter that moves.
    for (size_t k = 0; k < from.size(); ++k) placeFlyer(k, from[k], target->worldCenter(), t);
    co_await engine::WaitFrames{1};
  }
  if (landingSparkle) {
    landingSparkle->gameObject().rect.localPosition = {target->worldCenter().x, target->worldCenter().y, 0};
    landingSparkle->Play();
  }
  if (auto* hop = target->GetComponent<engine::Animator>()) hop->SetTrigger(kLandedTrigger);
  // Counts the stickers before the panel is switched off.
  land();
  gameObject().SetActive(false);
}

void StickerReward::placeFlyer(size_t k, engine::Vec2 from, engine::Vec2 to, float t) {
  // Smoothstep: slow at both ends, running from 0 to 1. At t 0.25 it gives 0.15625, at 0.5 exactly
  // 0.5.
  float eased = t * t * (3 - 2 * t);
  auto& rect = flyers[k]->gameObject().rect;
  engine::Vec2 origin = gameObject().worldCenter();
  // Taking away this panel's centre turns world positions into positions relative to it. The bow
  // uses plain t, so it peaks at 160 halfway and is gone at both ends.
  rect.localPosition = {from.x + (to.x - from.x) * eased - origin.x,
                        from.y + (to.y - from.y) * eased - origin.y - kArcHeight * std::sin(t * 3.14159265f),
                        0};
  // Shrinks from 1 to kLandingScale; halfway the scale is 1 - 0.65 * 0.5 = 0.675.
  float scale = 1 + (kLandingScale - 1) * eased;
  rect.localScale = {scale, scale, 1};
}
