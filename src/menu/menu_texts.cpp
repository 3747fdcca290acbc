/*
 * Builds the menu's Russian texts and the resource paths of its spoken phrases from counts and
 * letter indices. The functions keep no state. Letters come from letterAt, which gives an empty
 * text outside the alphabet, and counted nouns get their ending from plural through countOf.
 */
#include "menu/menu_texts.h"

#include <cmath>
#include <cstdlib>

#include "core/ruAlphabet.h"

namespace menuTexts {

namespace {
constexpr int kLetters = ruAlphabet::kCount;
constexpr const char* kWholeAlphabetCaption = "АЗБУКА ПРОЙДЕНА!";
}  // namespace

std::string letterAt(int index) {
  return ruAlphabet::inRange(index) ? ruAlphabet::toUtf8(ruAlphabet::at(index)) : "";
}

std::string progressLine(int passed, int launchers) {
  if (passed == 0) return "";
  return "ПРОЙДЕНО " + std::to_string(passed) + " ИЗ " + std::to_string(launchers * kLetters);
}

// Four passed levels make one letter, whichever letters they belong to and however many launchers
// there are: 7 levels give 1.75, so 1.
int lettersPassed(int passed) { return static_cast<int>(std::floor(static_cast<float>(passed) * 0.25f)); }

int percentPassed(int passed, int levels) {
  // Without launchers there are no levels, and the division below would be by zero.
  if (levels <= 0) return 0;
  float share = static_cast<float>(passed * 100) / static_cast<float>(levels);
  // 5 of 132 is 3.79 and gives 4; 33 of 264 is exactly 12.5 and gives 12.
  return static_cast<int>(std::nearbyint(share));  // the default rounding mode sends halves to even
}

std::string summary(int passed, int launchers) {
  int levels = launchers * kLetters;
  // The share is one of levels, so it stands next to the count of levels.
  return "Прошли букв: " + std::to_string(lettersPassed(passed)) + " из " + std::to_string(kLetters) +
         " \nПрошли уровней: " + std::to_string(passed) + " из " + std::to_string(levels) + " (" +
         std::to_string(percentPassed(passed, levels)) + "%) ";
}

std::string frontierCaption(int frontier) {
  if (!ruAlphabet::inRange(frontier)) return kWholeAlphabetCaption;
  return "ОБУЧЕНИЕ (" + letterAt(frontier) + ")";
}

const char* plural(int n, const char* one, const char* few, const char* many) {
  int lastTwo = std::abs(n) % 100, last = lastTwo % 10;
  // Tested before the last digit, because 11 to 14 end in 1 to 4 and would take the wrong form:
  // 111 is many, while 121 is one.
  if (lastTwo >= 11 && lastTwo <= 14) return many;
  if (last == 1) return one;
  if (last >= 2 && last <= 4) return few;
  return many;
}

std::string countOf(int n, const char* one, const char* few, const char* many) {
  return std::to_string(n) + " " + plural(n, one, few, many);
}

std::string gamesLeftLine(int gamesLeft, int frontier) {
  std::string games = "осталось пройти " + countOf(gamesLeft, "игру", "игры", "игр");
  // With the frontier at Я (32) the next index, 33, is no letter, so the line speaks of finishing
  // the alphabet instead.
  if (!ruAlphabet::inRange(frontier + 1)) return games + ", чтобы закончить азбуку";
  return games + ", чтобы открыть букву \"" + letterAt(frontier + 1) + "\"";
}

std::string saySound(const std::string& key) { return "Music/Say/" + key; }

std::string saySound(const std::string& key, int letterIndex) {
  // The index must be in range: letterAt gives nothing outside it and the path would end in a bare
  // slash.
  return saySound(key) + "/" + letterAt(letterIndex);
}

std::string saySound(const std::string& key, int count, int letterIndex) {
  return saySound(key) + "/" + std::to_string(count) + "/" + letterAt(letterIndex);
}

// The magenta and the green of the highlighted words are the nearest to #FF00D8 and #06EE0C that stand
// out from the white card by 4.5:1 (those gave 3.4:1 and 1.6:1).
std::string victoryText(const std::string& gameName, bool wordsExam) {
  // The exam text is fixed and ignores gameName.
  if (wordsExam) return "Поздравляем\nВы УСПЕШНО\nСДАЛИ!\n<color='#D605B5'>ЭКЗАМЕН</color>";
  return "Поздравляем!!! \n Вы прошли игру \n<color='#0A870A'>" + gameName + "</color>";
}

std::string stickerLabel(int placed, int earned) {
  // Stickers earned but not yet placed still show, as "0/3".
  if (placed == 0 && earned == 0) return "";
  return std::to_string(placed) + "/" + std::to_string(earned);
}

std::string interestWordsLine(int words) {
  if (words <= 0) return "Слова в играх идут в обычном порядке.";
  return "Первыми в играх будут слова о том,\nчто любит малыш: " + countOf(words, "слово", "слова", "слов");
}

}  // namespace menuTexts
