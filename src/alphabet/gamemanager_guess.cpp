// The two guessing games: find the letter that was said, and name the picture in the bubble.
#include <array>
#include <utility>

#include "alphabet/PuzirDvig.h"
#include "alphabet/gamemanager.h"
#include "engine/object.h"
#include "engine/resources.h"
#include "engine/ui/image.h"

namespace {

// Letters to find in each letter mode 1..6.
constexpr std::array<int, 6> kQueueLength = {33, 33, 10, 21, 11, 10};
constexpr int kPageSize = 12;
constexpr int kPicturePages = 5;
constexpr int kPicturesOnLastPage = 2;

}  // namespace

// A letter tap cuts the celebration off before it clears its flag; then the game is free again.
void gamemanager::Start_UgadaiZvuk() {
  if (finishzvuk && IsRoutineRunning("PlaySndPesnia")) return;
  finishzvuk = false;
  StopAllRoutines();
  StartRoutine(Start_UgadaiZvukIE(), "Start_UgadaiZvukIE");
}

void gamemanager::Start_UgadaiKartinku() { StartRoutine(Start_UgadaiKartinkuIE(), "Start_UgadaiKartinkuIE"); }

void gamemanager::buildGuessQueue() {
  bc_ugadai = bc;
  guessQueue.clear();
  int length = zvukitype >= 1 && zvukitype <= 6 ? kQueueLength[static_cast<size_t>(zvukitype - 1)] : 0;
  for (int id = 0; id < length; ++id) guessQueue.push_back(id);
  for (int i = length - 1; i >= 1; --i)
    std::swap(guessQueue[static_cast<size_t>(i)],
              guessQueue[static_cast<size_t>(world().random().Range(0, i))]);
}

engine::Routine gamemanager::Start_UgadaiZvukIE() {
  PlaySnd("gdebukva");
  co_await engine::WaitSeconds{1.6f};
  if (bc_ugadai != bc || guessQueue.empty()) buildGuessQueue();
  if (guessQueue.empty()) co_return;
  chey_i = guessQueue.front();
  if (chey_i >= static_cast<int>(questions.size())) co_return;
  const std::string& letter = questions[static_cast<size_t>(chey_i)].Question;
  PlaySnd(zvuki == 2 ? letter + "0" : letter);
}

engine::Routine gamemanager::Start_UgadaiKartinkuIE() {
  PlaySnd(lng.find("ru") != std::string::npos ? "why_photo_ru" : "why_photo_en");
  co_await engine::WaitSeconds{0.5f};
  if (bc >= 1 && bc <= kPicturePages) {
    int first = (bc - 1) * kPageSize;
    int count = bc == kPicturePages ? kPicturesOnLastPage : kPageSize;
    chey_i = first + world().random().Range(0, count);
  }
  if (!sharik || !Pn_game) co_return;
  auto& bubble = world().Instantiate(sharik, *Pn_game);
  bubble.rect.localPosition = {0, 0, 0};
  bubble.rect.rotation = gameObject().rect.rotation;
  bubble.rect.localScale = {1.4f, 1.4f, 1};
  auto known = [this](int id) { return id >= 0 && id < static_cast<int>(questions.size()); };
  auto* image = bubble.GetComponent<engine::Image>();
  if (image && known(chey_i))
    image->sprite =
        world().resources().LoadSprite("Sprites/" + questions[static_cast<size_t>(chey_i)].Image_Name + "1");
  if (auto* puzir = bubble.GetComponent<PuzirDvig>(); puzir && known(ID2))
    puzir->sname = questions[static_cast<size_t>(ID2)].Image_Name;
  bubble.tag = "Finish";
}

void gamemanager::colourFrame(size_t colour) {
  auto* frame = Last ? Last->child(1) : nullptr;
  auto* image = frame ? frame->GetComponent<engine::Image>() : nullptr;
  if (image && colour < colorar.size()) image->color = colorar[colour];
}

// The target is the letter asked for, or the picture's letter after guess-the-picture; only the letter
// asked for leaves the queue.
engine::Routine gamemanager::judgeGuess(int target) {
  if (ID2 == target)
    co_await rightGuess();
  else
    co_await wrongGuess();
}

engine::Routine gamemanager::rightGuess() {
  if (!guessQueue.empty() && guessQueue.front() == ID2) guessQueue.erase(guessQueue.begin());
  colourFrame(3);
  co_await engine::WaitSeconds{1.5f};
  if (!audioVins.empty() && audio_src)
    audio_src->PlayOneShot(audioVins[static_cast<size_t>(world().random().Range(0, int(audioVins.size())))]);
  co_await engine::WaitSeconds{1.2f};
  if (guessQueue.empty()) {
    if (confettiParticles) confettiParticles->Play();
    PlaySnd("aplodis");
    finishzvuk = true;
  }
  co_await engine::WaitSeconds{3};
  if (guessQueue.empty()) {
    if (confettiParticles) confettiParticles->Play();
    startBuild();
    finishzvuk = false;
  }
}

engine::Routine gamemanager::wrongGuess() {
  co_await engine::WaitSeconds{1.5f};
  PlaySnd("DM-CGS-02");
  colourFrame(4);
  co_await engine::WaitSeconds{0.5f};
  PlaySnd("плохо2");
}
