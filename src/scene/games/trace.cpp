// The letter-writing game: the board with the big pale letter in the middle, the letter's two forms on a
// card to its left (the one being written lit), the stars above.
#include "scene/games/trace.h"

#include <string>

#include "core/ruAlphabet.h"
#include "engine/audio.h"
#include "engine/object.h"
#include "engine/registry.h"
#include "engine/world.h"
#include "games/letters/TraceBoard.h"
#include "games/words/SlideShowManager.h"
#include "menu/LevelLauncher.h"
#include "menu/MenuHandler.h"
#include "scene/games/corners.h"
#include "scene/widgets/style.h"
#include "scene/widgets/widgets.h"

namespace scene::menu {

namespace {

// The white card, the touch area and the row of stars all take their place from this point, so
// moving it moves them together.
constexpr engine::Vec2 kBoardAt{60, 45};
constexpr float kBoard = 820;
constexpr engine::Color kPaleLetter{0.9f, 0.91f, 0.96f, 1};
constexpr engine::Color kLetterEdge{0.66f, 0.7f, 0.82f, 1};

// Fill and outline cover the same square, so the two glyph pictures coincide. Neither takes touch,
// which leaves the finger to the board underneath.
engine::Image& letterImage(engine::GameObject& board, const char* name, engine::Color color) {
  auto& image = panel(board, name, {0, 0}, {kBoard, kBoard}, color);
  image.drawPanel = false;
  image.raycastTarget = false;
  return image;
}

// The white card is a child of the panel, but the letter and the layers are children of the game's
// own object and move with it. Later layers are drawn over earlier ones: fill, outline, done
// strokes, guide, demo, trace, fading, and the hand on top. Reordering these lines changes what
// hides what.
void buildBoard(engine::GameObject& pn, TraceBoard& game) {
  panel(pn, "BoardCard", kBoardAt, {kBoard + 50, kBoard + 50}, style::kWhite, 60).raycastTarget = false;
  auto& board = game.gameObject();
  game.letterFill = &letterImage(board, "LetterFill", kPaleLetter);
  game.letterOutline = &letterImage(board, "LetterOutline", kLetterEdge);
  game.doneLayer = &node(board, "Done", {0, 0}, {kBoard, kBoard});
  game.guideLayer = &node(board, "Guide", {0, 0}, {kBoard, kBoard});
  game.demoLayer = &node(board, "Demo", {0, 0}, {kBoard, kBoard});
  game.traceLayer = &node(board, "Trace", {0, 0}, {kBoard, kBoard});
  game.fadingLayer = &node(board, "Fading", {0, 0}, {kBoard, kBoard});
  // The hand ignores touch, so it cannot block the stroke it lies over, and it stays hidden until
  // the game needs it.
  auto& hand = picture(board, "Hand", "Icons/hand", {0, 0}, {150, 150});
  hand.raycastTarget = false;
  game.hand = &hand.gameObject();
  game.hand->SetActive(false);
}

// The two forms sit side by side in boxes 200 wide, from -200 to 0 and from 0 to 200, within the
// card's half width of 210. Both start in the game's resting colour.
void buildLetterCard(engine::GameObject& pn, TraceBoard& game) {
  auto& card = button(pn, "LetterPair", {-675, 45}, {420, 300}, style::kWhite, 50);
  game.letterButton = &card;
  game.capitalLabel =
      &label(card.gameObject(), "Capital", "", {-100, 0}, {200, 280}, 170, game.restingLetter);
  game.smallLabel = &label(card.gameObject(), "Small", "", {100, 0}, {200, 280}, 170, game.restingLetter);
}

void buildStars(engine::GameObject& pn, TraceBoard& game) {
  auto& res = pn.world().resources();
  game.starSprite = res.LoadSprite("Icons/star");
  game.emptyStarSprite = res.LoadSprite("Icons/star_empty");
  // Centred over the board, not over the panel: with kBoardAt.x = 60 the stars stand at -90, 60
  // and 210.
  for (int i = 0; i < 3; ++i)
    game.stars.emplace_back(&picture(pn, "Star" + std::to_string(i + 1), "Icons/star_empty",
                                     {kBoardAt.x + (i - 1) * 150.0f, -455}, {120, 120}));
}

}  // namespace

engine::GameObject& buildTraceGamePanel(engine::GameObject& overlay, MenuHandler& menu, const PathGame& info,
                                        std::vector<engine::Ref<engine::Button>>& lockedButtons) {
  auto& pn = panel(overlay, info.panel, {0, 0}, overlay.rect.size, {0.95f, 0.96f, 0.89f, 1}).gameObject();
  auto& res = overlay.world().resources();
  // The board takes the finger over its whole square, not only on the letter.
  auto& area = panel(pn, "TraceBoard", kBoardAt, {kBoard, kBoard}, style::kWhite);
  // Drawn as nothing, the area is there to catch the finger and to carry the game component.
  area.drawPanel = false;
  auto& game = area.gameObject().AddComponent<TraceBoard>();
  game.gamePn = &pn;
  game.font = style::kFont;
  game.vowelColor = style::kBerry;
  game.traceColor = style::kInk;
  game.audioSource = &area.gameObject().AddComponent<engine::AudioSource>();
  game.strokeSfx = res.LoadClip("Music/Sfx/star");
  game.missSfx = res.LoadClip("Music/Sfx/wrong");
  for (int i = 1; i <= 6; ++i) game.correctSfx.push_back(res.LoadClip("Music/Praise/" + std::to_string(i)));
  // The card goes under the board, so that it is drawn first.
  buildBoard(pn, game);
  // The area had to exist before buildBoard, which fills its game, so the white card was added
  // after it. Without this move the card would be drawn over the letter.
  area.gameObject().SetAsLastSibling();
  buildLetterCard(pn, game);
  buildStars(pn, game);

  buildGameCorners(pn, menu, game, {"BackToLetterPanel"}, "BackToLetterPanel", lockedButtons);
  // The field is set by buildLetterCard, so this line must stay below that call.
  lockedButtons.push_back(game.letterButton);
  pn.SetActive(false);
  return pn;
}

void registerTraceGameOperations(engine::Registry& registry) {
  // The name must equal the one passed to buildGameCorners above, or the button finds no
  // operation.
  registry.add("TraceBoard", "BackToLetterPanel", &TraceBoard::BackToLetterPanel);
}

// Adds a button to the slide that opens the writing game for the letter on show. Call it once,
// after the trace panel, its launcher and the slide show are built; a second call would add a
// second button.
void connectSlideShowToTracing(engine::GameObject& overlay, SlideShowManager& show) {
  auto& world = overlay.world();
  const PathGame& trace = pathGame(PathGameId::Trace);
  // Looked up with inactive objects included, because the trace panel is switched off as soon as
  // it is built.
  auto* pn = world.FindIncludingInactive(trace.panel);
  auto* launcherObject = world.FindIncludingInactive(trace.launcher);
  auto* slide = show.gameObject().FindChild("Slide");
  // If a part is not found, the function leaves before changing anything, and the slide show
  // simply has no writing button.
  if (!pn || !launcherObject || !slide) return;
  // Above the slide show, under the victory panel and whatever else comes later.
  pn->SetAsLastSibling();
  if (auto* board = pn->FindChild("TraceBoard")->GetComponent<TraceBoard>())
    board->slideShow = &show.gameObject();
  auto& write = button(*slide, "WriteLetter", {-545, 250}, {340, 120}, style::kOrange, 60);
  picture(write.gameObject(), "WriteLetterIcon", "Icons/pencil", {-115, 0}, {76, 76}).raycastTarget = false;
  label(write.gameObject(), "WriteLetterText", "Напиши", {40, 0}, {230, 100}, 46,
        style::captionOn(style::kOrange));
  // The listener outlives this function, so it keeps its own references and tests them at each
  // press.
  engine::Ref<LevelLauncher> launcher = launcherObject->GetComponent<LevelLauncher>();
  engine::Ref<SlideShowManager> slides = &show;
  write.onClick.AddListener([launcher, slides] {
    if (!launcher || !slides || !slides->bigLetter) return;
    // The letter is read from the slide's text at the moment of the press, so one listener serves
    // every slide. The text's first letter becomes its alphabet index, and an index out of range
    // ends the press without launching.
    int letter = ruAlphabet::indexOf(ruAlphabet::firstLetter(slides->bigLetter->text));
    if (ruAlphabet::inRange(letter)) launcher->LvlClicked(letter);
  });
}

}  // namespace scene::menu
