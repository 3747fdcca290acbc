// The letter slide show: the slide with the letter, the word's picture and the word, arrows on either
// side, the row of letters below, and the cover of scratch mode with its toggle.
#include <string>

#include "engine/animator.h"
#include "engine/ui/back_key.h"
#include "engine/ui/scratch_card.h"
#include "engine/world.h"
#include "games/words/SlideShowManager.h"
#include "menu/GridAutoScroll.h"
#include "scene/games/collection_screens.h"
#include "scene/games/scratch_hint.h"
#include "scene/widgets/collection_motions.h"
#include "scene/widgets/guidance.h"
#include "scene/widgets/letter_row.h"
#include "scene/widgets/style.h"
#include "scene/widgets/widgets.h"

namespace scene::menu {

namespace {

// The height is also the letterHeight of the row, so changing it here resizes both the button and
// the space kept for it.
constexpr engine::Vec2 kLetterButton{112, 128};
constexpr engine::Color kVowels{0.9f, 0.12f, 0.25f, 1};
constexpr engine::Color kConsonants{0.12f, 0.4f, 0.9f, 1};
constexpr engine::Color kCoverTint{0.78f, 0.76f, 0.86f, 1};
constexpr float kScratchedEnough = 0.9f;

// Works as the prefab of the letter row: buildLetterRow stores the function itself, and each call
// makes a fresh button under the given row. The text stays empty here, to be filled by whoever
// calls it.
engine::GameObject& buildLetterButton(engine::GameObject& row) {
  auto& face = button(row, "SlideShowLetter", {0, 0}, kLetterButton, style::kWhite, 30);
  auto& letter = face.gameObject().AddComponent<SlideShowLetter>();
  letter.Button = &face;
  // Despite its name the mark is as large as the button. It is created before the label so that it
  // lies behind the letter, and it ignores touch so that a tap still reaches the button.
  auto& mark = panel(face.gameObject(), "underLine", {0, 0}, kLetterButton, style::kSun, 30);
  mark.raycastTarget = false;
  letter.underLine = &mark;
  letter.letterTxt = &label(face.gameObject(), "letterTxt", "", {0, 4}, kLetterButton, 90, style::kInk);
  letter.selectedColor = style::kInk;
  letter.clickSfx = row.world().resources().LoadClip("Music/Sfx/click");
  return face.gameObject();
}

// Creates the slide's parts with empty texts and hands each one to the show, which fills them.
// Both letter forms start in the consonant colour; the show holds the two colours to choose from.
void buildSlide(engine::GameObject& pn, SlideShowManager& show) {
  auto& card = panel(pn, "Slide", {0, -70}, {1480, 740}, style::kWhite, 60).gameObject();
  show.bigLetter = &label(card, "bigLetter", "", {-520, -80}, {320, 380}, 330, kConsonants);
  show.smallLetter = &label(card, "smallLetter", "", {-300, 10}, {240, 300}, 240, kConsonants);
  auto& picture = button(card, "wordImageButton", {200, -110}, {470, 470}, style::kWhite, 40);
  // Hides the button's own card, so only the word's picture is seen while the whole 470 square can
  // still be pressed.
  picture.gameObject().GetComponent<engine::Image>()->drawPanel = false;
  show.wordImageButton = &picture;
  // The picture is a child of the button and ignores touch, so a press on it goes to the button.
  // The animator below sits on the button, the parent, and waits for the Play trigger.
  auto& image = node(picture.gameObject(), "lvlImage", {0, 0}, {470, 470}).AddComponent<engine::Image>();
  image.drawPanel = false;
  image.raycastTarget = false;
  show.lvlImage = &image;
  auto& hop = picture.gameObject().AddComponent<engine::Animator>();
  hop.motion = motions::hopOnTrigger("Play");
  show.lvlImageAnimator = &hop;
  show.lvlWord = &label(card, "lvlWord", "", {120, 225}, {900, 170}, 120, style::kInk);
  show._voicingButton = &iconButton(card, "_voicingButton", "Icons/sound", {620, 235}, 140, style::kSky);
}

// The cover of scratch mode over the whole slide, and its toggle.
void buildScratchCover(engine::GameObject& pn, SlideShowManager& show) {
  // The cover has the slide's centre but is 40 units smaller each way (1440 x 700 against 1480 x
  // 740), which leaves a 20 unit rim of the slide around it.
  auto& res = pn.world().resources();
  auto& cover = node(pn, "bloom", {0, -70}, {1440, 700});
  auto& image = cover.AddComponent<engine::Image>();
  image.color = kCoverTint;
  image.sprite = res.LoadSprite("Sprites/bg2");
  auto& card = cover.AddComponent<engine::ScratchCard>();
  card.brushRadius = 75;
  // The last specks in the corners are hard to find for a small finger: most of the cover will do.
  card.completionThreshold = []() -> std::optional<float> { return kScratchedEnough; };
  // The cover has its own audio source for the rubbing sound, apart from the one the show gets in
  // buildSlideShow.
  card.scratchSource = &cover.AddComponent<engine::AudioSource>();
  card.scratchSound = res.LoadClip("Music/Sfx/scratch");
  show._scratchCardManager = &card;
  show.bloom = &cover;
  // A question mark among sparkles: something lies under the cover, to be rubbed free.
  auto& hint = node(cover, "CoverHint", {0, 0}, cover.rect.size);
  // The hint's icons lie over the cover, so they must ignore touch or a stroke begun on one would
  // not reach the scratch card.
  auto faint = [](engine::Image& image) -> engine::Image& {
    image.raycastTarget = false;
    image.color.a = 0.8f;
    return image;
  };
  faint(picture(hint, "CoverHintQuestion", "Icons/question", {0, 0}, {260, 260}));
  // Offsets from the cover's centre. With icons 110 wide the furthest reaches 500 + 55 = 555
  // across and 240 + 55 = 295 down, inside the cover's half size of 720 x 350.
  const engine::Vec2 sparkles[] = {{-480, -200}, {470, -170}, {-430, 210}, {500, 220}, {-160, -240}, {200, 240}};
  for (size_t i = 0; i < std::size(sparkles); ++i)
    faint(picture(hint, "CoverHintSparkle" + std::to_string(i), "Icons/sparkles", sparkles[i], {110, 110}));
  // The component sits on the cover, not on the hint, because it switches the hint itself on and
  // off. As a child of the cover the hint also disappears whenever the cover is switched off.
  auto& shown = cover.AddComponent<ScratchHint>();
  shown.card = &card;
  shown.hint = &hint;

  auto& toggle = iconButton(pn, "ScratchToggle", "Icons/sparkles", {850, -470}, 130, style::kGrape);
  auto& view = toggle.gameObject().AddComponent<ScratchButtonView>();
  view.Button = &toggle;
  // The icon is looked up by name and used without a check, so renaming the toggle means changing
  // this string as well.
  view.Image = toggle.gameObject().FindChild("ScratchToggleIcon")->GetComponent<engine::Image>();
  show._scratchButtonView = &view;
  // The off sprite is the icon the toggle is built with, so the button already looks right before
  // scratch mode is first used.
  show._scratchOff = res.LoadSprite("Icons/sparkles");
  show._scratchOn = res.LoadSprite("Icons/close");
}

// The strip's height is exactly used up: 16 of padding, 128 of letter and 16 of padding make 160.
// Keep the three in step when changing one.
void buildLetterRow(engine::GameObject& pn, SlideShowManager& show) {
  LetterRow letters = letterRow(pn, {.strip = "SlideShowLetters",
                                     .row = "letterContent",
                                     .centre = {0, 440},
                                     .size = {1800, 160},
                                     .colour = {1, 1, 1, 0.6f},
                                     .radius = 40,
                                     .letterHeight = kLetterButton.y,
                                     .spacing = 12,
                                     .padding = 16});
  show.letterContent = &letters.row;
  show.slideShowLetterPrefab = buildLetterButton;
  auto& autoScroll = letters.scroll.gameObject().AddComponent<GridAutoScroll>();
  autoScroll.scrollRect = &letters.scroll;
  show.scroll = &autoScroll;
}

}  // namespace

// Creation order is drawing order here: background, slide, cover, then the controls. The arrows
// also stand clear of the cover, whose edge is at 720 while theirs begin at 850 - 75 = 775, so
// they can be pressed in scratch mode.
SlideShowManager& buildSlideShow(engine::GameObject& overlay, PanelSwitch& panels) {
  auto& pn = panel(overlay, "SlideShow", {0, 0}, overlay.rect.size, style::kPaper).gameObject();
  picture(pn, "SlideShowBackground", "Sprites/bg1", {0, 0}, overlay.rect.size).raycastTarget = false;
  auto& show = pn.AddComponent<SlideShowManager>();
  show.vowelsColor = kVowels;
  show.consonantsColor = kConsonants;
  show.audioSource = &pn.AddComponent<engine::AudioSource>();
  buildSlide(pn, show);
  buildScratchCover(pn, show);
  show.left = &iconButton(pn, "left", "Icons/back", {-850, -70}, 150, style::kSun);
  show.right = &iconButton(pn, "right", "Icons/next", {850, -70}, 150, style::kSun);
  buildLetterRow(pn, show);
  closeButton(pn, "SlideShowBack", "home", {-850, -470}, panels, pn);
  pn.AddComponent<engine::BackKeyHandler>();
  speaks(pn, {"slide_show"});
  helpButton(pn, "SlideShowHelp", {-850, -320}, 120);
  // Switched off only when complete; the caller gets the show back to open it later.
  pn.SetActive(false);
  return show;
}

}  // namespace scene::menu
