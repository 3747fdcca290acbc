/*
 * Lets the child type text on a screen or hardware keyboard. Both ways end in InputText, which
 * appends the character to the text line and adds a tile to the row; Backspace takes the last one
 * from both. lettersObjects holds the tiles in typing order, one per character, and that match is
 * what lets Backspace and Clear keep text and row in step. Start empties both and connects the
 * buttons.
 */
#include "games/words/TrainerGameController.h"

#include "core/ruAlphabet.h"
#include "engine/ui/image.h"
#include "engine/ui/layout.h"
#include "engine/utf8.h"
#include "games/words/letter_case.h"
#include "games/words/russian_keyboard.h"

namespace {
constexpr engine::Color kHiddenSpace{1, 1, 1, 0};

engine::Text* labelOf(const engine::GameObject& object) {
  return object.GetComponentInChildren<engine::Text>(true);
}
}  // namespace

// Whatever isVowel turns down gets the consonant colour, signs included.
engine::Color TrainerGameController::ChangeColor(const std::string& Character) {
  return ruAlphabet::isVowel(Character) ? kVowelColor : kConsonantColor;
}

void TrainerGameController::Start() {
  if (View && View->InputText) View->InputText->text.clear();
  // Tiles already in the scene are not in lettersObjects, so Backspace could not reach them.
  if (View && View->lettersGroup)
    for (auto& child : View->lettersGroup->children()) world().Destroy(*child);
  Subscribe();
}

// Meant to run once, from Start. The letter keys drop their old listeners first, but the other
// buttons do not, so a second call would make one tap on Backspace delete two characters.
void TrainerGameController::Subscribe() {
  if (!View) return;
  for (auto& key : View->Buttons) {
    if (!key) continue;
    engine::Ref<engine::Text> label = labelOf(key->gameObject());
    if (label) label->color = ChangeColor(label->text);
    key->onClick.RemoveAllListeners();
    if (auto* face = key->gameObject().GetComponent<engine::Image>()) face->color = engine::Color::white();
    // The text is read at the tap, so a key types what its label shows at that moment.
    key->onClick.AddListener([this, label] {
      if (label) InputText(label->text);
    });
  }
  if (View->Backspace) View->Backspace->onClick.AddListener([this] { Backspace(true); });
  if (View->Space) View->Space->onClick.AddListener([this] { InputText(" "); });
  if (OpenGame)
    OpenGame->onClick.AddListener([this] {
      if (TrainerHud) TrainerHud->SetActive(true);
    });
  if (CloseGame) CloseGame->onClick.AddListener([this] { Close(); });
}

void TrainerGameController::PressKey(engine::Key key) {
  // Hardware keys count only while the trainer is open; otherwise they would type into a hidden
  // row.
  if (!TrainerHud || !TrainerHud->activeInHierarchy()) return;
  if (key == engine::Key::Space) {
    InputText(" ");
  } else if (key == engine::Key::Backspace) {
    Backspace(true);
  } else if (std::string letter = russianKeyboard::letterAt(key); !letter.empty()) {
    flashKey(letter);
    InputText(letter);
  }
}

void TrainerGameController::InputText(const std::string& character) {
  // Tested before anything changes, so a character is never added to the text without its tile.
  if (!View || !View->InputText || !View->lettersGroup || !TrainerTextItem) return;
  View->InputText->text += character;
  auto& tile = world().Instantiate(TrainerTextItem, *View->lettersGroup);
  lettersObjects.emplace_back(&tile);
  engine::Ref<engine::Text> label = labelOf(tile);
  bool space = character == " ";
  // The tile's listener keeps this colour, so a flash on a space fades back to invisible.
  engine::Color rest = space ? kHiddenSpace : ChangeColor(character);
  if (label) {
    label->text = space ? "1" : character;  // the invisible "1" keeps a character's room
    label->color = rest;
  }
  if (auto* face = tile.GetComponent<engine::Image>(); face && space) face->color = engine::Color::clear();
  auto clip = clipFor(character);
  if (engine::Ref<engine::Button> button = tile.GetComponent<engine::Button>())
    button->onClick.AddListener([this, clip, button, label, rest] {
      if (Source && clip) Source->PlayOneShot(clip);
      if (button) flash(*button, label, rest);
    });
  if (Source) {
    if (clip) Source->PlayOneShot(clip);
    if (CharactersModel) Source->PlayOneShot(CharactersModel->audioCLick);
  }
  showRowEnd();
}

std::shared_ptr<engine::AudioClip> TrainerGameController::clipFor(const std::string& character) const {
  if (!CharactersModel) return nullptr;
  // Only the clip's name is turned into capitals: a clip named "а" is found for "А", while a
  // lower-case character finds nothing.
  for (auto& clip : CharactersModel->alphabet)
    if (clip && letterCase::upper(clip->name()) == character) return clip;
  return nullptr;
}

void TrainerGameController::flashKey(const std::string& letter) {
  if (!View) return;
  for (auto& key : View->Buttons)
    if (engine::Ref<engine::Text> label = key ? labelOf(key->gameObject()) : nullptr;
        label && label->text == letter)
      flash(*key, label, ChangeColor(letter));
}

// The flash belongs to the key or tile, so that a second tap starts it over.
void TrainerGameController::flash(engine::Component& owner, engine::Ref<engine::Text> label,
                                  engine::Color rest) {
  // Without the stop, the first flash would end in the middle of the second and turn the colour
  // back early. Running on the owner keeps the shared routine name from stopping the flashes of
  // other keys.
  owner.StopRoutine("LetterClickEffect");
  owner.StartRoutine(LetterClickEffect(std::move(label), kFlashSeconds, rest), "LetterClickEffect");
}

// Green for a moment, then back to the colour it rests in.
engine::Routine TrainerGameController::LetterClickEffect(engine::Ref<engine::Text> label, float delay,
                                                         engine::Color rest) {
  if (!label) co_return;
  label->color = kFlashColor;
  co_await engine::WaitSeconds{delay};
  // Checked again because Backspace may have destroyed the tile during the wait.
  if (label) label->color = rest;
}

void TrainerGameController::Backspace(bool sound) {
  if (lettersObjects.empty()) return;
  // Removes a whole character, not a byte: "АБ" is four bytes in UTF-8 and becomes the two bytes
  // of "А".
  if (View && View->InputText) utf8::dropLast(View->InputText->text);
  if (auto& last = lettersObjects.back()) world().Destroy(*last);
  lettersObjects.pop_back();
  if (sound && Source) Source->PlayOneShot(backspaceSound);
  showRowEnd();
}

// Goes through Backspace so that text and tiles shrink together; each call removes one entry, so
// the loop ends.
void TrainerGameController::Clear() {
  while (!lettersObjects.empty()) Backspace(false);
}

void TrainerGameController::Close() {
  Clear();
  if (TrainerHud) TrainerHud->SetActive(false);
}

void TrainerGameController::showRowEnd() {
  if (!View || !View->lettersGroup) return;
  // The row is arranged first, so that the scroll to its end counts the tile just added or
  // removed.
  if (auto* row = View->lettersGroup->GetComponent<engine::RowLayout>()) row->arrange();
  if (View->lettersScroll) View->lettersScroll->setHorizontalNormalizedPosition(1);
}
