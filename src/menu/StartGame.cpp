/*
 * Runs the first-start screens: the opening panel, two reviews and a timed plan preparation.
 * StartPlanPreparation sets two timers: after 3 seconds the second review replaces the first, and
 * after 5 the loading panel gives way to the finished plan and the start button. Swapping reviews
 * by hand sets _reviewClicked, which stops the timed swap from overriding that choice.
 */
#include "menu/StartGame.h"

#include "core/PrefsKeys.h"
#include "engine/prefs.h"
#include "engine/world.h"
#include "menu/CategoryChoice.h"

engine::Ref<StartGame> StartGame::Instance;

namespace {
constexpr float kSecondReviewSeconds = 3;
constexpr float kPlanReadySeconds = 5;
}  // namespace

void StartGame::Awake() {
  if (Instance && Instance.get() != this) {
    world().Destroy(gameObject());
    // Returning here keeps Instance on the first object while the duplicate goes away.
    return;
  }
  Instance = this;
}

// Both writes are left for the next save.
void StartGame::Start() {
  auto& store = engine::PlayerPrefs::store();
  // The reset comes before the test below, so in debug mode the panel shows at every start.
  if (DebugModeFirstStart) store.SetInt(PrefsKeys::FirstStart, 0);
  if (store.GetInt(PrefsKeys::FirstStart) == 0) {
    setShown(firstStartPn, true);
    store.SetInt(PrefsKeys::FirstStart, 1);
  }
  ReviewScrollButtons();
  engine::Ref<engine::GameObject> panel = firstStartPn;
  if (startLearning) startLearning->onClick.AddListener([panel] { setShown(panel, false); });
}

void StartGame::Update() {
  if (babyCategoryButton) babyCategoryButton->gameObject().SetActive(_catSelectIndex > 0);
}

void StartGame::ChooseCategory(engine::GameObject* checkBox) {
  chooseCategory(checkBox, categorySelectedColor, categoryColor, _catSelectIndex);
}

void StartGame::SetGender(bool boy) {
  if (babyImage) babyImage->sprite = boy ? boySprite : girlSprite;
}

void StartGame::StartPlanPreparation() {
  // ShowPlanReady is the later of the two timers, so while it is waiting the sequence is still
  // running and another call must not add to it.
  if (IsInvoking("ShowPlanReady")) return;
  Invoke("ActiveSecondReview", kSecondReviewSeconds, [this] { ActiveSecondReview(); });
  Invoke("ShowPlanReady", kPlanReadySeconds, [this] { ShowPlanReady(); });
}

void StartGame::ActiveSecondReview() {
  if (_reviewClicked) return;
  setShown(review2, true);
  setShown(review, false);
}

void StartGame::ShowPlanReady() {
  setShown(loadingPn, false);
  setShown(learningPlanDone, true);
  if (startLearning) startLearning->gameObject().SetActive(true);
}

void StartGame::ReviewScrollButtons() {
  for (auto* button : {&nextReview, &prevReview})
    if (*button) (*button)->onClick.AddListener([this] { swapReviews(); });
}

void StartGame::swapReviews() {
  // With only two reviews, next and previous are the same step, so both buttons come here. If the
  // first is showing, the second takes its place; otherwise the first returns.
  _reviewClicked = true;
  bool first = review && review->activeSelf();
  setShown(review2, first);
  setShown(review, !first);
}
