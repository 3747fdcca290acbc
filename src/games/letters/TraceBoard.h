#pragma once
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/audio.h"
#include "engine/component.h"
#include "engine/input.h"
#include "engine/ref.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "games/letters/letter_strokes.h"
#include "games/letters/stroke_trace.h"

// The letter-writing game: the letter stands large and pale on the board, and the child draws it stroke
// by stroke with a finger, in the order and direction a first reader teaches. A round is the capital and
// then the small letter; each of the three rounds guides less: the start dot, an arrow and a hand that
// draws the stroke first; then the start dots alone; then the letter alone. Two misses in a row bring the
// hand back. Three rounds, three stars, win the letter.
class TraceBoard : public engine::Component,
                   public engine::IPointerDownHandler,
                   public engine::IDragHandler,
                   public engine::IEndDragHandler,
                   public engine::IPointerUpHandler {
 public:
  static constexpr int kRounds = 3;
  static constexpr int kMissesBeforeHelp = 2;
  enum class Guide { ArrowAndHand, StartDots, OutlineOnly };

  engine::Color starColor{1, 1, 1, 1};
  std::vector<engine::Ref<engine::Image>> stars;  // three
  std::shared_ptr<engine::Sprite> starSprite, emptyStarSprite;
  engine::Ref<engine::GameObject> gamePn;     // the game's panel, left by the Back key
  engine::Ref<engine::GameObject> slideShow;  // opened over it, the game goes back to it
  // The board's square and what lies on it, bottom to top: the pale letter and its outline, the strokes
  // done, the guides, the line the hand draws, the finger's line, a missed line fading, the hand.
  engine::Ref<engine::Image> letterFill, letterOutline;
  engine::Ref<engine::GameObject> doneLayer, traceLayer, fadingLayer, guideLayer, demoLayer, hand;
  engine::Ref<engine::Text> capitalLabel, smallLabel;  // the letter's two forms, the one on the board lit
  engine::Ref<engine::Button> letterButton;             // says the letter
  engine::Color vowelColor{0.84f, 0.21f, 0.42f, 1}, consonantColor{0.12f, 0.4f, 0.9f, 1};
  engine::Color traceColor{0.3f, 0.34f, 0.5f, 1}, guideColor{0.2f, 0.7f, 0.3f, 1};
  engine::Color demoColor{0.62f, 0.86f, 0.66f, 1};  // opaque: overlapping pieces of a line show no beads
  engine::Color restingLetter{0.45f, 0.48f, 0.6f, 1};  // the form not on the board, still readable
  std::string font = "Fonts/main";
  int outlinePixels = 8;
  std::shared_ptr<engine::AudioClip> strokeSfx, missSfx;
  std::vector<std::shared_ptr<engine::AudioClip>> correctSfx;
  engine::Ref<engine::AudioSource> audioSource;

  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void Update() override;
  void OnPointerDown(engine::PointerEvent&) override;
  void OnDrag(engine::PointerEvent&) override;
  void OnEndDrag(engine::PointerEvent&) override;
  void OnPointerUp(engine::PointerEvent&) override;

  // The Back key and the exit button: back to the letter's game panel (or to the slide show it was
  // opened over).
  void BackToLetterPanel();

  // What a test or a parent can see of the game.
  int round() const { return _round; }
  int strokeIndex() const { return _stroke; }
  int strokeCount() const { return static_cast<int>(currentStrokes().size()); }
  int starCount() const { return _stars; }
  bool waiting() const { return _waiting; }
  Guide guide() const { return static_cast<Guide>(std::min(_round, kRounds - 1)); }
  std::string letter() const;
  float tolerance() const { return _tolerance; }
  const std::vector<StrokeLine>& currentStrokes() const;
  // A point of the board (fractions) as a canvas point, and back.
  engine::Vec2 canvasPoint(engine::Vec2 onBoard) const;
  engine::Vec2 boardPoint(engine::Vec2 canvas) const;

 private:
  void resetGame();
  void startForm(bool small);
  void showStroke();
  void showHand();
  void hideHand();
  void moveHand(float dt);
  void strokeCounted();
  void strokeMissed();
  void formDone();
  void nextRound();
  void drawTraceTo(engine::Vec2 onBoard);
  void fadeTrace();
  void playLetter();
  void lightForms();

  LetterStrokes _strokes;
  int _level = 0;
  int _round = 0;
  bool _small = false;
  int _stroke = 0;
  int _misses = 0;
  int _stars = 0;
  bool _lvlPassed = false;
  bool _waiting = false;  // between a letter done and the next one: the finger draws nothing
  float _tolerance = 0.07f;
  std::optional<StrokeTrace> _trace;
  engine::Vec2 _lastInk;
  float _handTime = -1;  // seconds into the hand's showing; below 0 when it is not shown
  engine::Vec2 _handInk;  // where the hand's line has got to
  float _fadeTime = -1;
};
