#pragma once
#include <array>
#include <string_view>

#include "core/PrefsKeys.h"

// The mini-games of the letter panel: the four of the learning path and the writing game beside it.
enum class PathGameId { Path, FindLetter, FindWord, Scratch, Trace };

struct PathGame {
  PathGameId id;
  const char* launcher;     // the launcher's object on the letter panel
  const char* panel;        // the game's panel object
  const char* title;        // shown on its button and on the victory panel
  const char* starPrefix;   // its stars at letter i: "<starPrefix>i"; the letters won: "<starPrefix>LastLvl"
  const char* letterKey;    // where the launcher hands the chosen letter to the game
  // Written 1 while the game is open, for the menu a scene load brings back (which reopens the path and
  // find-the-letter panels by it) and cleared by that menu; or null.
  const char* handOverKey;
  const char* task;         // its phrases: "task_<task>/<letter>" when it opens, "victory_<task>" on a win
  const char* reportName;   // its column in the parents' progress report (a game on the path)
  float victoryDelay;       // seconds from the winning star to the victory panel
  // Counted on the learning path: its stars open the next letter. A game beside the path is opened and
  // marked like the others, but leaves the way on as it is.
  bool onPath;
};

inline constexpr std::array<PathGame, 5> kPathGames{{
    {.id = PathGameId::Path,
     .launcher = "PathLauncher",
     .panel = "pathGamePn",
     .title = "Дорожка",
     .starPrefix = "PathGame",
     .letterKey = "LetterPathGameLvl",
     .handOverKey = PrefsKeys::PathGameLvl,
     .task = "trace",
     .reportName = "path",
     .victoryDelay = 2,
     .onPath = true},
    {.id = PathGameId::FindLetter,
     .launcher = "LetterLauncher",
     .panel = "letterGamePn",
     .title = "Найди букву",
     .starPrefix = "ItemLetterGame",
     .letterKey = PrefsKeys::ItemLetterGameLvl,
     .handOverKey = PrefsKeys::ActiveWordLvlPn,
     .task = "find_all",
     .reportName = "find_letter",
     .victoryDelay = 2,
     .onPath = true},
    {.id = PathGameId::FindWord,
     .launcher = "FindWordLauncher",
     .panel = "findWordPn",
     .title = "Найди слова",
     .starPrefix = "FindWordGame",
     .letterKey = PrefsKeys::FindWordGameLvl,
     .handOverKey = PrefsKeys::ActiveFindWordLvlPn,
     .task = "find_word",
     .reportName = "find_word",
     .victoryDelay = 2,
     .onPath = true},
    {.id = PathGameId::Scratch,
     .launcher = "ScratchLauncher",
     .panel = "scratchLvl",
     .title = "Стиралка",
     .starPrefix = "ScratchGame",
     .letterKey = "ScratchLetterGameLvl",
     .handOverKey = PrefsKeys::ActiveScratchLvlPn,
     .task = "scratch",
     .reportName = "scratch",
     .victoryDelay = 4,  // the last card's letter and word are said before it
     .onPath = true},
    {.id = PathGameId::Trace,
     .launcher = "TraceLauncher",
     .panel = "traceGamePn",
     .title = "Пишем",
     .starPrefix = "TraceGame",
     .letterKey = "TraceGameLvl",
     .handOverKey = nullptr,  // left, it closes over the screen it was opened from: no reload
     .task = "write",
     .reportName = nullptr,
     .victoryDelay = 2,
     .onPath = false},
}};

constexpr const PathGame& pathGame(PathGameId id) { return kPathGames[static_cast<size_t>(id)]; }

// The game whose stars are kept under `starPrefix`, or null: how a script names a game.
const PathGame* pathGameWithPrefix(std::string_view starPrefix);
