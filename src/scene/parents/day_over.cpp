// The owl asleep once the day's play time is over: a kind goodbye, said and shown, until tomorrow.
#include "scene/parents/day_over.h"

#include "core/PathGames.h"
#include "engine/animator.h"
#include "engine/ui/back_key.h"
#include "engine/world.h"
#include "menu/DailyLimit.h"
#include "menu/ParentsLock.h"
#include "scene/parents/lock.h"
#include "scene/widgets/guidance.h"
#include "scene/widgets/style.h"
#include "scene/widgets/widgets.h"

namespace scene {

namespace {
constexpr engine::Color kNight{0.16f, 0.2f, 0.38f, 1};
constexpr engine::Color kMoonlight{0.98f, 0.93f, 0.7f, 1};
constexpr engine::Color kEyeRing{0.99f, 0.84f, 0.47f, 1};  // the owl picture's own
constexpr engine::Color kClosedEye{0.16f, 0.16f, 0.16f, 1};
}  // namespace

DailyLimit& buildDayOverScreen(engine::GameObject& overlay) {
  auto& limit = node(overlay, "DailyLimit", {0, 0}, {1, 1}).AddComponent<DailyLimit>();
  auto& screen = panel(overlay, "pnDayOver", {0, 0}, overlay.rect.size, kNight).gameObject();
  // Back does nothing here: only a parent opens the game again today.
  screen.AddComponent<engine::BackKeyHandler>().onBack.Bind(limit, "SayGoodbye");
  speaks(screen, {"day_over"});
  panel(screen, "DayOverMoon", {560, -300}, {220, 220}, kMoonlight, 110).raycastTarget = false;
  auto& owl = picture(screen, "DayOverOwl", style::kOwlPicture, {0, -40}, {460, 460});
  owl.raycastTarget = false;
  owl.gameObject().AddComponent<engine::Animator>().motion = engine::motions::pulseWhile("an", 0.03f, 0.4f);
  owl.gameObject().GetComponent<engine::Animator>()->SetBool("an", true);
  // Its eyes shut: a lid over each, with the line of the closed eye.
  for (float x : {-70.0f, 70.0f}) {
    panel(owl.gameObject(), x < 0 ? "LeftLid" : "RightLid", {x, -118}, {96, 96}, kEyeRing, 48).raycastTarget =
        false;
    panel(owl.gameObject(), x < 0 ? "LeftClosedEye" : "RightClosedEye", {x, -110}, {64, 12}, kClosedEye, 6)
        .raycastTarget = false;
  }
  for (int z = 0; z < 3; ++z)
    label(screen, "DayOverZ" + std::to_string(z), "z", {200.0f + z * 70, -260.0f - z * 70}, {90, 90},
          48 + z * 16, kMoonlight)
        .raycastTarget = false;
  label(screen, "DayOverText", "На сегодня всё! Поиграем завтра.", {0, 330}, {1500, 120}, 72, style::kWhite)
      .raycastTarget = false;
  for (const auto& game : kPathGames)
    if (auto* panel = overlay.world().FindIncludingInactive(game.panel)) limit.gamePanels.emplace_back(panel);
  parentsLock(screen, "DayOverLock", {-830, 440}, 110, {0, 482}).onUnlocked.Bind(limit, "LiftForToday");
  limit.sleepScreen = &screen;
  screen.SetActive(false);
  return limit;
}

}  // namespace scene
