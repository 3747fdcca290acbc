// The three pages of the onboarding for parents. The child may be watching: big buttons, a picture on
// every choice, and a tick on what is chosen.
#include <array>
#include <nlohmann/json.hpp>

#include "alphabet/gamemanager.h"
#include "core/LevelsSettings.h"
#include "engine/ui/layout.h"
#include "engine/world.h"
#include "menu/CircularProgressBar.h"
#include "menu/FirstStart.h"
#include "menu/PanelSwitch.h"
#include "scene/first_start/chosen_interests.h"
#include "scene/first_start/parts.h"
#include "scene/widgets/guidance.h"
#include "scene/widgets/style.h"
#include "scene/widgets/widgets.h"

namespace scene::first_start {

namespace {

// The counter counts the words with pictures of the content up in this many seconds (long enough to be
// seen once the splash has gone).
constexpr float kCountSeconds = 4;
// The ring is full a moment before the ready plan comes (13 s after the category choice).
constexpr float kRingSeconds = 12;

// The interests of interests.json, by key, with a picture of their own words.
struct Category {
  // Goes into controller.interests beside the tick of its tile, which ties what the parent sees
  // ticked to the key.
  const char* key;
  const char* caption;
  const char* picture;
};
// A category is known on the pages by its position here: entry 0 becomes CategoryTile1,
// CategoryCheck1 and PlanInterest1. The choice page has room for two rows of three, so a seventh
// entry would land on the fourth, at {-450, 190}.
constexpr std::array<Category, 6> kCategories = {{{"animals", "Животные", "Icons/bear"},
                                                  {"food", "Вкусное", "Words/яблоко"},
                                                  {"transport", "Транспорт", "Words/машина"},
                                                  {"toys", "Игрушки", "Icons/teddy"},
                                                  {"nature", "Природа", "Words/дерево"},
                                                  {"home", "Дом и вещи", "Icons/home"}}};

// What the parent reads while the plan is prepared: what the game really holds.
struct Card {
  // The bare file name, because buildReviews puts "Icons/" in front of it; Category::picture holds
  // the whole path instead.
  const char* icon;
  const char* text;
};
constexpr std::array<Card, 3> kPageCards = {
    {{"sound", "Малыш нажимает на букву — и она говорит: звук, название и слова с картинками."},
     {"star", "У каждой буквы четыре игры. За игры — звёзды, за победы — наклейки."},
     {"teddy",
      "Играть можно без интернета: игра ничего никуда не отправляет, в ней нет ни рекламы, ни покупок."}}};

// Takes everything from label() and then swaps the font, so running text differs from the titles,
// which call label() directly.
engine::Text& textLabel(engine::GameObject& parent, const std::string& name, const std::string& text,
                        engine::Vec2 pos, engine::Vec2 size, int fontSize) {
  auto& t = label(parent, name, text, pos, size, fontSize, style::kInk);
  t.font = style::kTextFont;
  return t;
}

// A page of the onboarding that says what it asks of the parent.
engine::GameObject& page(engine::GameObject& panel, const Wiring& wiring, const char* name, const char* phrase,
                         bool shown) {
  // Each page is as large as the panel, so the pages lie on top of one another and are told apart
  // by which one is active. The name is what switchPages passes to Hide and Show, and
  // controller.pages keeps the order of building.
  auto& p = node(panel, name, {0, 0}, panel.rect.size);
  wiring.controller.pages.emplace_back(&p);
  speaks(p, {phrase});
  p.SetActive(shown);
  return p;
}

// A wide button with an arrow after its caption, for going on.
engine::Button& nextButton(engine::GameObject& parent, const std::string& name, const char* caption,
                           engine::Vec2 pos, engine::Color color, const char* icon = "Icons/next") {
  // The caption is moved left to make room for the picture: its box runs from -255 to 165 and the
  // picture from 150 to 240, inside a button that ends at 280.
  auto& b = button(parent, name, pos, {560, 150}, color, 75);
  label(b.gameObject(), name + "Text", caption, {-45, 0}, {420, 140}, 64, style::captionOn(color));
  // The picture lets taps through, so that pressing the arrow still counts as pressing the button.
  picture(b.gameObject(), name + "Icon", icon, {195, 0}, {90, 90}).raycastTarget = false;
  return b;
}

// Both pages are given by name as plain text, so nothing but a matching string ties them to the
// names passed to page(); a page renamed there must be renamed here too.
void switchPages(engine::Button& b, const Wiring& wiring, const char* from, const char* to) {
  b.onClick.Bind(wiring.pages, "Hide", {from});
  b.onClick.Bind(wiring.pages, "Show", {to});
  bindClick(b.gameObject(), wiring);
}

// The number in the names is index + 1 and is relied on elsewhere: ChooseCategory receives the
// tick's name, and buildPlanPage searches for "CategoryCheck1" to "CategoryCheck6" to link the
// ticks with the plan's pictures.
void categoryTile(engine::GameObject& parent, const Wiring& wiring, size_t index, engine::Vec2 pos) {
  std::string n = std::to_string(index + 1);
  const Category& c = kCategories[index];
  auto& tile = button(parent, "CategoryTile" + n, pos, {400, 290}, kTileColor, 50);
  picture(tile.gameObject(), "CategoryIcon" + n, c.picture, {0, -35}, {150, 150}).raycastTarget = false;
  label(tile.gameObject(), "CategoryText" + n, c.caption, {0, 95}, {380, 80}, 52, style::kInk);
  auto& tick = picture(tile.gameObject(), "CategoryCheck" + n, "Icons/check", {145, -90}, {80, 80});
  tick.raycastTarget = false;
  // Nothing is chosen at the start. The tick is switched off as a whole object, and it is this
  // object that the controller and ChosenInterests are given.
  tick.gameObject().SetActive(false);
  wiring.controller.interests.emplace_back(c.key, &tick.gameObject());
  tile.onClick.Bind(wiring.controller, "ChooseCategory", {tick.gameObject().name});
  bindClick(tile.gameObject(), wiring);
}

// Draws the ring as three stacked discs: a grey track, the green fill over it and a white disc
// that hides the middle. The order of creation matters, since each must cover the one before. What
// stays visible is a band (460 - 350) / 2 = 55 wide.
void buildRing(engine::GameObject& pagePanel, FirstStart& controller) {
  auto& ring = node(pagePanel, "loadingPn", {-520, 40}, {460, 460});
  controller.loadingPn = &ring;
  panel(ring, "RingTrack", {0, 0}, {460, 460}, {0.87f, 0.89f, 0.95f, 1}, 230).raycastTarget = false;
  auto& fill = panel(ring, "RingFill", {0, 0}, {460, 460}, style::kGrass, 230);
  fill.raycastTarget = false;
  fill.fillMethod = engine::Image::Fill::Radial360;
  fill.fillAmount = 0;
  panel(ring, "RingHole", {0, 0}, {350, 350}, style::kWhite, 175).raycastTarget = false;
  // The bar receives the fill image and the number in the middle, and spreads its run over
  // kRingSeconds.
  auto& progress = ring.AddComponent<CircularProgressBar>();
  progress.loadingImage = &fill;
  progress.loadingText = &label(ring, "RingPercent", "0", {0, 0}, {300, 200}, 130, style::kInk);
  progress.isLerp = true;
  progress.durationInSeconds = kRingSeconds;
}

// All cards share one place and the first alone starts active, so the parent reads one at a time.
// A card spans x from -120 to 780; the arrows, 120 wide, stand 10 beyond each edge.
void buildReviews(engine::GameObject& pagePanel, const Wiring& wiring) {
  FirstStart& controller = wiring.controller;
  for (size_t i = 0; i < kPageCards.size(); ++i) {
    std::string n = std::to_string(i + 1);
    auto& card = panel(pagePanel, "Review" + n, {330, 40}, {900, 520}, style::kCard, 50).gameObject();
    picture(card, "ReviewIcon" + n, std::string("Icons/") + kPageCards[i].icon, {0, -150}, {170, 170})
        .raycastTarget = false;
    textLabel(card, "ReviewText" + n, kPageCards[i].text, {0, 100}, {800, 260}, 50);
    card.SetActive(i == 0);
    controller.reviews.emplace_back(&card);
  }
  // The arrows get just the click sound here. The controller is handed the buttons themselves,
  // next to the list of cards they belong to.
  controller.prevReview = &iconButton(pagePanel, "prevReview", "Icons/back", {-190, 40}, 120, style::kCard);
  controller.nextReview = &iconButton(pagePanel, "nextReview", "Icons/next", {850, 40}, 120, style::kCard);
  bindClick(controller.prevReview->gameObject(), wiring);
  bindClick(controller.nextReview->gameObject(), wiring);
}

// Builds the plan group and the start button, both switched off until the preparation is over.
// `ticks` must hold one entry for each category, in the order of kCategories, because the two are
// read with the same index.
void buildPlanReady(engine::GameObject& pagePanel, const Wiring& wiring,
                    const std::vector<engine::GameObject*>& ticks) {
  auto& done = node(pagePanel, "learningPlanDone", {0, -40}, {1400, 700});
  wiring.controller.learningPlanDone = &done;
  picture(done, "PlanReadyIcon", "Icons/check", {0, -310}, {160, 160});
  label(done, "PlanReadyTitle", "План готов!", {0, -165}, {1200, 140}, 110, style::kInk);
  textLabel(done, "PlanReadyText", "33 буквы · 4 игры для каждой · звёзды и наклейки", {0, -55}, {1300, 80},
            50);
  wiring.controller.planSummary = &textLabel(done, "planSummary", "", {0, 55}, {1300, 130}, 46);
  // Wide enough for all six interests at once: 6 * 120 + 5 * 30 = 870 of 1300.
  auto& row = node(done, "PlanInterests", {0, 195}, {1300, 130});
  auto& layout = row.AddComponent<engine::RowLayout>();
  layout.spacing = 30;
  auto& interests = done.AddComponent<ChosenInterests>();
  for (size_t i = 0; i < kCategories.size(); ++i) {
    auto& pic =
        picture(row, "PlanInterest" + std::to_string(i + 1), kCategories[i].picture, {0, 0}, {120, 120});
    // Links the tick on the choice page with the picture here, so the plan can show what was
    // ticked without keeping a second record of the choice.
    interests.tickAndPicture.emplace_back(ticks[i], &pic.gameObject());
  }
  speaks(done, {"onboarding_ready"});
  done.SetActive(false);

  // A child of the page and not of `done`, so it has to be switched on separately from the plan
  // group. It starts at y 325, just under the group's lower edge at 310.
  auto& start = nextButton(pagePanel, "startLearning", "Начать!", {0, 400}, style::kOrange, "Icons/play");
  wiring.controller.startLearning = &start;
  if (wiring.gm) start.onClick.Bind(*wiring.gm, "StartScreen3");
  bindClick(start.gameObject(), wiring);
  start.gameObject().SetActive(false);
}

}  // namespace

// The object must already carry a Button, as the component is used without a check. Without a
// gamemanager nothing is bound and the button stays silent.
void bindClick(engine::GameObject& button, const Wiring& wiring) {
  if (wiring.gm) button.GetComponent<engine::Button>()->onClick.Bind(*wiring.gm, "PlaySnd2", {"DM-CGS-01"});
}

void buildCounterPage(engine::GameObject& panel, const Wiring& wiring) {
  auto& p = page(panel, wiring, "CounterPage", "onboarding_welcome", true);
  label(p, "WelcomeTitle", "Букварь", {0, -390}, {1200, 200}, 140, style::kInk);
  textLabel(p, "WelcomeText", "Говорящая азбука для детей от 3 до 6 лет", {0, -270}, {1500, 80}, 52);
  picture(p, "ContentPicture", "Icons/book", {0, -100}, {230, 230});
  wiring.controller._countDownloads =
      &label(p, "_countDownloads", "", {0, 150}, {1400, 220}, 66, style::kInk);
  auto& res = panel.world().resources();
  // The words are counted when the controller calls this, not while the page is built. The lambda
  // holds a reference to the world's resources, so it must not be called after the world is gone.
  wiring.controller.countedTotal = [&res] { return static_cast<float>(LevelsSettings::CountWords(res)); };
  wiring.controller._smoothTime = kCountSeconds;
  switchPages(nextButton(p, "CounterNext", "Дальше", {0, 410}, style::kGrass), wiring, "CounterPage",
              "CategoryPage");
}

void buildCategoryPage(engine::GameObject& panel, const Wiring& wiring) {
  auto& p = page(panel, wiring, "CategoryPage", "onboarding_interests", false);
  label(p, "CategoryTitle", "Что нравится вашему малышу?", {0, -430}, {1700, 120}, 80, style::kInk);
  textLabel(p, "CategoryHint", "Выберите одно или несколько", {0, -340}, {1400, 70}, 46);
  // Column i % 3 and row i / 3: entry 4 goes to {0, 190}. Steps of 450 and 320 leave gaps of 50
  // and 30 between tiles of 400 by 290.
  for (size_t i = 0; i < kCategories.size(); ++i)
    categoryTile(p, wiring, i, {(static_cast<float>(i % 3) - 1) * 450, i < 3 ? -130.0f : 190.0f});
  auto& next = nextButton(p, "babyCategoryButton", "Дальше", {0, 440}, style::kGrass);
  wiring.controller.babyCategoryButton = &next;
  switchPages(next, wiring, "CategoryPage", "PlanPage");
  // This button does more than turn the page: it also sets the preparation going, so PlanPage
  // should not be opened by a plain page switch alone.
  next.onClick.Bind(wiring.controller, "StartPlanPreparation");
  if (wiring.gm) next.onClick.Bind(*wiring.gm, "StartScreen2");
  // Hidden while no category is ticked; the controller holds the button from above and can bring
  // it back.
  next.gameObject().SetActive(false);
}

void buildPlanPage(engine::GameObject& panel, const Wiring& wiring) {
  auto& p = page(panel, wiring, "PlanPage", "onboarding_plan", false);
  // Says plainly what the preparation does with the choice.
  auto& caption = label(p, "_loadingText", "Готовим план: слова о том, что любит\nмалыш, ставим в играх первыми…", {0, -390}, {1700, 200},
                        70, style::kInk);
  wiring.controller._loadingText = &caption.gameObject();
  buildRing(p, wiring.controller);
  buildReviews(p, wiring);
  std::vector<engine::GameObject*> ticks;
  // The ticks belong to CategoryPage, a sibling of this page, so they are looked up from the
  // shared panel. buildCategoryPage must therefore have run on the same panel first.
  for (size_t i = 0; i < kCategories.size(); ++i)
    ticks.push_back(panel.FindChild("CategoryCheck" + std::to_string(i + 1)));
  buildPlanReady(p, wiring, ticks);
}

}  // namespace scene::first_start
