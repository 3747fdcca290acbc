// The parents' corner: the playing child's letters with their path games' stars, the numbers of the path,
// two weeks of play time as bars, the letters most often answered wrong, and the family's settings.
#include "scene/parents/corner.h"

#include <algorithm>
#include <string>

#include <nlohmann/json.hpp>

#include "core/Family.h"
#include "core/PathGames.h"
#include "core/ruAlphabet.h"
#include "engine/registry.h"
#include "engine/ui/back_key.h"
#include "engine/world.h"
#include "menu/DailyLimit.h"
#include "menu/ExitGuard.h"
#include "menu/ParentsCorner.h"
#include "menu/ParentsLock.h"
#include "scene/games/path_game_scenes.h"
#include "scene/widgets/guidance.h"
#include "scene/widgets/panel_closer.h"
#include "scene/widgets/style.h"
#include "scene/widgets/widgets.h"

namespace scene {

namespace {

// Builds the parents' page as one hidden panel whose ParentsCorner component holds pointers to the
// texts, faces and bars it fills in later. buildParentsCorner sets the state colours first,
// because the letter cells and the legend copy them, and buildLetters must run before buildLegend,
// which reads the game colours it stores. Things that matter only on screen hang under
// "CornerControls", so buildParentsPageScene can switch them off and show the rest. The buttons
// call ParentsCorner by operation name, and registerParentsCornerOperations registers those names.
constexpr int kCornerColumns = 11;
constexpr float kCornerCell = 100, kCellHeight = 110, kCellStep = 110, kRowStep = 124;
// The point is the middle of the letter grid: column 5 of 0 to 10 and row 1 lie exactly on it.
constexpr engine::Vec2 kCornerGridCentre{-315, -191};
constexpr float kChartLeft = -890, kChartBase = 320, kBarStep = 80, kBarWidth = 50;
constexpr float kRightColumn = 640;

engine::Text& text(engine::GameObject& parent, const std::string& name, const std::string& value,
                   engine::Vec2 pos, engine::Vec2 size, int fontSize) {
  auto& t = label(parent, name, value, pos, size, fontSize, style::kInk);
  t.font = style::kTextFont;
  return t;
}

// Fills gameColors and appends one LetterCell for each letter in alphabet order, so the index in
// corner.letters is the letter's index in ruAlphabet. Calling it twice on one corner would append
// a second set.
void buildLetters(engine::GameObject& page, ParentsCorner& corner) {
  // Entry g of gameColors belongs to entry g of kPathOnlyGames, so that table must have at least
  // as many entries as gameColors.
  for (size_t g = 0; g < corner.gameColors.size(); ++g)
    corner.gameColors[g] = menu::lookOf(kPathOnlyGames[g]->id).color;
  for (int i = 0; i < ruAlphabet::kCount; ++i) {
    // Letter 12 gets row 1 and column 1, so x = -315 + (1 - 5) * 110 = -755 and y = -191. Rows 0,
    // 1 and 2 lie at y = -315, -191 and -67; a fourth would be at 57 and run into the legend,
    // which starts at 25.
    int row = i / kCornerColumns, column = i % kCornerColumns;
    engine::Vec2 at{
        kCornerGridCentre.x + (static_cast<float>(column) - (kCornerColumns - 1) / 2.0f) * kCellStep,
        kCornerGridCentre.y + static_cast<float>(row - 1) * kRowStep};
    std::string letter = ruAlphabet::toUtf8(ruAlphabet::at(i));
    auto& face = panel(page, "CornerLetter" + std::to_string(i), at, {kCornerCell, kCellHeight},
                       corner.closedFace, 22);
    ParentsCorner::LetterCell cell;
    cell.face = &face;
    cell.letter =
        &label(face.gameObject(), "CornerLetterText", letter, {0, -12}, {kCornerCell, 76}, 60, style::kInk);
    // The dots are centred under the letter whatever their number: with three games they sit at x
    // = -22, 0 and 22. They start in the closed colour, the same as the face, so they do not show
    // until they are recoloured.
    for (size_t g = 0; g < kGamesOnPath; ++g)
      cell.games[g] = &panel(face.gameObject(), "CornerGame" + std::to_string(g),
                             {(static_cast<float>(g) - (kGamesOnPath - 1) / 2.0f) * 22, 40}, {16, 16},
                             corner.closedFace, 8);
    corner.letters.push_back(cell);
  }
}

void buildLegend(engine::GameObject& page, ParentsCorner& corner) {
  struct Entry { const char* name; const char* caption; engine::Color colour; };
  // The colours are copied from the corner at this moment, so changing a face colour later would
  // leave the legend out of step with the letters.
  const Entry entries[] = {{"LegendLearned", "выучена", corner.learnedFace},
                           {"LegendStarted", "начата", corner.startedFace},
                           {"LegendClosed", "ещё не открыта", corner.closedFace},
                           {"LegendCurrent", "сейчас", corner.currentFace}};
  float x = -900;
  for (const Entry& e : entries) {
    panel(page, e.name, {x, 25}, {36, 36}, e.colour, 10);
    // The caption is centred 140 to the right and 240 wide, so it runs from x + 20 to x + 260:
    // clear of the swatch, which ends at x + 18, and of the next entry at x + 300.
    text(page, std::string(e.name) + "Text", e.caption, {x + 140, 25}, {240, 40}, 26);
    x += 300;
  }
  // The games' colours in the width of the four states above.
  const float step = std::min(300.0f, 1200.0f / kGamesOnPath), width = step - 60;
  x = -900;
  for (size_t g = 0; g < corner.gameColors.size(); ++g) {
    panel(page, "LegendGame" + std::to_string(g), {x, 70}, {20, 20}, corner.gameColors[g], 10);
    // The step shrinks once there are more than four games, to keep the row within 1200. With six
    // games it is 200 and the caption 140 wide; centred at x + 90, the caption starts at x + 20,
    // just past the dot.
    text(page, "LegendGame" + std::to_string(g) + "Text", kPathOnlyGames[g]->title, {x + 20 + width / 2, 70},
         {width, 40}, 26);
    x += step;
  }
}

void buildNumbers(engine::GameObject& page, ParentsCorner& corner) {
  corner.currentLetter = &text(page, "CornerCurrentLetter", "", {kRightColumn, -320}, {560, 56}, 38);
  corner.stars = &text(page, "CornerStars", "", {kRightColumn, -255}, {560, 56}, 38);
  corner.stickers = &text(page, "CornerStickers", "", {kRightColumn, -190}, {560, 56}, 32);
  text(page, "CornerHardestTitle", "Чаще всего ошибается (14 дней):", {kRightColumn, -100}, {560, 56}, 32);
  // Five empty lines are made in advance, at y = -40, 16, 72, 128 and 184. Code that fills them
  // has to stay within these five slots.
  for (int i = 0; i < 5; ++i)
    corner.hardest.push_back(
        &text(page, "CornerHardest" + std::to_string(i), "", {kRightColumn, -40 + i * 56.0f}, {560, 50}, 30));
}

// The bars, minutes and days vectors are filled in step, so one index means the same column in all
// three. Column 0 is centred at x = -890 and column 13 at 150, which makes -370 the middle for
// both the title and the base line.
void buildChart(engine::GameObject& page, ParentsCorner& corner) {
  text(page, "CornerChartTitle", "Минут игры в день, последние 14 дней", {kChartLeft + 6.5f * kBarStep, 120}, {1100, 50}, 30);
  // The line is 4 high and centred 2 below kChartBase, so its upper edge is exactly where the bars
  // stand.
  panel(page, "CornerChartBase", {kChartLeft + 13 * kBarStep / 2, kChartBase + 2}, {14 * kBarStep, 4}, style::kInk);
  for (int d = 0; d < 14; ++d) {
    float x = kChartLeft + static_cast<float>(d) * kBarStep;
    auto& column = node(page, "CornerDay" + std::to_string(d), {x, kChartBase}, {kBarStep, 1});
    // A bar starts with no height. Its parent column sits on the base line, so its position is
    // relative to that line.
    corner.bars.push_back(&panel(column, "Bar", {0, 0}, {kBarWidth, 0}, style::kSky, 8));
    // The minutes start 26 above the tallest permitted bar, so tallestBar must already have its
    // value in the component when the chart is built.
    corner.barMinutes.push_back(&text(column, "Minutes", "", {0, -corner.tallestBar - 26}, {kBarStep, 40}, 26));
    corner.barDays.push_back(&text(column, "Date", "", {0, 30}, {kBarStep, 40}, 26));
  }
}

// Builds a caption, a value and up to two step buttons around x. A null operation name leaves out
// that button; otherwise the name is bound to the corner. The returned value text is empty, and
// the caller stores it for the corner to fill.
engine::Text& setting(engine::GameObject& page, ParentsCorner& corner, const char* name, const char* caption,
                      float x, const char* minus, const char* plus) {
  text(page, std::string(name) + "Caption", caption, {x, 400}, {300, 50}, 30);
  auto& value = text(page, std::string(name) + "Value", "", {x, 480}, {260, 60}, 36);
  if (minus) textButton(page, std::string(name) + "Less", "−", {x - 110, 480}, {80, 80}, style::kSky, 56)
      .onClick.Bind(corner, minus);
  if (plus) textButton(page, std::string(name) + "More", "+", {x + 110, 480}, {80, 80}, style::kSky, 56)
      .onClick.Bind(corner, plus);
  return value;
}

void buildSettings(engine::GameObject& controls, ParentsCorner& corner) {
  auto& page = controls;
  corner.voiceVolume = &setting(page, corner, "CornerVoice", "Громкость голоса", -720, "VoiceQuieter", "VoiceLouder");
  corner.effectsVolume = &setting(page, corner, "CornerEffects", "Громкость звуков", -360, "EffectsQuieter", "EffectsLouder");
  auto& full = button(page, "CornerFullscreen", {0, 465}, {320, 120}, style::kCard, 30);
  full.onClick.Bind(corner, "ToggleFullscreen");
  text(full.gameObject(), "CornerFullscreenCaption", "Во весь экран", {0, -22}, {300, 50}, 30);
  corner.fullscreen = &text(full.gameObject(), "CornerFullscreenValue", "", {0, 24}, {300, 50}, 34);
  auto& limit = button(page, "CornerDailyLimit", {360, 465}, {340, 120}, style::kCard, 30);
  limit.onClick.Bind(corner, "NextDailyLimit");
  text(limit.gameObject(), "CornerDailyLimitCaption", "Игра в день", {0, -22}, {320, 50}, 30);
  corner.dailyLimit = &text(limit.gameObject(), "CornerDailyLimitValue", "", {0, 24}, {320, 50}, 34);
  textButton(page, "CornerSavePicture", "Сохранить картинку", {740, 465}, {360, 110}, style::kGrass, 34)
      .onClick.Bind(corner, "SavePicture");
  corner.note = &text(page, "CornerNote", "", {0, -395}, {1700, 50}, 28);
}

// The family's children, one picture each, beside the page's title; and the way to the family panel.
void buildChildTabs(engine::GameObject& page, engine::GameObject& controls, ParentsCorner& corner) {
  // The frame colours come before the loop because each tab is created with otherFrame.
  corner.shownFrame = style::kSky;
  corner.otherFrame = style::kWhite;
  for (int i = 0; i < Family::kMostChildren; ++i) {
    // Tabs are 90 wide and start at x = 200 in steps of 100. A sixth would end at 745, clear of
    // the close button, whose left edge is at 805; a seventh would reach 845 and overlap it.
    auto& tab = button(page, "CornerChild" + std::to_string(i), {200 + 100.0f * static_cast<float>(i), -470},
                       {90, 90}, corner.otherFrame, 24);
    tab.onClick.Bind(corner, "ShowChild", {i});
    auto& face = picture(tab.gameObject(), "CornerChildPicture", "", {0, 0}, {74, 74});
    face.raycastTarget = false;
    // The first pointer is the button's own image, which serves as the frame; the second is the
    // child's picture inside it. The position in tabs is the index passed to ShowChild.
    corner.tabs.push_back({tab.gameObject().GetComponent<engine::Image>(), &face});
  }
  // This button gets no action here. buildFamilyScreens finds it by the name "CornerFamily" and
  // binds it, so the parents' corner has to be built before that call.
  corner.familyButton =
      &textButton(controls, "CornerFamily", "Дети: добавить, убрать", {kRightColumn, 290}, {460, 90}, style::kSun, 34)
           .gameObject();
}

}  // namespace

void registerParentsCornerOperations(engine::Registry& registry) {
  // The instance is looked up through the lambda on request, so registration may come before the
  // page is built.
  registry.addClass<ParentsCorner>("ParentsCorner", [] { return ParentsCorner::Instance.get(); });
  // The first element spells out std::pair and so fixes the type for the bare braces after it. The
  // operations in this list must therefore share one signature; one that differs, such as
  // ShowChild with its index, needs its own add call.
  for (auto [name, op] : {std::pair{"VoiceLouder", &ParentsCorner::VoiceLouder},
                          {"VoiceQuieter", &ParentsCorner::VoiceQuieter},
                          {"EffectsLouder", &ParentsCorner::EffectsLouder},
                          {"EffectsQuieter", &ParentsCorner::EffectsQuieter},
                          {"ToggleFullscreen", &ParentsCorner::ToggleFullscreen},
                          {"NextDailyLimit", &ParentsCorner::NextDailyLimit},
                          {"SavePicture", &ParentsCorner::SavePicture}})
    registry.add("ParentsCorner", name, op);
  registry.add("ParentsCorner", "SetDailyLimit", &ParentsCorner::SetDailyLimit);
  registry.add("ParentsCorner", "ShowChild", &ParentsCorner::ShowChild);
  registry.add("DailyLimit", "SayGoodbye", &DailyLimit::SayGoodbye);
  registry.add("DailyLimit", "LiftForToday", &DailyLimit::LiftForToday);
  registry.add("ExitGuard", "Unlocked", &ExitGuard::Unlocked);
  registry.add("ParentsLock", "Cancel", &ParentsLock::Cancel);
  registry.add("ExitGuard", "Cancel", &ExitGuard::Cancel);
}

engine::GameObject& buildParentsCorner(engine::GameObject& overlay) {
  auto& page = panel(overlay, "ParentsCorner", {0, 0}, style::kScreen, style::kPaper).gameObject();
  page.AddComponent<engine::BackKeyHandler>();
  speaks(page, {"parents_corner"});
  auto& corner = page.AddComponent<ParentsCorner>();
  ParentsCorner::Instance = &corner;
  // These four colours must be set before the builders below, which copy them into faces and
  // legend swatches.
  corner.learnedFace = {0.62f, 0.88f, 0.62f, 1};
  corner.startedFace = {1.0f, 0.88f, 0.55f, 1};
  corner.closedFace = {0.88f, 0.89f, 0.92f, 1};
  corner.currentFace = {0.6f, 0.8f, 1.0f, 1};
  text(page, "CornerTitle", "Для родителей", {-620, -470}, {600, 90}, 56);
  corner.childName = &text(page, "CornerChildName", "", {-100, -470}, {420, 70}, 40);
  buildLetters(page, corner);
  buildLegend(page, corner);
  buildNumbers(page, corner);
  buildChart(page, corner);
  // What only the screen needs; a picture of the page leaves it out.
  auto& controls = node(page, "CornerControls", {0, 0}, style::kScreen);
  corner.controls = &controls;
  auto& close = iconButton(controls, "CornerClose", "Icons/close", {860, -460}, 110, style::kWhite);
  close.onClick.Bind(page.AddComponent<PanelCloser>(), "Close");
  buildChildTabs(page, controls, corner);
  buildSettings(controls, corner);
  page.SetActive(false);
  return page;
}

void buildParentsPageScene(engine::World& world) {
  auto& canvas = world.CreateObject("Canvas");
  canvas.rect.size = style::kScreen;
  auto& page = buildParentsCorner(canvas);
  // The result is dereferenced unchecked, relying on buildParentsCorner having just created a
  // child with this name. The controls go off before the page is activated, so they are never
  // active in this scene.
  page.FindChild("CornerControls")->SetActive(false);
  page.SetActive(true);
}

}  // namespace scene
