#pragma once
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

// The first start on scene 0: the splash once per run of the app, and on the very first launch the
// onboarding for parents (the parents counter, the child's interests, the preparation of the learning
// plan with parents' reviews, and the button that starts learning). Fields under "scene" are references
// set by the scene builder.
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
  bool isFirstStart = false;  // set in the scene: the onboarding comes on every start
  engine::ClickEvent OnFirstStart;

  // --- run-time state ------------------------------------------------------------------------------
  int _catSelectIndex = 0;
  int indexReview = 1;  // the card before it is on screen
  bool isAddDownloads = false;

  void ChooseCategory(engine::GameObject* checkBox);
  // Ends the category choice: the second review comes after 8 s and the ready plan after 13 s.
  void StartPlanPreparation();
  void ActiveSecondReview();
  void ShowPlanReady();
  // Closes the onboarding for the menu behind it and drops the handlers its buttons were given.
  void UnSubscribe();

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
  engine::Routine smoothVal(float from, float to, float timer);
  void addScore(float score);
};
