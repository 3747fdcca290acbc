/*
 * Turns touches on a tile into selections and paints the tile to match. A press, or a finger
 * sliding on while the board allows dragging, ends in TrySelect, which lets the board decide
 * before handing the tile over. The letter's normal colour is kept so that deselecting can bring
 * it back.
 */
#include "games/letters/LetterTile.h"

#include "core/ruAlphabet.h"
#include "games/letters/LetterBoard.h"
#include "games/letters/readable_color.h"

void LetterTile::ShowLetter(char16_t letter, engine::Color color) {
  Letter = letter;
  letterText->text = ruAlphabet::toUtf8(letter);
  SetLetterColor(color);
}

void LetterTile::SetLetterColor(engine::Color color) {
  letterNormalColor = color;
  letterText->color = color;
}

void LetterTile::SetSelected(bool selected, engine::Color selectColor) {
  Selected = selected;
  backgroundImage->sprite = selected ? selectedSprite : normalSprite;
  backgroundImage->color = selected ? selectColor : backgroundNormalColor;
  letterText->color = selected ? readableOn(selectColor, letterSelectedColor) : letterNormalColor;
  // Comes last, so the tile already has its selected looks when the board hears of the wrong path.
  if (selected && !CorrectLetter) LetterBoard::Instance->WrongPath(*this);
}

void LetterTile::OnPointerDown(engine::PointerEvent&) { TrySelect(); }

void LetterTile::OnPointerEnter(engine::PointerEvent&) {
  if (LetterBoard::Instance->CanDrag()) TrySelect();
}

void LetterTile::TrySelect() {
  auto& board = *LetterBoard::Instance;
  if (board.GameEnd || Selected) return;
  if (board.CheckCanSelectTile(board.tileIndex(*this))) board.AddSelectedLetter(*this);
}
