#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "core/LevelsSettings.h"
#include "engine/animator.h"
#include "engine/audio.h"
#include "engine/component.h"
#include "engine/math.h"
#include "engine/object.h"
#include "engine/ref.h"
#include "engine/routine.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/scratch_card.h"
#include "engine/ui/text.h"
#include "engine/world.h"
#include "games/words/ScratchButtonView.h"
#include "games/words/SlideShowLetter.h"
#include "menu/GridAutoScroll.h"

// The letter slide show: a row of the alphabet's letters under a big slide with the chosen letter as
// capital and small letter, a picture of one of its words and the word with the letter coloured. A tap on
// the picture speaks the letter and the word and moves on to the next word; the arrows step through the
// letters; the voicing button plays the word's extra clip. In scratch mode a cover lies over the slide: the
// child scratches it away to find the letter, and the word comes with its sounds.
class SlideShowManager : public engine::Component {
 public:
  engine::Ref<engine::Animator> lvlImageAnimator;  // the slide picture's animation, trigger "Play"
  engine::Color vowelsColor{0.93f, 0.2f, 0.3f, 1};
  engine::Color consonantsColor{0.2f, 0.45f, 0.95f, 1};
  engine::Ref<GridAutoScroll> scroll;
  engine::Ref<engine::Button> wordImageButton;
  engine::Ref<engine::Button> _voicingButton;
  std::vector<Level> levels;
  engine::Ref<engine::Image> lvlImage;
  engine::Ref<engine::Text> bigLetter, smallLetter;
  engine::Ref<engine::Text> lvlWord;
  engine::Template slideShowLetterPrefab;  // carries a SlideShowLetter
  engine::Ref<engine::GameObject> letterContent;
  engine::Ref<engine::Button> left, right;
  engine::Ref<engine::AudioSource> audioSource;
  engine::Ref<engine::ScratchCard> _scratchCardManager;  // the cover of scratch mode
  engine::Ref<engine::GameObject> bloom;                 // the cover's object
  engine::Ref<ScratchButtonView> _scratchButtonView;
  std::shared_ptr<engine::Sprite> _scratchOn, _scratchOff;

  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void ShowSlideShow();
  void ClearSlideShow();

  int letterCount() const { return static_cast<int>(slideShowLetters.size()); }
  bool scratching() const { return _isScratching; }

 private:
  void SpawnLetters();
  void ActiveSlide(int index);
  void SetWordName(int wordIndex);
  void Voicing();
  void nextWord();
  void stepLetter(int by);
  void scrollToActive();
  void StartScratching();
  void Reveal();
  void setScratchMode(bool on);
  std::shared_ptr<engine::AudioClip> letterClip() const;
  engine::Routine PlaySounds();

  const Level* _currentLvl = nullptr;
  std::vector<engine::Ref<SlideShowLetter>> slideShowLetters;
  int _activeLvl = 0;
  int _currentWordIndex = 0;
  bool _isScratching = false;
};
