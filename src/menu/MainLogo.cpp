/*
 * Steps through the model's clips with one counter; a clip's name supplies the text, the colour
 * and the sound path.
 */
#include "menu/MainLogo.h"

#include "core/ruAlphabet.h"
#include "engine/world.h"
#include "menu/LetterSound.h"

void MainLogo::Start() {
  if (letterBackground) letterBackground->SetActive(false);
}

void MainLogo::Click() {
  int clips = CharactersModel ? static_cast<int>(CharactersModel->alphabet.size()) : 0;
  ++counter;
  // With 33 clips, taps 1 to 33 show clips 0 to 32; tap 34 falls through to the finale and resets
  // the counter. Without a model, the first tap is already the finale.
  if (counter <= clips) {
    const auto& clip = CharactersModel->alphabet[counter - 1];
    std::string letter = clip ? clip->name() : "";
    if (letterBackground) letterBackground->SetActive(true);
    if (textItemText) {
      textItemText->text = letter;
      if (changeColor) textItemText->color = changeColor(letter);
    }
    if (Source)
      Source->PlayOneShot(world().resources().LoadClip(letterSoundPath(ruAlphabet::firstLetter(letter))));
    return;
  }
  if (confetti) confetti->Play();
  if (Source) Source->PlayOneShot(winSound);
  counter = 0;
  if (letterBackground) letterBackground->SetActive(false);
}
