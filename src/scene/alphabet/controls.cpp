/*
 * Builds the controls of the alphabet screen and wires them both ways: each button is bound to an
 * operation of gamemanager by its name, and gamemanager receives references to the parts it works
 * with. The bar comes from a table whose order fixes both the places on screen and the child
 * numbers used to fetch the buttons again. The song panel is built by a separate call and starts
 * hidden.
 */
#include "scene/alphabet/controls.h"

#include <string>

#include "alphabet/gamemanager.h"
#include "engine/particles.h"
#include "engine/resources.h"
#include "engine/ui/back_key.h"
#include "engine/world.h"
#include "scene/widgets/style.h"
#include "scene/widgets/widgets.h"

namespace scene {

namespace {

// Two rows at the right, below the grid. The slow, fast and loop buttons grow to 1.3 while on: the steps
// keep even two grown neighbours a finger apart.
constexpr engine::Vec2 kBarCentre{620, 323};
// A grown button is 96 * 1.3 = 124.8 across, so 136 leaves 11.2 between two grown neighbours. The
// three that grow share the lower row, so 122 has to clear only 62.4 + 48 = 110.4.
constexpr engine::Vec2 kStep{136, 122};
constexpr int kControlColumns = 5;
constexpr float kDiameter = 96;
constexpr float kGrown = 1.3f;
constexpr int kPraiseClips = 6;
constexpr engine::Vec2 kSongPanel{900, 760};

struct BarButton {
  const char* name;
  const char* icon;
  const char* operation;
  engine::Color colour;
};

// The order is part of the wiring: buildBar fetches buttons by their index here, so inserting or
// moving a row means changing its child numbers too. The operation must match a name registered in
// operations.cpp; the object's name may differ, as with "soundman" and "Stop".
constexpr BarButton kBar[] = {
    {"Start_UgadaiZvuk", "Icons/question", "Start_UgadaiZvuk", style::kBerry},
    {"Start_UgadaiKartinku", "Icons/picture", "Start_UgadaiKartinku", style::kBerry},
    {"Random", "Icons/sparkles", "Random", style::kGrape},
    {"LeftPesni", "Icons/back", "LeftPesni", style::kOrange},
    {"RightPesni", "Icons/next", "RightPesni", style::kOrange},
    {"soundman", "Icons/play", "Stop", style::kGrass},
    {"Bt2", "Icons/slow", "SndBad", style::kSky},
    {"Bt1", "Icons/fast", "SndFast", style::kSky},
    {"Bt4", "Icons/loop", "SndLoop", style::kSky},
    {"ShowPesnia", "Icons/music", "ShowPesnia", style::kMint},
};

// Offsets are from the bar's centre, with y growing downwards. Index 8 gives column 3 - 2 = 1 and
// row 1 - 0.5 = 0.5, hence {136, 61}.
engine::Vec2 barPosition(int index) {
  float column = static_cast<float>(index % kControlColumns) - (kControlColumns - 1) / 2.0f;
  float row = static_cast<float>(index / kControlColumns) - 0.5f;
  return {column * kStep.x, row * kStep.y};
}

void buildBar(engine::GameObject& screen, gamemanager& gm) {
  auto& bar = node(screen, "SongBar", kBarCentre, {kStep.x * kControlColumns, kStep.y * 2});
  int index = 0;
  for (const BarButton& b : kBar)
    iconButton(bar, b.name, b.icon, barPosition(index++), kDiameter, b.colour).onClick.Bind(gm, b.operation);
  gm.soundman = bar.child(5)->child(0);  // the icon: play, or pause while a sequence runs
  gm.GuessSoundButton = bar.child(0)->GetComponent<engine::Button>();
  gm.PageButtons = {bar.child(3)->GetComponent<engine::Button>(),
                    bar.child(4)->GetComponent<engine::Button>()};
  gm.Bt2 = bar.child(6);
  gm.Bt1 = bar.child(7);
  gm.Bt4 = bar.child(8);
  // Under the loop button, clear of it when it has grown, on a card of its own so that it reads on any
  // background.
  engine::Vec2 under = barPosition(8) + engine::Vec2{0, kDiameter * kGrown / 2 + 32};
  // The centre is at 61 + 62.4 + 32 = 155.4, so the card's top edge, 134.4, stays 11 below the
  // grown button's edge at 123.4. It takes no taps. The label's colour is read now, so colorar
  // must be filled before.
  auto& card = panel(bar, "LoopCaptionCard", under, {134, 42}, style::kWhite, 21);
  card.raycastTarget = false;
  auto& loopLabel = label(card.gameObject(), "Text_TImer1", "повтор", {0, 0}, {134, 42}, 28, gm.colorar[0]);
  gm.Text_TImer1 = &loopLabel.gameObject();
}

void buildConfetti(engine::GameObject& screen, gamemanager& gm) {
  auto& confetti =
      node(screen, "confettiParticles", {0, 200}, {10, 10}).AddComponent<engine::ParticleSystem>();
  confetti.style = engine::ParticleSystem::Style::Confetti;
  confetti.count = 160;
  confetti.speed = 1300;
  gm.confettiParticles = &confetti;
}

}  // namespace

// The shade spans the screen and is the root of the panel: hiding it hides the card and all on it.
// A tap on the shade and the close button both run ClosePesnia.
void buildSongPanel(engine::GameObject& screen, gamemanager& gm) {
  auto& shade = panel(screen, "Pn_Pesni", {0, 0}, {1920, 1080}, style::kShade);
  shade.gameObject().AddComponent<engine::Button>().onClick.Bind(gm, "ClosePesnia");
  shade.gameObject().AddComponent<engine::BackKeyHandler>();
  auto& card = panel(shade.gameObject(), "SongCard", {0, 0}, kSongPanel, style::kPaper, 70);
  label(card.gameObject(), "SongTitle", "Песенка", {0, -310}, {700, 90}, 64, style::kInk);
  gm.Img_Pesni = &panel(card.gameObject(), "Img_Pesni", {0, -40}, {420, 420}, style::kWhite).gameObject();
  gm.Text_Pesni =
      &label(card.gameObject(), "Text_Pesni", "", {0, 210}, {820, 80}, 40, style::kInk).gameObject();
  // The buttons well inside the card's edge.
  iconButton(card.gameObject(), "ClosePesnia", "Icons/close", {kSongPanel.x / 2 - 74, -kSongPanel.y / 2 + 74},
             96, style::kWhite)
      .onClick.Bind(gm, "ClosePesnia");
  iconButton(card.gameObject(), "ClickPlivi", "Icons/sound", {0, 300}, 110, style::kGrass)
      .onClick.Bind(gm, "ClickPlivi");
  shade.gameObject().SetActive(false);
  gm.Pn_Pesni = &shade.gameObject();
}

// FullAlphabetGrid must be set before this call, since its present value is copied. Call it once
// per gamemanager: a second call would append the six praise clips again.
void buildAlphabetControls(engine::GameObject& screen, gamemanager& gm) {
  buildBar(screen, gm);
  gm.level_roditel = gm.FullAlphabetGrid;
  gm.buttonSprites[6] = screen.world().resources().LoadSprite("Icons/pause");
  gm.buttonSprites[7] = screen.world().resources().LoadSprite("Icons/play");
  for (int i = 1; i <= kPraiseClips; ++i)
    gm.audioVins.push_back(screen.world().resources().LoadClip("Music/Praise/" + std::to_string(i)));
  buildConfetti(screen, gm);
}

}  // namespace scene
