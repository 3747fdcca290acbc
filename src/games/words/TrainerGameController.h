#pragma once
#include <memory>
#include <string>
#include <vector>

#include "engine/audio.h"
#include "engine/component.h"
#include "engine/keys.h"
#include "engine/math.h"
#include "engine/object.h"
#include "engine/ref.h"
#include "engine/routine.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "engine/world.h"
#include "games/words/TrainerGameView.h"
#include "menu/CharactersModel.h"

// The typing trainer: a Russian keyboard on which the child types freely. Each letter is spoken, clicks,
// and joins the typed text and, as a coloured tile that speaks again when tapped, the row of typed letters.
// The keys of a physical keyboard type the letter at their place while the trainer is shown.
class TrainerGameController : public engine::Component {
 public:
  static constexpr engine::Color kVowelColor{1, 0, 0, 1};
  static constexpr engine::Color kConsonantColor{0, 0, 1, 1};
  // The nearest green to (0.55, 0.98, 0.15) that a flashing letter stays readable in on its white key:
  // that one stood out by 1.3:1 only.
  static constexpr engine::Color kFlashColor{0.34f, 0.63f, 0.03f, 1};
  static constexpr float kFlashSeconds = 0.5f;

  engine::Ref<engine::Button> OpenGame;
  engine::Ref<engine::Button> CloseGame;
  engine::Ref<TrainerGameView> View;
  std::shared_ptr<const ::CharactersModel> CharactersModel;
  engine::Ref<engine::AudioSource> Source;
  std::shared_ptr<engine::AudioClip> backspaceSound;
  engine::Ref<engine::GameObject> TrainerHud;
  engine::Template TrainerTextItem;  // a typed letter's tile: a label and a button

  // Red for the ten capital vowels, blue for anything else.
  static engine::Color ChangeColor(const std::string& Character);

  void Start() override;
  // A key of a physical keyboard.
  void PressKey(engine::Key key);
  void Close();

 private:
  void Subscribe();
  void InputText(const std::string& character);
  void Backspace(bool sound);
  void Clear();
  std::shared_ptr<engine::AudioClip> clipFor(const std::string& character) const;
  void flashKey(const std::string& letter);
  static void flash(engine::Component& owner, engine::Ref<engine::Text> label, engine::Color rest);
  static engine::Routine LetterClickEffect(engine::Ref<engine::Text> label, float delay, engine::Color rest);
  void showRowEnd();

  std::vector<engine::Ref<engine::GameObject>> lettersObjects;
};

// On the trainer's overlay: while it is shown, the keys of a physical keyboard go to the trainer.
class TrainerKeys : public engine::Component, public engine::IKeyDownHandler {
 public:
  engine::Ref<TrainerGameController> trainer;
  void OnKeyDown(engine::Key key) override {
    if (trainer) trainer->PressKey(key);
  }
};
