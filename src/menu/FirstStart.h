#pragma once
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "engine/component.h"
#include "engine/math.h"
#include "engine/ref.h"
#include "engine/routine.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"

namespace engine {
class World;
}

// The first start on scene 0: the splash once per run of the app, and until it has been finished the
// onboarding for parents (what the game holds, counted up; the child's interests; the preparation of the
// learning plan, which puts the words of the chosen interests first in the games, with cards that say what
// the game is; and the button that starts learning). It counts as seen when it is finished or left by
// Back from its first page; a run that ends in the middle of it brings it back from the start. Fields
// under "scene" are references set by the scene builder.
class FirstStart : public engine::Component {
 public:
  // --- scene ---------------------------------------------------------------------------------------
  engine::Color categorySelectedColor{1, 1, 1, 1};
  engine::Color categoryColor{1, 1, 1, 1};
  std::vector<engine::Ref<engine::GameObject>> reviews;
  engine::Ref<engine::GameObject> learningPlanDone;
  engine::Ref<engine::GameObject> loadingPn;
  engine::Ref<engine::GameObject> FirstStartPanel;
  engine::Ref<engine::GameObject> _screenSaver;
  engine::Ref<engine::GameObject> _loadingText;
  engine::Ref<engine::Button> babyCategoryButton;
  engine::Ref<engine::Button> nextReview, prevReview;
  engine::Ref<engine::Button> startLearning;
  float _maxDownloads = 0;
  float _smoothTime = 1;
  engine::Ref<engine::Text> _countDownloads;
  std::function<float()> countedTotal;  // the counter's target, read when the onboarding shows
  // The interests by their key in interests.json, each with the tick of its tile.
  std::vector<std::pair<std::string, engine::Ref<engine::GameObject>>> interests;
  std::vector<engine::Ref<engine::GameObject>> pages;  // in order; Back steps to the one before
  engine::Ref<engine::Text> planSummary;               // what the plan did, on the ready view
  bool isFirstStart = false;  // set in the scene: the onboarding comes on every start
  engine::ClickEvent OnFirstStart;

  // --- run-time state ------------------------------------------------------------------------------
  int _catSelectIndex = 0;
  int indexReview = 1;  // the card before it is on screen
  bool isAddDownloads = false;

  void ChooseCategory(engine::GameObject* checkBox);
  // Ends the category choice: the choice is stored and its words go first in the games; the second card
  // comes after 8 s and the ready plan after 13 s.
  void StartPlanPreparation();
  void ActiveSecondReview();
  void ShowPlanReady();
  // Closes the onboarding for the menu behind it, for good, and drops the handlers its buttons were given.
  void UnSubscribe();
  // The page before; on the first page the onboarding closes.
  void Back();

  // Once per run of the app: the splash is reset for the next run when the app quits.
  static void RunOnStart(engine::World& world);
  static void QuitDetect();

  void Awake() override;
  void Start() override;
  void Update() override;

 private:
  void ReviewScrollButtons();
  void nextReviewCard();
  void previousReviewCard();
  void showReview(int index, bool shown);
  void resetPlan();
  void storeChoice();
  engine::Routine smoothVal(float from, float to, float timer);
  void addScore(float score);
};
