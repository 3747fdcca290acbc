#pragma once
#include <string>

// The texts of the menu, exactly as the child and the parent read them.
namespace menuTexts {

// The letter at that index of the alphabet, or the empty text outside 0..32.
std::string letterAt(int index);

// "ПРОЙДЕНО 5 ИЗ 132"; empty while nothing is passed.
std::string progressLine(int passed, int launchers);
// Letters and levels passed: letters are the passed levels × 0.25 rounded down, the percentage is rounded
// to the nearest integer with halves going to the even neighbour (both in single precision).
std::string summary(int passed, int launchers);
int lettersPassed(int passed);
int percentPassed(int passed, int levels);

// The frontier caption "ОБУЧЕНИЕ (Б)"; past Я, the whole alphabet is done.
std::string frontierCaption(int frontier);
// How many games are left before the letter after the frontier opens; at Я, before the alphabet is done.
std::string gamesLeftLine(int gamesLeft, int frontier);
inline constexpr const char* kAllGamesPassed = "Все игры пройдены!";

std::string victoryText(const std::string& gameName);
// "placed/earned", or empty while both are 0.
std::string stickerLabel(int placed, int earned);

}  // namespace menuTexts
