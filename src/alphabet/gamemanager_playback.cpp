// A tapped letter, the letter playback routine that every letter start runs, and the stops of what plays.
#include "alphabet/ButMusic.h"
#include "alphabet/gamemanager.h"
#include "core/ruAlphabet.h"
#include "engine/animator.h"
#include "engine/object.h"
#include "engine/resources.h"
#include "engine/ui/image.h"

namespace {

void setSounding(engine::GameObject* button, bool on) {
  if (!button) return;
  if (auto* anim = button->GetComponent<engine::Animator>()) anim->SetBool("an", on);
}

}  // namespace

void gamemanager::letterTapped(ButMusic& button, int typepesnia) {
  if (button.ID < 0 || button.ID >= static_cast<int>(questions.size())) return;
  destroyBubbles();
  TypePesnia = typepesnia;
  QuestionList& letter = questions[static_cast<size_t>(button.ID)];
  // A letter without a picture, and the answer to a guess, speak instead.
  bool showsPicture = !ruAlphabet::beginsNoWord(letter.Question) && button.showsPicture();
  if (letter.Down && showsPicture && pendingGuess() == Guess::None) {
    sendBubble(button, letter.Question);
    letter.Down = false;
    return;
  }
  PlaySnd2("DM-CGS-01");
  setSounding(Last.get(), false);
  Last = &button.gameObject();
  if (!ruAlphabet::beginsNoWord(letter.Question)) button.cyclePicture(letter.Question);
  auto* frame = button.gameObject().child(1);
  if (auto* image = frame ? frame->GetComponent<engine::Image>() : nullptr; image && !colorar.empty())
    image->color = colorar[0];
  if (button.anim) button.anim->SetBool("an", true);
  letter.Views = button.Views++;
  if (ID2 >= 0 && ID2 < static_cast<int>(questions.size())) questions[static_cast<size_t>(ID2)].Down = false;
  ID2 = button.ID;
  letter.Down = true;
  bsound = true;
  StartPesnia();
}

// The bubble starts on the button and glides to its parent beside the grid.
void gamemanager::sendBubble(ButMusic& button, const std::string& letter) {
  std::string picture = letter + std::to_string(button.kart);
  engine::Vec2 start = button.gameObject().rect.localPosition.xy();
  if (Pn_game) start = Pn_game->worldRect().toLocal(button.gameObject().worldCenter());
  spaun(start, world().resources().LoadSprite("Sprites/" + picture), picture);
}

// A new letter cuts the running one off; the judging of an answer and a celebration go on.
void gamemanager::StartPesnia() {
  StopRoutine("PlaySndPesnia");
  StartRoutine(PlaySndPesnia(), "PlaySndPesnia");
}

// The letter's button stops pulsing with it.
void gamemanager::stopLetterPlayback() {
  StopRoutine("PlaySndPesnia");
  setSounding(Last.get(), false);
}

// Everything that plays on this screen, but neither the grid build nor the sleep timer.
void gamemanager::stopPlayback() {
  stopLetterPlayback();
  stopJudging();
  StopRoutine("PlaySndPesnia2");
  StopRoutine("Start_UgadaiZvukIE");
  StopRoutine("Start_UgadaiKartinkuIE");
}

void gamemanager::Stopik() { stopLetterPlayback(); }

engine::Routine gamemanager::PlaySndPesnia() {
  bool letterKnown = ID2 >= 0 && ID2 < static_cast<int>(questions.size());
  if (!buildcat && letterKnown && audio_src) {
    audio_src->setPitch(gspeed);
    showSpeed();
    const std::string& letter = questions[static_cast<size_t>(ID2)].Question;
    if (zvuki == 1) audio_src->clip = world().resources().LoadClip("Music/" + letter);
    if (zvuki == 2) audio_src->clip = world().resources().LoadClip("Music/" + letter + "0");
    audio_src->Play();
    // Only the child's taps answer: the letters of a sequence are no answer.
    if (TypePesnia != 2 && !bfirststart) judgeGuess();
    bfirststart = false;
    co_await engine::WaitSeconds{1};
    setSounding(Last.get(), true);
    engine::WaitUntil soundEnds{[this] { return !audio_src || !audio_src->isPlaying(); }};
    co_await soundEnds;
    if (audio_src) audio_src->setPitch(1);
    setSounding(Last.get(), false);
  }
  if (TypePesnia == 2 && audio_src && !audio_src->isPlaying() && bsound) co_await sequenceStep();
}
