#include "games/letters/TraceBoard.h"

#include <algorithm>
#include <cmath>
#include <iostream>
#include <set>
#include <nlohmann/json.hpp>

#include "core/PathGames.h"
#include "core/Stars.h"
#include "core/ruAlphabet.h"
#include "engine/object.h"
#include "engine/prefs.h"
#include "engine/world.h"
#include "games/earned_star.h"
#include "games/letters/leave_game.h"
#include "games/letters/stroke_ink.h"
#include "games/words/letter_case.h"
#include "menu/LetterSound.h"
#include "menu/MenuHandler.h"

namespace {

using engine::Vec2;

// Widths are fractions of the board's side.
constexpr float kDoneWidth = 0.075f, kTraceWidth = 0.05f, kDotWidth = 0.085f, kArrowWidth = 0.022f;
constexpr float kInkStep = 0.03f;  // the finger's line gets a new piece this far on
constexpr int kMostTracePieces = 400;
constexpr float kArrowShare = 0.4f, kLongestArrow = 0.3f, kArrowHead = 0.05f;
// The hand waits a moment, draws the stroke, and rests at its end before it goes.
constexpr float kHandWait = 0.4f, kHandDraws = 1.6f, kHandRests = 0.5f;
constexpr Vec2 kFingertip{0.02f, 0.06f};  // the hand picture's centre from its fingertip
constexpr float kFadeSeconds = 0.45f;
constexpr float kNextFormSeconds = 1.2f, kPraiseAfter = 0.9f, kTraceNextRoundSeconds = 2.2f;
constexpr const PathGame& kTraceGame = pathGame(PathGameId::Trace);

const std::vector<StrokeLine>& noStrokes() {
  static const std::vector<StrokeLine> none;
  return none;
}

}  // namespace

void TraceBoard::Awake() {
  std::vector<std::string> problems;
  if (auto data = world().resources().LoadJson("strokes")) _strokes = readLetterStrokes(*data, problems);
  static bool told = false;  // once a run, not at every load of the scene
  for (const auto& problem : problems)
    if (!told) std::cerr << "tracing game: strokes.json: " << problem << "\n";
  told = true;
  if (letterButton) letterButton->onClick.AddListener([this] { playLetter(); });
}

void TraceBoard::OnEnable() {
  MenuHandler::ClearMenuPrefKey();
  resetGame();
  _level = std::clamp(engine::PlayerPrefs::store().GetInt(kTraceGame.letterKey, 0), 0, ruAlphabet::kCount - 1);
  _lvlPassed = gameStars::won(kTraceGame.starPrefix, _level);
  startForm(false);
}

void TraceBoard::OnDisable() {
  CancelInvoke();
  _trace.reset();
}

// Every opening starts a clean board: no stroke, star, line or guide of an earlier game is left.
void TraceBoard::resetGame() {
  CancelInvoke();
  _round = _stars = 0;
  _waiting = false;
  _trace.reset();
  _handTime = _fadeTime = -1;
  for (auto* layer : {doneLayer.get(), traceLayer.get(), fadingLayer.get(), guideLayer.get(), demoLayer.get()})
    if (layer) strokeInk::clear(*layer);
  if (hand) hand->SetActive(false);
  for (auto& star : stars) {
    star->sprite = emptyStarSprite;
    star->color = engine::Color::white();
  }
}

std::string TraceBoard::letter() const {
  char16_t capital = ruAlphabet::at(_level);
  return ruAlphabet::toUtf8(_small ? letterCase::lower(capital) : capital);
}

const std::vector<StrokeLine>& TraceBoard::currentStrokes() const {
  auto it = _strokes.find(letter());
  return it == _strokes.end() ? noStrokes() : it->second;
}

void TraceBoard::startForm(bool small) {
  _small = small;
  _stroke = _misses = 0;
  _waiting = false;
  _trace.reset();
  for (auto* layer : {doneLayer.get(), traceLayer.get(), guideLayer.get(), demoLayer.get()})
    strokeInk::clear(*layer);
  auto& res = world().resources();
  letterFill->sprite = res.LoadGlyph(font, letter());
  letterOutline->sprite = res.LoadGlyph(font, letter(), outlinePixels);
  _tolerance = traceTolerance(currentStrokes());
  lightForms();
  if (currentStrokes().empty()) {
    static std::set<std::string> told;
    if (told.insert(letter()).second)
      std::cerr << "tracing game: strokes.json has no strokes of " << letter() << "; it cannot be traced\n";
    return;
  }
  showStroke();
}

void TraceBoard::lightForms() {
  engine::Color lit = ruAlphabet::isVowel(ruAlphabet::at(_level)) ? vowelColor : consonantColor;
  char16_t capital = ruAlphabet::at(_level);
  capitalLabel->text = ruAlphabet::toUtf8(capital);
  smallLabel->text = ruAlphabet::toUtf8(letterCase::lower(capital));
  capitalLabel->color = _small ? restingLetter : lit;
  smallLabel->color = _small ? lit : restingLetter;
}

// The guides of the stroke to draw now: in the first round (and whenever the child has missed twice)
// its start, an arrow along its first part and the hand; in the second the start; in the third nothing.
void TraceBoard::showStroke() {
  strokeInk::clear(*guideLayer);
  const StrokeLine& line = currentStrokes()[static_cast<size_t>(_stroke)];
  bool help = guide() == Guide::ArrowAndHand || _misses >= kMissesBeforeHelp;
  if (help || guide() == Guide::StartDots) strokeInk::segment(*guideLayer, line[0], line[0], kDotWidth, guideColor);
  if (!help) return;
  float length = lengthOf(line);
  if (length > 0) {
    // From the edge of the start dot, along the stroke's first part.
    float share = std::min(kArrowShare, kLongestArrow / length);
    StrokeLine arrow = strokeInk::stretch(line, std::min(share / 2, kDotWidth * 0.7f / length), share);
    strokeInk::polyline(*guideLayer, arrow, kArrowWidth, guideColor);
    Vec2 direction;
    Vec2 tip = strokeInk::pointAlong(line, share, &direction);
    strokeInk::arrowhead(*guideLayer, tip, direction, kArrowHead, kArrowWidth, guideColor);
  }
  showHand();
}

void TraceBoard::showHand() {
  strokeInk::clear(*demoLayer);
  _handTime = 0;
  _handInk = currentStrokes()[static_cast<size_t>(_stroke)].front();
  if (hand) hand->SetActive(true);
}

void TraceBoard::hideHand() {
  if (_handTime >= 0) strokeInk::clear(*demoLayer);
  _handTime = -1;
  if (hand) hand->SetActive(false);
}

// The hand waits a moment on the start, draws the stroke with a pale line and rests at its end.
void TraceBoard::moveHand(float dt) {
  _handTime += dt;
  const StrokeLine& line = currentStrokes()[static_cast<size_t>(_stroke)];
  float share = std::clamp((_handTime - kHandWait) / kHandDraws, 0.0f, 1.0f);
  Vec2 at = strokeInk::pointAlong(line, share);
  if (distance(at, _handInk) >= kInkStep || (share >= 1 && at != _handInk)) {
    strokeInk::segment(*demoLayer, _handInk, at, kTraceWidth, demoColor);
    _handInk = at;
  }
  Vec2 side = gameObject().rect.size, tip = at + kFingertip;
  hand->rect.localPosition = {(tip.x - 0.5f) * side.x, (tip.y - 0.5f) * side.y, 0};
  if (_handTime > kHandWait + kHandDraws + kHandRests) hideHand();
}

void TraceBoard::Update() {
  float dt = time().deltaTime;
  if (_handTime >= 0 && hand && _stroke < strokeCount()) moveHand(dt);
  if (_fadeTime >= 0) {
    // Into the pale of the letter, opaque all the way, so that the overlapping pieces show no beads.
    _fadeTime += dt;
    float t = std::min(1.0f, _fadeTime / kFadeSeconds);
    engine::Color to = letterFill->color, from = traceColor;
    engine::Color now{from.r + (to.r - from.r) * t, from.g + (to.g - from.g) * t, from.b + (to.b - from.b) * t, 1};
    for (const auto& piece : fadingLayer->children())
      if (auto* image = piece->GetComponent<engine::Image>()) image->color = now;
    if (_fadeTime >= kFadeSeconds) {
      strokeInk::clear(*fadingLayer);
      _fadeTime = -1;
    }
  }
}

Vec2 TraceBoard::canvasPoint(Vec2 onBoard) const {
  engine::WorldRect rect = gameObject().worldRect();
  return rect.center + Vec2{(onBoard.x - 0.5f) * rect.size.x, (onBoard.y - 0.5f) * rect.size.y};
}

Vec2 TraceBoard::boardPoint(Vec2 canvas) const {
  engine::WorldRect rect = gameObject().worldRect();
  if (rect.size.x <= 0 || rect.size.y <= 0) return {};
  return {(canvas.x - rect.center.x) / rect.size.x + 0.5f, (canvas.y - rect.center.y) / rect.size.y + 0.5f};
}

void TraceBoard::OnPointerDown(engine::PointerEvent& e) {
  if (_waiting || _stroke >= strokeCount()) return;
  Vec2 at = boardPoint(e.position);
  _trace.emplace(currentStrokes()[static_cast<size_t>(_stroke)], _tolerance);
  strokeInk::clear(*traceLayer);
  auto state = _trace->begin(at);
  if (state == StrokeTrace::State::Missed) return strokeMissed();
  hideHand();
  _lastInk = at;
  strokeInk::segment(*traceLayer, at, at, kTraceWidth, traceColor);
  if (state == StrokeTrace::State::Counted) strokeCounted();
}

void TraceBoard::OnDrag(engine::PointerEvent& e) {
  if (!_trace || _trace->state() != StrokeTrace::State::Tracing) return;
  Vec2 at = boardPoint(e.position);
  drawTraceTo(at);
  auto state = _trace->moveTo(at);
  if (state == StrokeTrace::State::Counted) strokeCounted();
  if (state == StrokeTrace::State::Missed) strokeMissed();
}

void TraceBoard::OnEndDrag(engine::PointerEvent& e) { OnPointerUp(e); }

// A finger lifted before the stroke was done has missed it.
void TraceBoard::OnPointerUp(engine::PointerEvent&) {
  if (_trace && _trace->state() == StrokeTrace::State::Tracing) {
    _trace->end();
    strokeMissed();
  }
  _trace.reset();
}

void TraceBoard::drawTraceTo(Vec2 at) {
  if (distance(at, _lastInk) < kInkStep || traceLayer->childCount() >= kMostTracePieces) return;
  strokeInk::segment(*traceLayer, _lastInk, at, kTraceWidth, traceColor);
  _lastInk = at;
}

// The finger's line goes pale and away; two misses in a row bring the hand to show the stroke again.
void TraceBoard::strokeMissed() {
  _trace.reset();
  fadeTrace();
  world().audio().playFree(missSfx);
  if (++_misses >= kMissesBeforeHelp) {
    showStroke();
    _misses = 0;
  }
}

void TraceBoard::fadeTrace() {
  strokeInk::clear(*fadingLayer);
  std::vector<engine::GameObject*> pieces;
  for (const auto& piece : traceLayer->children())
    if (!piece->destroyed()) pieces.push_back(piece.get());
  for (auto* piece : pieces) piece->SetParent(*fadingLayer);
  _fadeTime = 0;
}

void TraceBoard::strokeCounted() {
  _trace.reset();
  strokeInk::clear(*traceLayer);
  engine::Color ink = ruAlphabet::isVowel(ruAlphabet::at(_level)) ? vowelColor : consonantColor;
  strokeInk::polyline(*doneLayer, currentStrokes()[static_cast<size_t>(_stroke)], kDoneWidth, ink);
  world().audio().playFree(strokeSfx);
  _misses = 0;
  hideHand();
  if (++_stroke == strokeCount())
    formDone();
  else
    showStroke();
}

// The capital done, the small letter comes; both done, the round earns its star.
void TraceBoard::formDone() {
  strokeInk::clear(*guideLayer);
  _waiting = true;
  playLetter();
  if (!_small) {
    Invoke("NextForm", kNextFormSeconds, [this] { startForm(true); });
    return;
  }
  if (!correctSfx.empty()) {
    auto praise = correctSfx[static_cast<size_t>(world().random().Range(0, static_cast<int>(correctSfx.size())))];
    Invoke("Praise", kPraiseAfter, [this, praise] {
      if (audioSource) audioSource->PlayOneShot(praise);
    });
  }
  _stars = earnStar(_stars, kTraceGame.starPrefix, _level, stars, starSprite, starColor);
  if (_stars == kStarsToWin) {
    if (MenuHandler::Instance)
      MenuHandler::Instance->winGame(kTraceGame.id, ruAlphabet::toUtf8(ruAlphabet::at(_level)), _level,
                                     _lvlPassed);
  } else {
    Invoke("NextRound", kTraceNextRoundSeconds, [this] { nextRound(); });
  }
}

void TraceBoard::nextRound() {
  ++_round;
  startForm(false);
}

void TraceBoard::playLetter() {
  world().audio().playFree(world().resources().LoadClip(letterSoundPath(ruAlphabet::at(_level))));
}

void TraceBoard::BackToLetterPanel() {
  if (!gamePn) return;
  if (slideShow && slideShow->activeInHierarchy()) {
    if (!leaveGame::victoryShownInstead()) gamePn->SetActive(false);
    return;
  }
  leaveGame::toLetterPanel(*gamePn, _level);
}
