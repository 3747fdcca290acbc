#include "games/letters/Letter.h"

#include "core/ruAlphabet.h"
#include "engine/audio.h"
#include "engine/world.h"
#include "games/letters/ItemLetterBoard.h"
#include "games/letters/readable_color.h"

namespace {
constexpr float kFlashSeconds = 0.25f;
}  // namespace

void Letter::ShowLetter(char16_t letter) {
  LetterChar = letter;
  letterText->text = ruAlphabet::toUtf8(letter);
}

void Letter::SetSelected(bool selected, engine::Color color) {
  backgroundImage->color = selected ? color : engine::Color::white();
  letterText->color = selected ? readableOn(color, engine::Color::white()) : engine::Color::black();
  _selected = selected;
  if (selected) _markColor = color;
}

void Letter::OnPointerClick(engine::PointerEvent&) {
  if (!ItemLetterBoard::Instance) return;
  auto& board = *ItemLetterBoard::Instance;
  if (CorrectLetter && !_selected) {
    SetSelected(true, selectColor);
    world().audio().playFree(correctSfx);
    board.CorrectWord(*this);
    return;
  }
  world().audio().playFree(wrongSfx);
  board.WrongLetter(*this);
  // The flash comes after the board has unmarked the attempt, so that a found tile tapped again flashes too.
  StopRoutine("WrongColor");
  StartRoutine(WrongColor(), "WrongColor");
}

engine::Routine Letter::WrongColor() {
  backgroundImage->color = wrongColor;
  co_await engine::WaitSeconds{kFlashSeconds};
  // A found tile of a completed round stays found; white would hide its white letter.
  backgroundImage->color = _selected ? _markColor : engine::Color::white();
}
