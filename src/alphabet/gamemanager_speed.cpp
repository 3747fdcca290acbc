// Loop and playback speed of the letter sound, and the song panel of the selected letter.
#include "alphabet/gamemanager.h"
#include "engine/animator.h"
#include "engine/object.h"
#include "engine/resources.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

namespace {

// The pitch of the letter sound, and the animation speeds of the caption and of the letter's button.
struct Speed {
  float pitch, caption, letter;
};
constexpr Speed kSlow{0.6f, 0.6f, 0.6f}, kNormal{1, 2, 1.2f}, kFast{1.5f, 6, 2};
constexpr engine::Vec3 kLoopOff{1, 1, 1}, kLoopOn{1.3f, 1.3f, 1.3f};

const Speed& speedOf(float pitch) {
  return pitch < kNormal.pitch ? kSlow : pitch > kNormal.pitch ? kFast : kNormal;
}

void scale(engine::GameObject* button, engine::Vec3 s) {
  if (button) button->rect.localScale = s;
}

void animationSpeed(engine::GameObject* object, float speed) {
  if (auto* anim = object ? object->GetComponent<engine::Animator>() : nullptr) anim->speed = speed;
}

}  // namespace

void gamemanager::setLooping(bool on) {
  if (audio_src) audio_src->setLoop(on);
  scale(Bt4.get(), on ? kLoopOn : kLoopOff);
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

// The letter's button and the caption move at the pace of the sound.
void gamemanager::showSpeed() {
  if (!Last) return;
  const Speed& speed = speedOf(gspeed);
  animationSpeed(NamePesnia.get(), speed.caption);
  animationSpeed(Last.get(), speed.letter);
}

// The speed chosen holds for every letter played after it, until the turtle or the rabbit is pressed
// again; a sound that plays goes on from where it was, at the new pitch.
void gamemanager::setSpeed(float speed) {
  gspeed = speed;
  if (audio_src) {
    audio_src->Pause();
    audio_src->setPitch(speed);
    audio_src->UnPause();
  }
  showSpeed();
}

void gamemanager::SndNormal() { setSpeed(kNormal.pitch); }

void gamemanager::SndBad() { setSpeed(gspeed < kNormal.pitch ? kNormal.pitch : kSlow.pitch); }

void gamemanager::SndFast() { setSpeed(gspeed == kFast.pitch ? kNormal.pitch : kFast.pitch); }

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
