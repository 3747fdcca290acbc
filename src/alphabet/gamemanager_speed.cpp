// Loop and playback speed of the letter sound, and the song panel of the selected letter.
#include "alphabet/gamemanager.h"
#include "engine/animator.h"
#include "engine/object.h"
#include "engine/resources.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

namespace {

// gspeed is only ever assigned from these constants, so the exact == against kFast in SndFast
// holds.
constexpr float kSlow = 0.6f, kNormal = 1, kFast = 1.5f;
constexpr engine::Vec3 kRest{1, 1, 1}, kLooping{1.3f, 1.3f, 1.3f};

void scale(engine::GameObject* button, engine::Vec3 s) {
  if (button) button->rect.localScale = s;
}

void animationSpeed(engine::GameObject* object, float speed) {
  if (auto* anim = object ? object->GetComponent<engine::Animator>() : nullptr) anim->speed = speed;
}

}  // namespace

// Normal speed; the slow and fast buttons follow (refreshControls).
void gamemanager::resetSpeed() { gspeed = kNormal; }

// Sets the source's loop flag and its two signs together: Bt4 grows to 1.3 and the label takes
// colour 4, or both go back to rest and colour 0. A colorar too short for the index leaves the
// label's colour alone.
void gamemanager::setLooping(bool on) {
  if (audio_src) audio_src->setLoop(on);
  scale(Bt4.get(), on ? kLooping : kRest);
  auto* label = Text_TImer1 ? Text_TImer1->GetComponent<engine::Text>() : nullptr;
  size_t colour = on ? 4 : 0;
  if (label && colour < colorar.size()) label->color = colorar[colour];
}

// The new state is the opposite of the source's own loop flag, so no second flag has to be kept in
// step. Only switching on makes a click.
void gamemanager::SndLoop() {
  if (!audio_src) return;
  bool on = !audio_src->loop();
  if (on) PlaySnd("button2");
  setLooping(on);
}

// The sound goes on from where it was, at the new pitch.
void gamemanager::setSpeed(float speed, float captionSpeed, float letterSpeed) {
  gspeed = speed;
  if (audio_src) {
    audio_src->Pause();
    audio_src->setPitch(speed);
    audio_src->UnPause();
  }
  // Until a letter button has been chosen the pitch changes but both animations keep their speed.
  if (!Last) return;
  animationSpeed(NamePesnia.get(), captionSpeed);
  animationSpeed(Last.get(), letterSpeed);
}

void gamemanager::SndNormal() { setSpeed(kNormal, 2, 1.2f); }

void gamemanager::SndBad() {
  if (!audio_src || !audio_src->isPlaying()) return;
  // A second tap while slow (0.6 < 1) goes back to normal; from fast, 1.5, one tap goes straight
  // to slow.
  if (gspeed < kNormal) return SndNormal();
  setSpeed(kSlow, kSlow, kSlow);
}

void gamemanager::SndFast() {
  if (!audio_src || !audio_src->isPlaying()) return;
  if (gspeed == kFast) return SndNormal();
  setSpeed(kFast, 6, 2);
}

void gamemanager::ShowPesnia() {
  // ID2 indexes questions, a list that LoadJson replaces, so it is checked before each use.
  if (ID2 < 0 || ID2 >= static_cast<int>(questions.size())) return;
  const QuestionList& letter = questions[static_cast<size_t>(ID2)];
  if (auto* image = Img_Pesni ? Img_Pesni->GetComponent<engine::Image>() : nullptr)
    image->sprite = world().resources().LoadSprite("Sprites/" + letter.Image_Name);
  mydata = letter.Text_Name.empty() ? std::nullopt : world().resources().LoadText(letter.Text_Name);
  if (auto* text = Text_Pesni ? Text_Pesni->GetComponent<engine::Text>() : nullptr; text && mydata)
    text->text = *mydata;
  if (Pn_Pesni) Pn_Pesni->SetActive(true);
}

void gamemanager::ClosePesnia() {
  if (Pn_Pesni) Pn_Pesni->SetActive(false);
}

void gamemanager::ClickPlivi() { PlaySnd("button2"); }
