// The two guessing games: find the letter that was said, and name the picture in the bubble.
#include <algorithm>
#include <array>
#include <utility>
#include <vector>

#include "alphabet/PuzirDvig.h"
#include "alphabet/gamemanager.h"
#include "engine/object.h"
#include "engine/resources.h"
#include "engine/ui/image.h"

namespace {

// Letters to find in each letter mode 1..6; never more than the list holds.
constexpr std::array<int, 6> kQueueLength = {33, 33, 10, 21, 11, 10};
constexpr engine::Vec3 kPictureBubbleScale{1.4f, 1.4f, 1};

}  // namespace

// During its closing celebration the game's button is inactive; a letter tap ends the celebration.
void gamemanager::Start_UgadaiZvuk() {
  if (finishzvuk) return;
  stopPlayback();
  destroyBubbles();  // a picture guess gives way to the question
  StartRoutine(Start_UgadaiZvukIE(), "Start_UgadaiZvukIE");
}

void gamemanager::Start_UgadaiKartinku() {
  StopRoutine("Start_UgadaiKartinkuIE");
  StartRoutine(Start_UgadaiKartinkuIE(), "Start_UgadaiKartinkuIE");
}

void gamemanager::buildGuessQueue() {
  bc_ugadai = bc;
  guessQueue.clear();
  int length = zvukitype >= 1 && zvukitype <= 6 ? kQueueLength[static_cast<size_t>(zvukitype - 1)] : 0;
  length = std::min(length, buttonCount());
  for (int id = 0; id < length; ++id) guessQueue.push_back(id);
  for (int i = length - 1; i >= 1; --i)
    std::swap(guessQueue[static_cast<size_t>(i)],
              guessQueue[static_cast<size_t>(world().random().Range(0, i))]);
}

// The letter is said once the grid is complete, so that the child can answer at once.
engine::Routine gamemanager::Start_UgadaiZvukIE() {
  PlaySnd("gdebukva");
  co_await engine::WaitSeconds{1.6f};
  co_await gridComplete();
  if (bc_ugadai != bc || guessQueue.empty() || guessQueue.front() >= buttonCount()) buildGuessQueue();
  if (guessQueue.empty()) co_return;
  chey_i = guessQueue.front();
  guessKind_ = Guess::Sound;
  const std::string& letter = questions[static_cast<size_t>(chey_i)].Question;
  PlaySnd(zvuki == 2 ? letter + "0" : letter);
}

// A letter of the current page whose picture's word begins with it (a child hearing «сыр» taps С, not
// Ы), or of the whole list when the page has none; -1 when no letter has one.
int gamemanager::drawPictureTarget() {
  auto pictured = [this](int first, int last) {
    std::vector<int> ids;
    for (int id = first; id < last; ++id) {
      if (!pictureWordStartsWithLetter(questions[static_cast<size_t>(id)])) continue;
      if (std::string picture = pictureOf(id); !picture.empty() && world().resources().LoadSprite(picture))
        ids.push_back(id);
    }
    return ids;
  };
  int count = buttonCount();
  int first = std::clamp((bc - 1) * kPageSize, 0, count);
  std::vector<int> ids = pictured(first, std::min(first + kPageSize, count));
  if (ids.empty()) ids = pictured(0, count);
  if (ids.empty()) return -1;
  return ids[static_cast<size_t>(world().random().Range(0, static_cast<int>(ids.size())))];
}

std::string gamemanager::pictureOf(int id) const {
  const std::string& name = questions[static_cast<size_t>(id)].Image_Name;
  return name.empty() ? std::string() : "Sprites/" + name + "1";
}

// The bubble floats beside the grid, over none of the answers, and says the word of its own picture.
void gamemanager::showPictureBubble(int target) {
  destroyBubbles();
  if (!sharik || !Pn_game) return;
  const QuestionList& letter = questions[static_cast<size_t>(target)];
  auto& bubble = world().Instantiate(sharik, *Pn_game);
  bubble.rect.localPosition = {0, 0, 0};
  bubble.rect.rotation = gameObject().rect.rotation;
  bubble.rect.localScale = kPictureBubbleScale;
  if (auto* image = bubble.GetComponent<engine::Image>())
    image->sprite = world().resources().LoadSprite(pictureOf(target));
  if (auto* puzir = bubble.GetComponent<PuzirDvig>()) puzir->sname = letter.Image_Name;
  bubble.tag = "Finish";
}

// The target is drawn once the grid is complete: the build's end would otherwise drop it.
engine::Routine gamemanager::Start_UgadaiKartinkuIE() {
  PlaySnd(InterfaceLanguage::isRussian(language.code()) ? "why_photo_ru" : "why_photo_en");
  co_await engine::WaitSeconds{0.5f};
  co_await gridComplete();
  int target = drawPictureTarget();
  if (target < 0) co_return;
  chey_i = target;
  guessKind_ = Guess::Picture;
  showPictureBubble(target);
}

void gamemanager::colourFrame(size_t colour) {
  auto* frame = Last ? Last->child(1) : nullptr;
  auto* image = frame ? frame->GetComponent<engine::Image>() : nullptr;
  if (image && colour < colorar.size()) image->color = colorar[colour];
}

void gamemanager::stopJudging() {
  StopRoutine("rightGuess");
  StopRoutine("wrongGuess");
  finishzvuk = false;
}

// The tapped letter is right when it is the letter asked for, or the letter of the picture. Each answer
// is judged on its own, whatever is tapped next: a right answer closes the question and silences the
// telling-off of a wrong one before it; a wrong answer leaves the question open while the child is told
// so, so that a quick second try counts too.
void gamemanager::judgeGuess() {
  if (chey_i > 99) return;
  int target = chey_i;
  Guess kind = guessKind_;
  StopRoutine("wrongGuess");
  if (ID2 == target) {
    chey_i = 100;
    guessKind_ = Guess::None;
    if (kind == Guess::Sound && !guessQueue.empty() && guessQueue.front() == ID2)
      guessQueue.erase(guessQueue.begin());
    colourFrame(3);
    StartRoutine(rightGuess(kind == Guess::Sound), "rightGuess");
  } else {
    colourFrame(4);
    StartRoutine(wrongGuess(target, kind), "wrongGuess");
  }
}

engine::Routine gamemanager::rightGuess(bool round) {
  co_await engine::WaitSeconds{1.5f};
  if (!audioVins.empty() && audio_src)
    audio_src->PlayOneShot(audioVins[static_cast<size_t>(world().random().Range(0, int(audioVins.size())))]);
  co_await engine::WaitSeconds{1.2f};
  if (!round || !guessQueue.empty()) co_return;
  if (confettiParticles) confettiParticles->Play();
  PlaySnd("aplodis");
  finishzvuk = true;
  co_await engine::WaitSeconds{3};
  if (confettiParticles) confettiParticles->Play();
  startBuild();
  finishzvuk = false;
}

// Once told, the question is closed (unless another has been asked meanwhile).
engine::Routine gamemanager::wrongGuess(int target, Guess kind) {
  co_await engine::WaitSeconds{1.5f};
  PlaySnd("DM-CGS-02");
  co_await engine::WaitSeconds{0.5f};
  PlaySnd("плохо2");
  if (chey_i == target && guessKind_ == kind) {
    chey_i = 100;
    guessKind_ = Guess::None;
  }
}
