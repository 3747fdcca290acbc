/*
 * Turns the onboarding's running count into its caption; negative and non-finite values show as 0
 * words.
 */
#include "menu/words_count.h"

#include <algorithm>
#include <cmath>

#include "menu/menu_texts.h"

std::string contentCountText(float words) {
  int n = std::isfinite(words) ? static_cast<int>(std::lround(std::max(0.0f, words))) : 0;
  return "В азбуке 33 буквы\nи " + menuTexts::countOf(n, "слово с картинкой", "слова с картинками", "слов с картинками");
}
