#pragma once
#include <string>

// The onboarding's counter: what the game holds, counted up to the number of words with pictures
// ("В азбуке 33 буквы\nи 160 слов с картинками"); the count is rounded to a whole word.
std::string contentCountText(float words);
