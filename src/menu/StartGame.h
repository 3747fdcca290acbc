#pragma once
#include <memory>

#include "engine/component.h"
#include "engine/math.h"
#include "engine/ref.h"
#include "engine/resources.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"

// The shorter onboarding: the child's picture (boy or girl) and interests, two reviews that swap, and
// the ready plan after five seconds; its start button closes the panel. It decides from "FirstStart"
// like FirstStart, so a scene holds one of the two.
class StartGame : public engine::Component {
 public:
  static engine::Ref<StartGame> Instance;

  // --- scene ---------------------------------------------------------------------------------------
  engine::Color categorySelectedColor{1, 1, 1, 1};
  engine::Color categoryColor{1, 1, 1, 1};
  engine::Ref<engine::GameObject> firstStartPn;
  engine::Ref<engine::GameObject> review, review2;
  engine::Ref<engine::GameObject> learningPlanDone, loadingPn;
  std::shared_ptr<engine::Sprite> boySprite, girlSprite;
  engine::Ref<engine::Image> babyImage;
  engine::Ref<engine::Button> babyCategoryButton;
  engine::Ref<engine::Button> nextReview, prevReview;
  engine::Ref<engine::Button> startLearning;
  bool DebugModeFirstStart = false;

  // --- run-time state ------------------------------------------------------------------------------
  int _catSelectIndex = 0;
  bool _reviewClicked = false;

  void ChooseCategory(engine::GameObject* checkBox);
  void SetGender(bool boy);
  // The second review after 3 s (unless the reviews were swapped by hand) and the ready plan after 5 s.
  void StartPlanPreparation();
  void ActiveSecondReview();
  void ShowPlanReady();

  void Awake() override;
  void Start() override;
  void Update() override;

 private:
  void ReviewScrollButtons();
  void swapReviews();
};
