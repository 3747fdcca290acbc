#include "alphabet/ButMusic.h"

#include "alphabet/gamemanager.h"
#include "core/ruAlphabet.h"
#include "engine/object.h"
#include "engine/resources.h"
#include "engine/ui/image.h"
#include "engine/world.h"

namespace {

engine::Image* imageOf(engine::GameObject& button, int child) {
  auto* c = button.child(child);
  return c ? c->GetComponent<engine::Image>() : nullptr;
}

}  // namespace

void ButMusic::Start() {
  if (auto* manager = world().Find("GameManager")) GM = manager->GetComponent<gamemanager>();
}

void ButMusic::PlaySndButton(int typepesnia) {
  if (!GM) Start();
  if (!GM || ID < 0 || ID >= static_cast<int>(GM->questions.size())) return;
  for (auto* bubble : world().FindGameObjectsWithTag("Finish")) world().Destroy(*bubble);
  GM->TypePesnia = typepesnia;
  QuestionList& letter = GM->questions[static_cast<size_t>(ID)];
  // A second tap sends the picture out; a letter without one, and the answer to a guess, speak instead.
  bool showsPicture = !ruAlphabet::beginsNoWord(letter.Question) && (kart == 1 || kart == 2);
  if (letter.Down && showsPicture && GM->pendingGuess() == gamemanager::Guess::None) {
    sendBubble(letter.Question);
    letter.Down = false;
    return;
  }
  GM->PlaySnd2("DM-CGS-01");
  if (GM->Last)
    if (auto* lastAnim = GM->Last->GetComponent<engine::Animator>()) lastAnim->SetBool("an", false);
  GM->Last = &gameObject();
  if (!ruAlphabet::beginsNoWord(letter.Question)) cyclePicture(letter.Question);
  if (auto* frame = imageOf(gameObject(), 1); frame && !GM->colorar.empty()) frame->color = GM->colorar[0];
  if (anim) anim->SetBool("an", true);
  letter.Views = Views++;
  if (GM->ID2 >= 0 && GM->ID2 < static_cast<int>(GM->questions.size()))
    GM->questions[static_cast<size_t>(GM->ID2)].Down = false;
  GM->ID2 = ID;
  letter.Down = true;
  GM->bsound = true;
  GM->StartPesnia();
}

void ButMusic::PlayWhenBuilt(int typepesnia) {
  if (!GM) Start();
  if (GM) GM->playWhenBuilt(gameObject(), typepesnia);
}

// The bubble starts on the button and glides to its parent beside the grid.
void ButMusic::sendBubble(const std::string& letter) {
  std::string picture = letter + std::to_string(kart);
  engine::Vec2 start = gameObject().rect.localPosition.xy();
  if (GM->Pn_game) start = GM->Pn_game->worldRect().toLocal(gameObject().worldCenter());
  GM->spaun(start, world().resources().LoadSprite("Sprites/" + picture), picture);
}

void ButMusic::cyclePicture(const std::string& letter) {
  auto* picture = imageOf(gameObject(), 0);
  auto* text = gameObject().child(2);
  if (kart == 2) {
    if (picture) picture->sprite = nullptr;
    if (text) text->SetActive(true);
    kart = 0;
    return;
  }
  if (picture)
    picture->sprite = world().resources().LoadSprite("Sprites/" + letter + std::to_string(kart + 1) + "b");
  if (text) text->SetActive(false);
  ++kart;
}
