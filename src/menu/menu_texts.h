#pragma once
#include <string>

// The texts of the menu, exactly as the child and the parent read them.
namespace menuTexts {

// The letter at that index of the alphabet, or the empty text outside 0..32.
std::string letterAt(int index);

// "ПРОЙДЕНО 5 ИЗ 132"; empty while nothing is passed.
std::string progressLine(int passed, int launchers);
// Letters and levels passed: letters are the passed levels × 0.25 rounded down; the share of levels
// passed follows the count of levels, rounded to the nearest integer with halves going to the even
// neighbour (both in single precision).
std::string summary(int passed, int launchers);
int lettersPassed(int passed);
int percentPassed(int passed, int levels);

// The Russian plural form for n: one (1, 21, 101), few (2 to 4, 22 to 24) or many (0, 5 to 20, 11 to 14).
const char* plural(int n, const char* one, const char* few, const char* many);
// n followed by its form: countOf(5, "звезда", "звезды", "звёзд") is "5 звёзд".
std::string countOf(int n, const char* one, const char* few, const char* many);

// The frontier caption "ОБУЧЕНИЕ (Б)"; past Я, the whole alphabet is done.
std::string frontierCaption(int frontier);
// How many games (those still short of three stars) are left before the letter after the frontier
// opens; at Я, before the alphabet is done: "осталось пройти 2 игры, чтобы открыть букву "В"".
std::string gamesLeftLine(int gamesLeft, int frontier);
inline constexpr const char* kAllGamesPassed = "Все игры пройдены!";

// The clip of a phrase of content/phrases.json: "Music/Say/<key>", then "/<count>" for a phrase said per
// count and "/<letter>" for one said per letter: saySound("games_left", 2, 1) is "Music/Say/games_left/2/Б".
std::string saySound(const std::string& key);
std::string saySound(const std::string& key, int letterIndex);
std::string saySound(const std::string& key, int count, int letterIndex);

// The victory card: the game named, or for the find-the-word game an exam passed.
std::string victoryText(const std::string& gameName, bool wordsExam);
// What the ready plan did with the interests: how many words of them come first in the games.
std::string interestWordsLine(int words);
// "placed/earned", or empty while both are 0.
std::string stickerLabel(int placed, int earned);

}  // namespace menuTexts
