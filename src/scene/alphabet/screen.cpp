// The talking alphabet: "GameManager" with its three sound channels, and the alphabet screen "Pn_Start"
// with the letter modes, the grid of letter buttons, the owl with its help and greeting and the bubbles
// it holds, the bar of sequence, song and guessing-game controls, and the parents' corner; above it all
// the exit panel, which the main menu's Back key opens too.
#include "scene/alphabet/screen.h"

#include <array>
#include <nlohmann/json.hpp>

#include "alphabet/gamemanager.h"
#include "engine/audio.h"
#include "engine/object.h"
#include "engine/ui/back_key.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/layout.h"
#include "scene/alphabet/controls.h"
#include "scene/alphabet/parents.h"
#include "scene/alphabet/templates.h"
#include "scene/widgets/guidance.h"
#include "scene/widgets/panel_closer.h"
#include "scene/widgets/style.h"
#include "scene/widgets/widgets.h"

namespace scene {

namespace {

// The grid sits right under the header; the band below it holds, left to right, the owl with the bubbles
// it is given, its help with the parents' corner, and the bar (see alphabet/controls.cpp and
// alphabet/parents.cpp), each clear of the others.
constexpr engine::Vec2 kGridCentre{0, -125};
constexpr engine::Vec2 kGridSize{1880, 500};
constexpr engine::Vec2 kCell{146, 146};
constexpr engine::Vec2 kCellSpacing{26, 26};
constexpr int kGridColumns = 11;  // 33 letters in three rows; the shorter lists fit one or two rows
constexpr float kHeaderY = -462;
constexpr engine::Vec2 kModeButton{262, 104};
constexpr float kModeSpacing = 276;
constexpr float kFirstModeX = -649;
constexpr engine::Vec2 kOwlPosition{-840, 420};
constexpr float kOwlSize = 220;
// The bubbles float to the owl's side, clear of the letters and of the owl.
constexpr engine::Vec2 kBubblesCentre{-610, 400};
constexpr engine::Vec2 kBubblesArea{230, 230};
constexpr engine::Vec2 kHelpCentre{-380, 215};
constexpr engine::Vec2 kHelpSize{640, 84};
// Over the help, clear of the grid, the lock, the bubbles and the song panel's button.
constexpr engine::Vec2 kShareNoteCentre{-390, 215};
constexpr engine::Vec2 kShareNoteSize{660, 110};

// Letters in sound mode (and a tapped frame), unused, letters in letter-name mode, a right guess, vowels.
const std::vector<engine::Color> kLetterColours = {{0.13f, 0.4f, 0.86f, 1},
                                                   style::kInk,
                                                   {0.52f, 0.3f, 0.84f, 1},
                                                   {0.22f, 0.7f, 0.3f, 1},
                                                   {0.87f, 0.17f, 0.26f, 1}};

struct ModeButton {
  int tick;  // index of its tick mark, the same as its button's index
  const char* caption;
  const char* argument;
  engine::Color colour;
};
// In screen order; the tick marks count letter names first.
constexpr std::array<ModeButton, 6> kModeButtons = {{
    {1, "Звуки", "звуки", style::kSky},
    {0, "Буквы", "буквы", style::kGrape},
    {2, "Гласные", "гласные", style::kBerry},
    {3, "Согласные", "soglas", {0.19f, 0.44f, 0.89f, 1}},
    {4, "Звонкие", "zvon", style::kOrange},
    {5, "Глухие", "glux", style::kMint},
}};

engine::Image& fullScreenPicture(engine::GameObject& parent, const std::string& name) {
  auto& image = panel(parent, name, {0, 0}, style::kScreen, style::kWhite);
  image.preserveAspect = false;
  return image;
}

gamemanager& buildManager(engine::GameObject& layer) {
  auto& object = layer.AddChild("GameManager");
  auto& gm = object.AddComponent<gamemanager>();
  gm.audio_src = &object.AddChild("audio_src").AddComponent<engine::AudioSource>();
  gm.music_src = &object.AddChild("music_src").AddComponent<engine::AudioSource>();
  gm.music_src2 = &object.AddChild("music_src2").AddComponent<engine::AudioSource>();
  auto& res = layer.world().resources();
  gm.buttonSprites.resize(10);
  gm.buttonSprites[8] = res.LoadSprite("Sprites/bg1");
  gm.buttonSprites[9] = res.LoadSprite("Sprites/bg2");
  gm.colorar = kLetterColours;
  gm.fontsar = {style::kFont};
  gm.template_cat = letterButtonTemplate(kCell);
  gm.sharik = bubbleTemplate();
  return gm;
}

void buildGridPanel(engine::GameObject& screen, gamemanager& gm) {
  auto& panelObject = node(screen, "FullAlphabet", {0, 0}, style::kScreen);
  gm.FullAlphabet = &panelObject;
  gm.mybgFullAlphabet = &fullScreenPicture(panelObject, "mybgFullAlphabet").gameObject();
  panel(panelObject, "GridCard", kGridCentre, kGridSize + engine::Vec2{20, 30}, {1, 1, 1, 0.42f}, 48);
  auto& grid = node(panelObject, "FullAlphabetGrid", kGridCentre, kGridSize);
  auto& layout = grid.AddComponent<engine::GridLayout>();
  layout.cellSize = kCell;
  layout.spacing = kCellSpacing;
  layout.columns = kGridColumns;
  gm.FullAlphabetGrid = &grid;
}

void buildModeButton(engine::GameObject& header, gamemanager& gm, const ModeButton& mode, float x) {
  auto& button = textButton(header, "_ChangeZvuki" + std::to_string(mode.tick), mode.caption, {x, 0},
                            kModeButton, mode.colour, 34);
  button.onClick.Bind(gm, "ChangeZvuki", {mode.argument});
  gm._ChangeZvuki[static_cast<size_t>(mode.tick)] = &button;
  // The tick of the chosen mode inside the button's corner, the caption moved aside for it.
  button.gameObject().FindChild(button.gameObject().name + "Text")->rect.localPosition.x = -18;
  auto& tick = panel(button.gameObject(), "letterModesCheckboxes" + std::to_string(mode.tick),
                     {kModeButton.x / 2 - 22, -kModeButton.y / 2 + 22}, {34, 34}, style::kWhite, 17);
  picture(tick.gameObject(), "Check", "Icons/check", {0, 0}, {26, 26}).raycastTarget = false;
  tick.raycastTarget = false;
  gm.letterModesCheckboxes[static_cast<size_t>(mode.tick)] = &tick.gameObject();
}

void buildHeader(engine::GameObject& screen, gamemanager& gm) {
  auto& header = node(screen, "Header", {0, kHeaderY}, {style::kScreen.x, 130});
  iconButton(header, "Home", "Icons/home", {-860, 0}, 118, style::kCard).onClick.Bind(gm, "CloseAlphabet");
  gm._ChangeZvuki.resize(kModeButtons.size());
  gm.letterModesCheckboxes.resize(kModeButtons.size());
  for (size_t i = 0; i < kModeButtons.size(); ++i)
    buildModeButton(header, gm, kModeButtons[i], kFirstModeX + kModeSpacing * static_cast<float>(i));
}

// The owl: tapped, it greets the child.
void buildOwl(engine::GameObject& screen, gamemanager& gm) {
  auto& owl = picture(screen, "ButKto", style::kOwlPicture, kOwlPosition, {kOwlSize, kOwlSize});
  auto& button = owl.gameObject().AddComponent<engine::Button>();
  button.onClick.Bind(gm, "StartScreen1");
  button.onClick.Bind(gm, "ChangeStart");
  gm.ButKto = &button;
}

// A speech bubble beside the owl, closed by a tap.
void buildHelp(engine::GameObject& screen, gamemanager& gm) {
  auto& help = panel(screen, "Pn_Help", kHelpCentre, kHelpSize, style::kCard, kHelpSize.y / 2);
  label(help.gameObject(), "HelpText", "Нажми на букву — она заговорит!", {0, 0},
        kHelpSize - engine::Vec2{30, 10}, 34, style::kInk);
  auto& closer = help.gameObject().AddComponent<PanelCloser>();
  auto& tap = help.gameObject().AddComponent<engine::Button>();
  repeatsTask(tap);
  tap.onClick.Bind(closer, "Close");
  help.gameObject().SetActive(false);
  gm.Pn_Help = &help.gameObject();
}

// The owl's greeting over the whole screen; any tap closes it.
void buildGreeting(engine::GameObject& screen, gamemanager& gm) {
  auto& shade = panel(screen, "Pn_Start2", {0, 0}, style::kScreen, style::kShade);
  auto& closer = shade.gameObject().AddComponent<PanelCloser>();
  shade.gameObject().AddComponent<engine::Button>().onClick.Bind(closer, "Close");
  auto& card = panel(shade.gameObject(), "GreetingCard", {0, 0}, {1040, 760}, style::kPaper, 70);
  picture(card.gameObject(), "GreetingOwl", style::kOwlPicture, {0, -200}, {290, 290}).raycastTarget = false;
  label(card.gameObject(), "GreetingTitle", "Привет! Я Совушка!", {0, 10}, {960, 100}, 72, style::kInk);
  label(card.gameObject(), "GreetingText", "Нажимай на буквы — и они заговорят!", {0, 110}, {960, 80}, 44,
        style::kInk);
  textButton(card.gameObject(), "GreetingPlay", "Играть!", {0, 260}, {400, 120}, style::kGrass, 60)
      .onClick.Bind(closer, "Close");
  shade.gameObject().AddComponent<engine::BackKeyHandler>();
  speaks(shade.gameObject(), {"owl_greeting"});
  shade.gameObject().SetActive(false);
  gm.Pn_Start2 = &shade.gameObject();
}

// Shown for a moment after sharing, where the owl's help speaks, under the panels that open over the
// screen: it covers none of the controls and lets every tap through.
void buildShareNote(engine::GameObject& screen, gamemanager& gm) {
  auto& note =
      panel(screen, "ShareNote", kShareNoteCentre, kShareNoteSize, style::kInk, kShareNoteSize.y / 2);
  note.raycastTarget = false;
  label(note.gameObject(), "ShareNoteText", "", {0, 0}, kShareNoteSize - engine::Vec2{50, 12}, 32,
        style::kWhite)
      .bestFit = true;
  note.gameObject().SetActive(false);
  gm.web.ShareNote = &note.gameObject();
}

// Every control of the screen answers every tap: one that cannot do anything at the moment looks
// inactive and clicks softly when tapped (the letters say why they wait in their own way).
void answerRefusedTaps(engine::GameObject& layer, gamemanager& gm) {
  for (auto* button : layer.GetComponentsInChildren<engine::Button>(true))
    if (button->onRefusedClick.bindingCount() == 0) button->onRefusedClick.Bind(gm, "RefusedTap");
}

}  // namespace

void buildAlphabetScreen(engine::GameObject& alphabetLayer) {
  gamemanager& gm = buildManager(alphabetLayer);
  auto& screen = node(alphabetLayer, "Pn_Start", {0, 0}, style::kScreen);
  gm.Pn_Start = &screen;
  gm.mybg = &fullScreenPicture(screen, "mybg").gameObject();
  buildGridPanel(screen, gm);
  buildHeader(screen, gm);
  buildOwl(screen, gm);
  buildHelp(screen, gm);
  buildAlphabetControls(screen, gm);
  buildParentsCorner(screen, gm);
  gm.Pn_game = &node(screen, "Pn_game", kBubblesCentre, kBubblesArea);
  buildShareNote(screen, gm);
  buildSongPanel(screen, gm);
  buildParentsPanels(screen, gm);
  buildGreeting(screen, gm);
  screen.AddComponent<engine::BackKeyHandler>().onBack.Bind(gm, "OnBackKey");
  speaks(screen, {"alphabet"});
  screen.SetActive(false);
  buildExitPanel(alphabetLayer, gm);
  answerRefusedTaps(alphabetLayer, gm);
}

}  // namespace scene
