/*
 * Builds the parents' part of the alphabet screen and the exit panel, and hands the pieces that
 * change later to gamemanager. Each builder adds objects under the parent it is given, binds the
 * buttons to operations by name and stores pointers in gm, which then shows, hides or fills them.
 * The panels and the pill start inactive, so building them puts nothing on screen. Sibling order
 * matters: what must lie on top is built later. gm.colorar has to be filled before
 * buildParentsCorner runs, because the countdown takes its colour from there.
 */
#include "scene/alphabet/parents.h"

#include <array>
#include <string>

#include <nlohmann/json.hpp>

#include "alphabet/gamemanager.h"
#include "core/AppSettings.h"
#include "engine/animator.h"
#include "engine/ui/back_key.h"
#include "engine/ui/layout.h"
#include "engine/world.h"
#include "scene/alphabet/digit_pad.h"
#include "scene/alphabet/press_events.h"
#include "scene/widgets/panel_closer.h"
#include "scene/widgets/style.h"
#include "scene/widgets/widgets.h"

namespace scene {

namespace {

// The lock after the owl's help, over the cover with the parents' buttons under it; the countdown over
// the owl while the sleep timer runs; the hint over the grid while the lock is held.
constexpr engine::Vec2 kLockCentre{60, 215};
constexpr float kLockDiameter = 104;
constexpr engine::Vec2 kStripCentre{-150, 395};  // the buttons; their captions lie under them
// Six buttons of 84 with five gaps of 48 make a row of 744, which fits under the 790-wide cover.
constexpr float kExtraDiameter = 84;
constexpr float kExtraSpacing = 48;
// Measured from the button's centre: the button ends 42 below it, and a caption 30 high spans 45
// to 75, so the two do not touch.
constexpr float kCaptionBelow = 60;
constexpr engine::Vec2 kCoverCentre{-150, 405};
// With its centre at y 405 the cover spans 330 to 480, enough to hide the buttons (from 353) and
// their captions (down to 470). Moving the strip means moving the cover too.
constexpr engine::Vec2 kCoverSize{790, 150};
constexpr engine::Vec2 kPillCentre{-840, 222};
constexpr engine::Vec2 kPillSize{220, 84};
constexpr engine::Vec2 kHintCentre{0, -125};
constexpr engine::Vec2 kHintSize{1500, 220};
constexpr engine::Color kCoverColour{0.8f, 0.85f, 0.93f, 1};
constexpr engine::Color kPadKey = style::kSky;
// The duration is only text here; the lock merely reports press and release to gm, so a change of
// the hold time has to be made in both places.
constexpr const char* kAlphabetLockHint =
    "Для открытия дополнительных кнопок зажмите замочек на 1,5 секунды:";

// One extra button. The name becomes the object's name, while operation is the string given to
// Bind, so the two may differ, as they do for the language button.
struct Extra {
  const char* name;
  const char* icon;
  const char* operation;
  const char* caption;
  engine::Color colour;
};
// buildExtra compares the names ButLng, Exit and ExitRate to give those buttons their special
// treatment; renaming one here would silently skip it.
constexpr std::array<Extra, 6> kExtras = {{
    {"ShowTimer", "Icons/moon", "ShowTimer", "ТАЙМЕР", style::kGrape},
    {"ButLng", "Icons/globe", "ShowLng", "ЯЗЫК", style::kSky},
    {"OnShareClicked", "Icons/share", "OnShareClicked", "ПОДЕЛИТЬСЯ", style::kMint},
    {"ExitRate", "Icons/star", "ExitRate", "ОЦЕНИТЬ", style::kSun},
    {"ConfirmReset", "Icons/trash", "ConfirmReset", "СБРОС", style::kBerry},
    {"Exit", "Icons/close", "Exit", "ВЫЙТИ", style::kWhite},  // the red cross shows on white
}};

// A panel over the whole screen that takes every tap, with a card in the middle.
engine::GameObject& dialog(engine::GameObject& parent, const char* name, engine::Vec2 card, bool backCloses) {
  // Returns the card, not the shade, so callers add content to the card and reach the shade
  // through parent(). It is the shade that gets switched on and off, and its pointer is what gm
  // keeps.
  auto& shade = panel(parent, name, {0, 0}, style::kScreen, style::kShade).gameObject();
  if (backCloses) shade.AddComponent<engine::BackKeyHandler>();
  // closeCorner and the reset question fetch this component from the shade and dereference it
  // unchecked, so every dialog must have it.
  shade.AddComponent<PanelCloser>();
  panel(shade, std::string(name) + "Card", {0, 0}, card, style::kPaper, 70);
  shade.SetActive(false);
  // The card has to stay the first child of the shade; anything added to the shade before it would
  // be returned instead.
  return *shade.child(0);
}

// Places the button by its centre, 76 in from the top and right edges. On the 860 by 1000 timer
// card that is (354, -424), and with a size of 100 it leaves a margin of 26.
engine::Button& closeCorner(engine::GameObject& card, engine::GameObject& dialogShade) {
  auto& close = iconButton(card, card.name + "Close", "Icons/close",
                           {card.rect.size.x / 2 - 76, -card.rect.size.y / 2 + 76}, 100, style::kWhite);
  close.onClick.Bind(*dialogShade.GetComponent<PanelCloser>(), "Close");
  return close;
}

void buildLock(engine::GameObject& screen, gamemanager& gm) {
  // The ring is 30 wider than the lock and is built first, so the lock covers its middle and a
  // band of 15 shows around it.
  auto& ring = panel(screen, "LockRing", kLockCentre, {kLockDiameter + 30, kLockDiameter + 30}, style::kSun,
                     (kLockDiameter + 30) / 2);
  ring.fillMethod = engine::Image::Fill::Radial360;
  // Starts empty; gm gets the image itself so that it can change the fill.
  ring.fillAmount = 0;
  ring.raycastTarget = false;
  gm.LockRing = &ring;
  auto& lock = iconButton(screen, "Lock", "Icons/lock", kLockCentre, kLockDiameter, style::kCard);
  // A click would come only once, so the lock reports both ends of the hold: ButDown on press and
  // ButUp on release.
  auto& hold = lock.gameObject().AddComponent<PressEvents>();
  hold.onPress.Bind(gm, "ButDown");
  hold.onRelease.Bind(gm, "ButUp");
}

void buildExtra(engine::GameObject& strip, gamemanager& gm, const Extra& extra) {
  // The position is left at zero because the row layout on the strip places the buttons.
  auto& button = iconButton(strip, extra.name, extra.icon, {0, 0}, kExtraDiameter, extra.colour);
  button.onClick.Bind(gm, extra.operation);
  auto& object = button.gameObject();
  if (object.name == "ButLng") {  // the language's code on a badge over the foot of the globe
    auto& badge = panel(object, "LanguageBadge", {0, 24}, {50, 28}, style::kWhite, 14);
    badge.raycastTarget = false;
    label(badge.gameObject(), "LanguageCode", "RU", {0, 0}, {50, 28}, 22, style::kInk);
    // gm gets the whole button rather than the badge, so the code label has to be looked up
    // beneath it.
    gm.language.ButLng = &object;
  }
  auto& caption = label(object, extra.name + std::string("Caption"), extra.caption, {0, kCaptionBelow},
                        {150, 30}, 18, style::kInk);
  if (object.name == "Exit") gm.language.TextExit1 = &caption.gameObject();
  // Decided once, while building: without a store page the button exists but stays hidden.
  if (object.name == "ExitRate") object.SetActive(AppSettings::current().hasStorePage());
}

// The cover says by its padlock that the buttons under it are locked, and for whom they are.
void buildCover(engine::GameObject& screen, gamemanager& gm) {
  auto& cover = panel(screen, "Pn_Block", kCoverCentre, kCoverSize, kCoverColour, 40).gameObject();
  picture(cover, "CoverLock", "Icons/lock", {-250, -6}, {76, 76}).raycastTarget = false;
  label(cover, "CoverText", "Для родителей", {60, -6}, {520, 70}, 44, style::kInk);
  gm.Pn_Block = &cover;
}

void buildCountdown(engine::GameObject& screen, gamemanager& gm) {
  auto& pill =
      panel(screen, "CountdownPill", kPillCentre, kPillSize, style::kWhite, kPillSize.y / 2).gameObject();
  picture(pill, "CountdownMoon", "Icons/moon", {-72, 0}, {60, 60}).raycastTarget = false;
  // Indexing an empty colorar would be undefined behaviour; buildManager fills it before this
  // builder is called.
  gm.timer.Text_TImer2 =
      &label(pill, "Text_TImer2", "00:00", {32, 0}, {150, 70}, 40, gm.colorar[0]).gameObject();
  auto& breathe = pill.AddComponent<engine::Animator>();
  breathe.motion = engine::motions::pulseWhile("an", 0.04f, 2);
  breathe.SetBool("an", true);
  // The flag is already on but the animator is disabled, so enabling it through ButAnimRandom is
  // enough to start the pulse.
  breathe.setEnabled(false);
  gm.timer.ButAnimRandom = &breathe;
  gm.timer.CountdownPill = &pill;
  pill.SetActive(false);
}

// Over the grid while the lock is held, and nothing under it can be tapped meanwhile.
void buildLockHint(engine::GameObject& screen, gamemanager& gm) {
  auto& card = panel(screen, "BlockText", kHintCentre, kHintSize, style::kInk, 50).gameObject();
  label(card, "BlockTextLabel", kAlphabetLockHint, {0, 0}, kHintSize - engine::Vec2{60, 20}, 40,
        style::kWhite);
  card.SetActive(false);
  gm.BlockText = &card;
}

void buildTimerPanel(engine::GameObject& screen, gamemanager& gm) {
  auto& card = dialog(screen, "Pn_Timer", {860, 1000}, true);
  // The shade carries the digit pad and is the object gm switches, while everything visible goes
  // on the card.
  auto& shade = *card.parent();
  gm.timer.Pn_Timer = &shade;
  auto& caption = label(card, "NamePesnia", "Выберите цифру", {0, -420}, {700, 90}, 56, style::kInk);
  caption.gameObject().AddComponent<engine::Animator>().motion = engine::motions::pulseWhile("an", 0.04f, 1);
  // The flag is set at once and the animator stays enabled, so the caption pulses whenever the
  // panel is open.
  caption.gameObject().GetComponent<engine::Animator>()->SetBool("an", true);
  gm.NamePesnia = &caption.gameObject();
  closeCorner(card, shade);

  picture(card, "TimerMoon", "Icons/moon", {-250, -290}, {100, 100});
  panel(card, "InputBox", {0, -290}, {260, 130}, style::kWhite, 30);
  // This label is shared: the pad holds it as its display and gm.timer holds the same object as
  // InputText, so no copy of the number has to be kept in step.
  auto& input = label(card, "InputText", "", {0, -290}, {240, 120}, 96, style::kInk);
  gm.timer.InputText = &input.gameObject();
  label(card, "InputUnit", "мин", {215, -290}, {140, 80}, 48, style::kInk);

  auto& pad = shade.AddComponent<DigitPad>();
  pad.display = &input;
  // Four rows of keys, then the way to switch the timer off, a finger apart.
  constexpr float kKey = 128, kRowStep = 142, kFirstRow = -140;
  // The fourth row lies at -140 + 3 * 142 = 286. Keys of 128 leave 14 between rows, and the off
  // button at 421 starts 26 below the last key.
  const float lastRow = kFirstRow + 3 * kRowStep;
  const char* keys[] = {"1", "2", "3", "4", "5", "6", "7", "8", "9"};
  for (int i = 0; i < 9; ++i) {
    // The remainder gives the column and the integer quotient the row: for i = 5, key 6, that is
    // column 2 and row 1, so x is 160 and y is 2.
    engine::Vec2 at{(static_cast<float>(i % 3) - 1) * 160, kFirstRow + static_cast<float>(i / 3) * kRowStep};
    auto& key = textButton(card, std::string("Digit") + keys[i], keys[i], at, {kKey, kKey}, kPadKey, 72);
    key.onClick.Bind(pad, "Type", {keys[i]});
    // Keys are stored in the order 1 to 9 and then 0, so an index is not its digit: index 0 is key
    // 1 and index 9 is key 0.
    pad.digitKeys.emplace_back(&key);
  }
  auto& zero = textButton(card, "Digit0", "0", {0, lastRow}, {kKey, kKey}, kPadKey, 72);
  zero.onClick.Bind(pad, "Type", {"0"});
  pad.digitKeys.emplace_back(&zero);
  auto& erase = iconButton(card, "DigitErase", "Icons/back", {-160, lastRow}, kKey, style::kOrange);
  erase.onClick.Bind(pad, "Erase");
  pad.eraseKey = &erase;
  auto& start = iconButton(card, "TimerOn", "Icons/check", {160, lastRow}, kKey, style::kGrass);
  start.onClick.Bind(gm, "TimerOn");
  gm.timer.TimerStartButton = &start;
  auto& off =
      textButton(card, "TimerOFF", "Выключить таймер", {0, lastRow + 135}, {520, 90}, style::kBerry, 40);
  off.onClick.Bind(gm, "TimerOFF");
  gm.timer.TimerOffButton = &off;
}

void buildLanguagePanel(engine::GameObject& screen, gamemanager& gm) {
  // Unlike the other two dialogs, this one gets no Back key handler of its own.
  auto& card = dialog(screen, "PnLng", {1000, 520}, false);
  gm.language.PnLng = card.parent();
  picture(card, "LanguageGlobe", "Icons/globe", {-330, -150}, {100, 100});
  label(card, "LanguageTitle", "Язык · Language · Sprache", {40, -150}, {700, 90}, 48, style::kInk);
  closeCorner(card, *card.parent());
  const std::pair<const char*, const char*> languages[] = {
      {"ru", "Русский"}, {"en", "English"}, {"de", "Deutsch"}};
  // The centres fall at -300, 0 and 300. Buttons of 280 leave gaps of 20 and end at 440, inside
  // the card's half width of 500; a fourth language would not fit this row.
  float x = -300;
  for (auto [code, name] : languages) {
    textButton(card, std::string("Language_") + code, name, {x, 60}, {280, 130}, style::kSky, 52)
        .onClick.Bind(gm, "ChangeLng", {code});
    x += 300;
  }
}

void buildResetQuestion(engine::GameObject& screen, gamemanager& gm) {
  auto& card = dialog(screen, "ResetConfirm", {1100, 620}, true);
  gm.ResetConfirm = card.parent();
  picture(card, "ResetIcon", "Icons/trash", {0, -200}, {120, 120});
  label(card, "ResetTitle", "Стереть все успехи?", {0, -70}, {1000, 100}, 64, style::kInk);
  label(card, "ResetText", "Звёзды, наклейки и открытые буквы пропадут,\nигра начнётся сначала.", {0, 50},
        {1000, 130}, 40, style::kInk);
  // Only this button is bound to the erasing operation; the corner cross and the button beside it
  // go to the PanelCloser and leave the progress alone.
  textButton(card, "ResetYes", "Стереть", {-230, 210}, {380, 120}, style::kBerry, 52)
      .onClick.Bind(gm, "DellPlayerPreff");
  textButton(card, "ResetNo", "Отмена", {230, 210}, {380, 120}, style::kGrass, 52)
      .onClick.Bind(*card.parent()->GetComponent<PanelCloser>(), "Close");
}

}  // namespace

// The strip must come before the cover, which is a later sibling and so lies over the buttons. The
// strip is as wide as the cover and shares its x, which keeps the row centred beneath it.
void buildParentsCorner(engine::GameObject& screen, gamemanager& gm) {
  buildLock(screen, gm);
  auto& strip = node(screen, "ExtraButtons", kStripCentre, {kCoverSize.x, kExtraDiameter});
  strip.AddComponent<engine::RowLayout>().spacing = kExtraSpacing;
  for (const Extra& extra : kExtras) buildExtra(strip, gm, extra);
  buildCover(screen, gm);
  buildCountdown(screen, gm);
  buildLockHint(screen, gm);
}

// Called after the rest of the screen's controls are built, so that an open dialog lies above
// them.
void buildParentsPanels(engine::GameObject& screen, gamemanager& gm) {
  buildTimerPanel(screen, gm);
  buildLanguagePanel(screen, gm);
  buildResetQuestion(screen, gm);
}

// The way back to the game comes first and largest; the rate button only with a store page.
void buildExitPanel(engine::GameObject& alphabetLayer, gamemanager& gm) {
  // Read once and used twice, so that the card's height and the rate button's visibility agree.
  bool rating = AppSettings::current().hasStorePage();
  auto& shade = panel(alphabetLayer, "Pn_Exit", {0, 0}, style::kScreen, style::kShade).gameObject();
  shade.AddComponent<engine::Button>().onClick.Bind(gm, "CloseExit");
  shade.AddComponent<engine::BackKeyHandler>().onBack.Bind(gm, "OnBackKey");
  auto& card =
      panel(shade, "ExitCard", {0, 0}, {1000, rating ? 760.0f : 640.0f}, style::kPaper, 70).gameObject();
  // Rows are measured from the top edge, so they keep their places whichever height is chosen. The
  // top is -380 with the rate button and -320 without, which puts the exit button at 90 or 150.
  float top = -card.rect.size.y / 2;
  label(card, "ExitTitle", "Выйти из игры?", {0, top + 110}, {900, 110}, 72, style::kInk);

  auto& games = node(card, "Pn_Games", {0, top + 290}, {640, 150});
  auto& stay = button(games, "KeepPlaying", {0, 0}, {640, 150}, style::kGrass, 75);
  stay.onClick.Bind(gm, "CloseExit");
  picture(stay.gameObject(), "KeepPlayingIcon", "Icons/play", {-230, 0}, {90, 90}).raycastTarget = false;
  label(stay.gameObject(), "KeepPlayingText", "Играть дальше", {50, 0}, {500, 120}, 56,
        style::captionOn(style::kGrass));
  // The wrapper starts hidden even though the panel itself is hidden too, so opening the panel
  // does not show this button until gm also activates Pn_Games.
  games.SetActive(false);
  gm.Pn_Games = &games;

  auto& exit = textButton(card, "ExitButton", "ВЫЙТИ", {0, top + 470}, {420, 110}, style::kBerry, 54);
  exit.onClick.Bind(gm, "Exit");
  // Relies on textButton making its caption the button's first child; TextRate below is found the
  // same way.
  gm.language.TextExit2 = exit.gameObject().child(0);
  auto& rate =
      textButton(card, "ExitRateButton", "ПОСТАВИТЬ 5 звезд", {0, top + 620}, {620, 100}, style::kSun, 44);
  rate.onClick.Bind(gm, "ExitRate");
  gm.language.TextRate = rate.gameObject().child(0);
  // The button is hidden rather than left out, so TextRate has an object to point to in either
  // case.
  rate.gameObject().SetActive(rating);
  shade.SetActive(false);
  gm.Pn_Exit = &shade;
}

}  // namespace scene
