#pragma once
#include <algorithm>
#include <array>
#include <string_view>

#include "core/PrefsKeys.h"

// The mini-games of the letter panel: the four of the learning path and the writing game beside it.
enum class PathGameId { Path, FindLetter, FindWord, Scratch, Trace };

struct PathGame {
  PathGameId id;
  const char* launcher;    // the launcher's object on the letter panel
  const char* panel;       // the game's panel object
  const char* title;       // shown on its button and on the victory panel
  const char* starPrefix;  // its stars at letter i: "<starPrefix>i"; the letters won: "<starPrefix>LastLvl"
  const char* letterKey;   // where the launcher hands the chosen letter to the game
  // Written 1 while the game is open, for the menu a scene load brings back, and cleared by that menu; or
  // null.
  const char* handOverKey;
  // That menu opens the game's panel again while the key is set; of two games so handed over, the one
  // whose panel lies on top (the later one in this table).
  bool reopenedOnReload;
  const char* task;        // its phrases: "task_<task>/<letter>" when it opens, "victory_<task>" on a win
  const char* reportName;  // its column in the parents' progress report (a game on the path)
  float victoryDelay;      // seconds from the winning star to the victory panel
  bool wordsExam;          // its win is congratulated as the words exam passed, not by its title
  // Counted on the learning path: its stars open the next letter. A game beside the path is opened and
  // marked like the others, but leaves the way on as it is.
  bool onPath;
};

// In the order of the ids; the letter panel shows the games so.
inline constexpr auto kPathGames = std::to_array<PathGame>({
    {.id = PathGameId::Path,
     .launcher = "PathLauncher",
     .panel = "pathGamePn",
     .title = "Дорожка",
     .starPrefix = "PathGame",
     .letterKey = "LetterPathGameLvl",
     .handOverKey = PrefsKeys::PathGameLvl,
     .reopenedOnReload = true,
     .task = "trace",
     .reportName = "path",
     .victoryDelay = 2,
     .wordsExam = false,
     .onPath = true},
    {.id = PathGameId::FindLetter,
     .launcher = "LetterLauncher",
     .panel = "letterGamePn",
     .title = "Найди букву",
     .starPrefix = "ItemLetterGame",
     .letterKey = PrefsKeys::ItemLetterGameLvl,
     .handOverKey = PrefsKeys::ActiveWordLvlPn,
     .reopenedOnReload = true,
     .task = "find_all",
     .reportName = "find_letter",
     .victoryDelay = 2,
     .wordsExam = false,
     .onPath = true},
    {.id = PathGameId::FindWord,
     .launcher = "FindWordLauncher",
     .panel = "findWordPn",
     .title = "Найди слова",
     .starPrefix = "FindWordGame",
     .letterKey = PrefsKeys::FindWordGameLvl,
     .handOverKey = PrefsKeys::ActiveFindWordLvlPn,
     .reopenedOnReload = false,
     .task = "find_word",
     .reportName = "find_word",
     .victoryDelay = 2,
     .wordsExam = true,
     .onPath = true},
    {.id = PathGameId::Scratch,
     .launcher = "ScratchLauncher",
     .panel = "scratchLvl",
     .title = "Стиралка",
     .starPrefix = "ScratchGame",
     .letterKey = "ScratchLetterGameLvl",
     .handOverKey = PrefsKeys::ActiveScratchLvlPn,
     .reopenedOnReload = false,
     .task = "scratch",
     .reportName = "scratch",
     .victoryDelay = 4,  // the last card's letter and word are said before it
     .wordsExam = false,
     .onPath = true},
    {.id = PathGameId::Trace,
     .launcher = "TraceLauncher",
     .panel = "traceGamePn",
     .title = "Пишем",
     .starPrefix = "TraceGame",
     .letterKey = "TraceGameLvl",
     .handOverKey = nullptr,  // left, it closes over the screen it was opened from: no reload
     .reopenedOnReload = false,
     .task = "write",
     .reportName = nullptr,
     .victoryDelay = 2,
     .wordsExam = false,
     .onPath = false},
});

constexpr const PathGame& pathGame(PathGameId id) { return kPathGames[static_cast<size_t>(id)]; }

// The games counted on the learning path, in the order of the table: a letter is won in all of them.
inline constexpr size_t kGamesOnPath = std::ranges::count_if(kPathGames, &PathGame::onPath);
inline constexpr std::array<const PathGame*, kGamesOnPath> kPathOnlyGames = [] {
  std::array<const PathGame*, kGamesOnPath> games{};
  size_t n = 0;
  for (const PathGame& game : kPathGames)
    if (game.onPath) games[n++] = &game;
  return games;
}();

// The game whose stars are kept under `starPrefix`, or null: how a script names a game.
const PathGame* pathGameWithPrefix(std::string_view starPrefix);
