#pragma once
#include <functional>
#include <memory>
#include <string>

#include "engine/audio.h"
#include "engine/component.h"
#include "engine/math.h"
#include "engine/object.h"
#include "engine/particles.h"
#include "engine/ref.h"
#include "engine/ui/text.h"
#include "menu/CharactersModel.h"

// The catalogue's logo: each tap shows and speaks the next letter of the alphabet, coloured as the typing
// trainer colours it; the tap after the last letter throws confetti and starts again.
class MainLogo : public engine::Component {
 public:
  engine::Ref<engine::GameObject> letterBackground;
  engine::Ref<engine::Text> textItemText;
  std::shared_ptr<const ::CharactersModel> CharactersModel;
  engine::Ref<engine::AudioSource> Source;
  std::shared_ptr<engine::AudioClip> winSound;
  engine::Ref<engine::ParticleSystem> confetti;
  std::function<engine::Color(const std::string& letter)> changeColor;  // the trainer's letter colours
  int counter = 0;

  void Start() override;
  void Click();
};
