/*
 * Runs the onboarding: the splash, a counter that climbs, the choice of categories, a timed
 * preparation with review cards, and the finished plan. Awake shows the splash once a run, and
 * Start decides from the stored FirstStart value whether the panel appears at all.
 * StartPlanPreparation saves the choice and sets two delayed steps, the later of which reveals the
 * plan. Back walks the pages in reverse and undoes the preparation when it leaves the last one.
 * UnSubscribe ends it all by storing FirstStart as 1.
 */
#include "menu/FirstStart.h"

#include <algorithm>
#include <cmath>

#include "core/InterestOrder.h"
#include "core/LevelsSettings.h"
#include "core/PrefsKeys.h"
#include "core/PrefsStore.h"
#include "engine/time.h"
#include "engine/world.h"
#include "menu/CategoryChoice.h"
#include "menu/menu_texts.h"
#include "menu/words_count.h"

namespace {
constexpr float kFirstStartSecondReviewSeconds = 8;
constexpr float kFirstStartPlanReadySeconds = 13;
}  // namespace

void FirstStart::RunOnStart(engine::World& world) {
  world.onQuit("FirstStart.QuitDetect", &FirstStart::QuitDetect);
}

void FirstStart::QuitDetect() {
  // Awake shows the splash only when it finds OneLoading at 0.
  PrefsStore::SetRunFlag(PrefsKeys::OneLoading, 0);
  PrefsStore::SetRunFlag(PrefsKeys::OneLoading1, 0);
}

// Every load of scene 0 makes a new controller; registering the quit handler again under its name
// replaces the one before, so it runs once at quit. The splash is shown as the scene is built, so that
// its picture is read while the window opens.
void FirstStart::Awake() {
  RunOnStart(world());
  // The flag is set at once, so loading scene 0 again in the same run does not bring the splash
  // back from here.
  if (PrefsStore::GetInt(PrefsKeys::OneLoading) == 0) {
    PrefsStore::SetRunFlag(PrefsKeys::OneLoading, 1);
    setShown(_screenSaver, true);
  }
}

void FirstStart::Start() {
  // With isFirstStart already set, the stored mark is cleared first, so the onboarding appears
  // even if it was finished before.
  if (isFirstStart) PrefsStore::SetVariable(PrefsKeys::FirstStart, 0);
  if (PrefsStore::GetInt(PrefsKeys::FirstStart) != 0) {
    isFirstStart = false;
    setShown(FirstStartPanel, false);
  } else {
    setShown(FirstStartPanel, true);
    setShown(_screenSaver, true);
    OnFirstStart.Invoke();
    isFirstStart = isAddDownloads = true;
    // The counted total replaces the preset one, and has to do so before the counter starts below.
    if (countedTotal) _maxDownloads = countedTotal();
  }
  if (!isFirstStart) return;
  ReviewScrollButtons();
  if (startLearning) startLearning->onClick.AddListener([this] { UnSubscribe(); });
  if (isAddDownloads) StartRoutine(smoothVal(0, _maxDownloads, _smoothTime), "smoothVal");
}

void FirstStart::Update() {
  // Going on is possible only with at least one category ticked; unticking the last hides the
  // button again.
  if (babyCategoryButton) babyCategoryButton->gameObject().SetActive(_catSelectIndex > 0);
}

void FirstStart::ChooseCategory(engine::GameObject* checkBox) {
  chooseCategory(checkBox, categorySelectedColor, categoryColor, _catSelectIndex);
}

// A second tap while the plan is being prepared would bring every step twice; it is let go.
void FirstStart::StartPlanPreparation() {
  // ShowPlanReady is the later step, at 13 seconds against 8, so while it is pending the whole
  // preparation is.
  if (IsInvoking("ShowPlanReady")) return;
  storeChoice();
  Invoke("ActiveSecondReview", kFirstStartSecondReviewSeconds, [this] { ActiveSecondReview(); });
  Invoke("ShowPlanReady", kFirstStartPlanReadySeconds, [this] { ShowPlanReady(); });
}

void FirstStart::ActiveSecondReview() { nextReviewCard(); }

// What is switched here is switched back in resetPlan; a widget added to one needs its counterpart
// in the other.
void FirstStart::ShowPlanReady() {
  setShown(loadingPn, false);
  setShown(learningPlanDone, true);
  if (startLearning) startLearning->gameObject().SetActive(true);
  for (auto* button : {&nextReview, &prevReview})
    if (*button) (*button)->gameObject().SetActive(false);
  setShown(_loadingText, false);
  for (auto& card : reviews) setShown(card, false);
}

// The choice is kept for the games, and the ready plan says what it has done with it.
void FirstStart::storeChoice() {
  std::vector<std::string> chosen;
  for (auto& [key, tick] : interests)
    if (tick && tick->activeSelf()) chosen.push_back(key);
  PrefsStore::SetVariable(interestOrder::kChosenKey, interestOrder::join(chosen));
  // The choice is already stored by now, so a missing summary label costs only the text.
  if (!planSummary) return;
  auto levels = LevelsSettings::Load(world().resources()).levels;
  int first = interestOrder::countIn(levels, interestOrder::wordsOf(world().resources(), chosen));
  planSummary->text = menuTexts::interestWordsLine(first);
}

void FirstStart::Back() {
  size_t shown = 0;
  while (shown < pages.size() && !(pages[shown] && pages[shown]->activeSelf())) ++shown;
  // On the first page, or with no page shown, going back closes the onboarding and counts as
  // finishing it. From page 2 it would hide page 2 and show page 1.
  if (shown == 0 || shown == pages.size()) {
    UnSubscribe();
    return;
  }
  if (shown + 1 == pages.size()) resetPlan();
  setShown(pages[shown], false);
  setShown(pages[shown - 1], true);
}

// The plan page as it first comes, for the choice to be made again.
void FirstStart::resetPlan() {
  // Without cancelling, the old timers would still fire and reveal a plan for the choice being
  // changed.
  CancelInvoke("ActiveSecondReview");
  CancelInvoke("ShowPlanReady");
  setShown(loadingPn, true);
  setShown(learningPlanDone, false);
  if (startLearning) startLearning->gameObject().SetActive(false);
  for (auto* button : {&nextReview, &prevReview})
    if (*button) (*button)->gameObject().SetActive(true);
  setShown(_loadingText, true);
  for (size_t k = 0; k < reviews.size(); ++k) setShown(reviews[k], k == 0);
  // One past the visible card: 1 while card 0 is shown.
  indexReview = 1;
}

void FirstStart::UnSubscribe() {
  PrefsStore::SetVariable(PrefsKeys::FirstStart, 1);
  setShown(FirstStartPanel, false);
  // The listeners go with the panel, so hidden buttons have nothing left to call.
  for (auto* button : {&babyCategoryButton, &nextReview, &prevReview, &startLearning})
    if (*button) (*button)->onClick.RemoveAllListeners();
}

void FirstStart::ReviewScrollButtons() {
  if (nextReview) nextReview->onClick.AddListener([this] { nextReviewCard(); });
  if (prevReview) prevReview->onClick.AddListener([this] { previousReviewCard(); });
}

void FirstStart::showReview(int index, bool shown) {
  if (index >= 0 && index < static_cast<int>(reviews.size()))
    setShown(reviews[static_cast<size_t>(index)], shown);
}

void FirstStart::nextReviewCard() {
  if (indexReview >= static_cast<int>(reviews.size())) return;
  // From 1, card 0 is hidden, card 1 shown and the index becomes 2. With three cards it stops at
  // 3, the last card staying in view.
  if (indexReview >= 1) showReview(indexReview - 1, false);
  showReview(indexReview, true);
  ++indexReview;
}

void FirstStart::previousReviewCard() {
  if (indexReview < 0) return;
  int old = indexReview--;
  int count = static_cast<int>(reviews.size());
  showReview(old - 1, false);
  // From 3, card 2 gives way to card 1 and the index becomes 2. When there is no earlier card, the
  // first one is shown again instead.
  bool bothExist = old - 1 >= 0 && old - 1 < count && indexReview - 1 >= 0 && indexReview - 1 < count;
  if (bothExist) {
    showReview(indexReview - 1, true);
  } else {
    indexReview = 0;
    showReview(0, true);
  }
}

// The count runs in whole parents and lands exactly on the target.
engine::Routine FirstStart::smoothVal(float from, float to, float timer) {
  float t = 0, value = from;
  // A target not above the start writes nothing. Counting from 0 to 10 over 2 seconds with frames
  // of 0.5 s shows 3, 5, 8 and 10.
  while (value < to) {
    // Without a duration the share is 1 at once, which also avoids dividing by zero.
    t = timer > 0 ? t + time().deltaTime / timer : 1;
    value = from + (to - from) * std::clamp(t, 0.0f, 1.0f);
    // The last value is not rounded, so a target that is not whole is still met exactly.
    addScore(t >= 1 ? value : std::round(value));
    co_await engine::WaitFrames{1};
    if (t >= 1) break;
  }
}

void FirstStart::addScore(float score) {
  if (_countDownloads) _countDownloads->text = contentCountText(score);
}
