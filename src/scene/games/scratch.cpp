// The scratch-letters game: one big letter card at a time, its cover silver until the finger rubs the
// letter's colour free; the word's picture and the word appear beside it, then the next-letter arrow.
#include "scene/games/scratch.h"

#include <string>

#include "core/ruAlphabet.h"
#include "engine/animator.h"
#include "engine/audio.h"
#include "engine/object.h"
#include "engine/registry.h"
#include "engine/ui/scratch_card.h"
#include "engine/world.h"
#include "games/words/ScratchCardCreator.h"
#include "menu/MenuHandler.h"
#include "scene/games/corners.h"
#include "scene/widgets/style.h"
#include "scene/widgets/widgets.h"

namespace scene::menu {

namespace {

constexpr int kScratchCards = 3;
// The card back, the letter, its cover and its outline all share this centre; they must stay
// aligned for the rubbing to uncover the letter in place.
constexpr engine::Vec2 kCardAt{-330, 50};
constexpr float kScratchCardSize = 640;
constexpr int kOutlinePixels = 12;
constexpr engine::Color kCoverColor{0.7f, 0.72f, 0.79f, 1};

// Letters with many strokes or small parts (a dot, a breve) are harder to rub clean with a round brush.
float scratchProgressOf(char16_t letter) {
  // Ж is in the list and needs a share of 0.6, while А is not and needs 0.7. Each of these letters
  // is a single UTF-16 unit, so searching for one char16_t matches a whole letter.
  static constexpr std::u16string_view kIntricate = u"ЁЙЖФШЩЫЮ";
  return kIntricate.find(letter) != std::u16string_view::npos ? 0.6f : 0.7f;
}

// Makes one entry per letter, in the order of ruAlphabet::kLetters. Each entry holds the share to
// rub away and two glyph pictures of the same text, a plain one and one loaded with
// kOutlinePixels.
std::vector<ScratchLetter> scratchLetters(engine::Resources& res) {
  std::vector<ScratchLetter> letters;
  for (char16_t c : ruAlphabet::kLetters) {
    std::string text = ruAlphabet::toUtf8(c);
    letters.push_back({scratchProgressOf(c), res.LoadGlyph(style::kFont, text),
                       res.LoadGlyph(style::kFont, text, kOutlinePixels)});
  }
  return letters;
}

// The layers of a card come from here with the same centre and size, so that their glyphs line up.
// They ignore the finger, which lets a stroke pass through the outline to the cover; cover() turns
// touch back on for its own image.
engine::Image& letterPicture(engine::GameObject& group, const std::string& name, engine::Color color) {
  auto& image = panel(group, name, kCardAt, {kScratchCardSize, kScratchCardSize}, color);
  image.drawPanel = false;
  image.raycastTarget = false;
  return image;
}

engine::ScratchCard& cover(engine::GameObject& group, ScratchCardCreator& game) {
  auto& image = letterPicture(group, "Cover", kCoverColor);
  image.raycastTarget = true;  // the whole square takes the finger, not only the letter
  auto& card = image.gameObject().AddComponent<engine::ScratchCard>();
  card.brushRadius = 50;
  // The share is read from the game whenever the card asks, not copied at build time, because it
  // belongs to the game's current scratchLetter. With no game instance the answer is empty instead
  // of a number.
  card.completionThreshold = []() -> std::optional<float> {
    if (!ScratchCardCreator::Instance) return std::nullopt;
    return ScratchCardCreator::Instance->scratchLetter.scratchProgress;
  };
  card.scratchSource = &image.gameObject().AddComponent<engine::AudioSource>();
  card.scratchSound = group.world().resources().LoadClip("Music/Sfx/scratch");
  game.scratchedLetter.emplace_back(&image);
  return card;
}

// Builds round k as one group and appends one entry to each of the game's per-round lists. The
// lists run in parallel, so index k must mean the same round in all of them: k = 0 fills entry 0
// and names its group Letter1. Inside the group the order of creation is the drawing order: back,
// letter, cover, outline.
void buildRound(engine::GameObject& pn, ScratchCardCreator& game, int k) {
  auto& group = node(pn, "Letter" + std::to_string(k + 1), {0, 0}, pn.rect.size);
  game.letterObject.emplace_back(&group);
  // At 640 + 60 = 700 units the back shows a 30 unit margin on each side of the letter square.
  panel(group, "CardBack", kCardAt, {kScratchCardSize + 60, kScratchCardSize + 60}, style::kWhite, 60)
      .raycastTarget = false;
  game.letter.emplace_back(&letterPicture(group, "Letter", style::kWhite));
  game.scratchCardManager.emplace_back(&cover(group, game));
  // Added after the cover, so the letter's edge stays visible while the cover is still whole.
  game.fullLetterImage.emplace_back(&letterPicture(group, "Outline", style::kInk));
  auto& word = letterPicture(group, "WordImage", style::kWhite);
  // The word's picture starts as a letter-sized layer on the card, then is moved to the right and
  // shrunk from 640 to 400. It stays hidden until the game shows it.
  word.gameObject().rect.localPosition = {540, -60, 0};
  word.gameObject().rect.size = {400, 400};
  word.gameObject().SetActive(false);
  game.wordImages.emplace_back(&word);
  game.wordText.emplace_back(&label(group, "WordText", "", {540, 230}, {640, 130}, 100, style::kInk));
}

// The arrow starts hidden with its Play flag already true, so the pulse needs no separate start
// when the arrow is shown.
void buildNextLetter(engine::GameObject& pn, ScratchCardCreator& game) {
  auto& next = iconButton(pn, "nextLetter", "Icons/next", {540, 410}, 170, style::kGrass);
  auto& animator = next.gameObject().AddComponent<engine::Animator>();
  animator.motion = engine::motions::pulseWhile("Play");
  animator.SetBool("Play", true);
  next.gameObject().SetActive(false);
  game.nextLetter = &next;
}

void buildStars(engine::GameObject& pn, ScratchCardCreator& game) {
  auto& res = pn.world().resources();
  game.starSprite = res.LoadSprite("Icons/star");
  game.emptyStarSprite = res.LoadSprite("Icons/star_empty");
  // The stars are centred on the panel: i = 0, 1, 2 gives x = -150, 0, 150.
  for (int i = 0; i < 3; ++i)
    game.stars.emplace_back(&picture(pn, "Star" + std::to_string(i + 1), "Icons/star_empty",
                                     {(i - 1) * 150.0f, -450}, {130, 130}));
}

void buildSounds(ScratchCardCreator& game) {
  auto& res = game.gameObject().world().resources();
  game.gameObject().AddComponent<engine::AudioSource>();
  for (int i = 1; i <= 6; ++i) game.correctSfx.push_back(res.LoadClip("Music/Praise/" + std::to_string(i)));
}

}  // namespace

// The game component is added first because the helpers fill its fields. The arrow is built after
// the rounds, whose groups span the whole panel, so that it lies above them.
engine::GameObject& buildScratchGamePanel(engine::GameObject& overlay, MenuHandler& menu,
                                          const PathGame& info,
                                          std::vector<engine::Ref<engine::Button>>& lockedButtons) {
  auto& pn = panel(overlay, info.panel, {0, 0}, overlay.rect.size, {0.93f, 0.9f, 1, 1}).gameObject();
  auto& res = overlay.world().resources();
  auto& game = pn.AddComponent<ScratchCardCreator>();
  game.scratchColors = {style::kBerry,  style::kSky,   style::kGrass,
                        style::kOrange, style::kGrape, style::kMint};
  game.starColor = style::kWhite;  // the star picture has its own gold
  game.letters = scratchLetters(res);
  buildSounds(game);
  buildStars(pn, game);
  for (int k = 0; k < kScratchCards; ++k) buildRound(pn, game, k);
  buildNextLetter(pn, game);

  buildGameCorners(pn, menu, game, {"ExitToMenu"}, "LeaveToLetterPanel", lockedButtons);
  // Must come after buildNextLetter, which sets this field.
  lockedButtons.push_back(game.nextLetter);
  pn.SetActive(false);
  return pn;
}

void registerScratchGameOperations(engine::Registry& registry) {
  registry.addClass<ScratchCardCreator>("ScratchCardCreator",
                                        [] { return ScratchCardCreator::Instance.get(); });
  // These names must match the strings given to buildGameCorners above, since the buttons bind
  // their operations by name.
  registry.add("ScratchCardCreator", "ExitToMenu", &ScratchCardCreator::ExitToMenu);
  registry.add("ScratchCardCreator", "LeaveToLetterPanel", &ScratchCardCreator::LeaveToLetterPanel);
}

}  // namespace scene::menu
