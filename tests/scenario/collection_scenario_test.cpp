// The sticker board, the typing trainer, the slide show and the catalogue played through the driver on the
// real content, each reached from the main menu and left with the Back key.
#include <gtest/gtest.h>

#include <map>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "engine/support/temp_folder.h"
#include "scenario/support/child_process.h"
#include "scenario/support/driver_lines.h"

namespace {

using nlohmann::json;

// Runs the script; each command whose reply a test wants is named by a label after "#".
std::map<std::string, json> drive(const std::string& script) {
  // A fresh data folder for each run, so nothing saved by one test reaches another; it lasts until
  // the process has ended.
  TempFolder data;
  std::string commands;
  std::vector<std::string> labels;
  // The last line may lack a newline: the search then gives npos, the oversized count is cut at
  // the end of the string, and the loop stops.
  for (size_t at = 0; at < script.size();) {
    size_t end = script.find('\n', at);
    std::string line = script.substr(at, end - at);
    at = end == std::string::npos ? script.size() : end + 1;
    // "active textEmpty #empty" sends "active textEmpty" and keeps the label "empty". A line
    // without a mark is sent whole and gets an empty label, so labels and commands stay in step.
    size_t mark = line.find(" #");
    labels.push_back(mark == std::string::npos ? "" : line.substr(mark + 2));
    commands += line.substr(0, mark) + "\n";
  }
  ProcessRun run = runProcess(BUKVA_BINARY,
                              {"--headless", "--drive", "--data-dir", data.path().string(), "--content",
                               BUKVA_CONTENT_DIR, "--seed", "5", "--skip-first-start"},
                              commands);
  EXPECT_EQ(run.exitCode, 0) << run.errors;
  auto lines = parseLines(run.out);
  auto answers = replies(lines);
  // Replies are matched to labels by position alone, so a missing or extra reply would put later
  // ones under the wrong name. The loop below stops at the shorter list to stay in range after a
  // mismatch.
  EXPECT_EQ(answers.size(), labels.size());
  std::map<std::string, json> named;
  for (size_t i = 0; i < answers.size() && i < labels.size(); ++i) {
    EXPECT_TRUE(answers[i]["ok"].get<bool>()) << answers[i];
    if (!labels[i].empty()) named[labels[i]] = answers[i];
  }
  // Clip names are joined in the order they were played, so searching for several names in a row
  // also proves that no other clip came between them.
  std::string said;
  for (auto& e : events(lines, "sound"))
    if (e["clip"].is_string()) said += e["clip"].get<std::string>() + " ";
  // Shares the map with the labels, so a script must not use "sounds" as a label of its own.
  named["sounds"] = said;
  return named;
}

TEST(CollectionScenario, StickersAreStuckAndSpeakOnTheBoardAndBackLeavesForTheMenuItWasOpenedFrom) {
  // The preference is set before the board is opened, and the first reply shows the board doesn't
  // count as empty. The piece is tapped after it has been stuck, with two seconds in between for
  // the first sounds.
  auto r = drive(
      "frames 2\n"
      "prefs-set STICKER_OPEN0 0\n"
      "tap OpenStickers\n"
      "active textEmpty #empty\n"
      "drag PuzzlePiece0 PuzzleCorrectPlace0\n"
      "prefs PlacedStickers #placed\n"
      "advance 2\n"
      "tap PuzzlePiece0\n"
      "advance 2\n"
      "key back\n"
      "active pnStickers #board\n"
      "active pnGameLevels #catalogue\n"
      "active MainMenu #menu\n"
      "text stickerCountTxt #label\n"
      "quit");
  EXPECT_FALSE(r["empty"]["active"]);
  EXPECT_EQ(r["placed"]["value"], 1);
  // A single Back must close the board and land on the main menu, without the catalogue appearing
  // on the way.
  EXPECT_FALSE(r["board"]["active"]);
  EXPECT_FALSE(r["catalogue"]["active"]);
  EXPECT_TRUE(r["menu"]["active"]);
  EXPECT_EQ(r["label"]["text"], "1/0");
  std::string sounds = r["sounds"];
  EXPECT_NE(sounds.find("Stickers/0 Music/Sfx/correct"), std::string::npos) << sounds;
  EXPECT_NE(sounds.find("Stickers/0_sound Stickers/0 Stickers/0_sound"), std::string::npos) << sounds;
}

TEST(CollectionScenario, TheTrainerTypesAndSpeaksAndTheSlideShowScratchesAndSteps) {
  // The typed text is read before Back closes the trainer. In the slide show, one step to the
  // right comes before scratching, so the cover checked is that of the second picture.
  auto r = drive(
      "frames 2\n"
      "tap OpenTrainer\n"
      "tap KeyМ\n"
      "tap KeyА\n"
      "tap Space\n"
      "tap KeyЁ\n"
      "tap Backspace\n"
      "text TrainerHud/InputText #typed\n"
      "key back\n"
      "active TrainerHud #trainer\n"
      "tap OpenSlideShow\n"
      "tap right\n"
      "text bigLetter #letter\n"
      "tap ScratchToggle\n"
      "scratch bloom\n"
      "advance 2\n"
      "active SlideShow/bloom #cover\n"
      "key back\n"
      "active SlideShow #show\n"
      "active MainMenu #menu\n"
      "quit");
  // Backspace takes away the Ё and leaves the space before it. Ё is two bytes in UTF-8, so
  // removing a single byte would leave a broken character and fail here.
  EXPECT_EQ(r["typed"]["text"], "МА ");
  EXPECT_FALSE(r["trainer"]["active"]);
  EXPECT_EQ(r["letter"]["text"], "Б");
  EXPECT_FALSE(r["cover"]["active"]) << "scratched away";
  EXPECT_FALSE(r["show"]["active"]);
  EXPECT_TRUE(r["menu"]["active"]);
  std::string sounds = r["sounds"];
  // Each letter's clip must be followed directly by the key click, for both letters in turn.
  EXPECT_NE(sounds.find("Music/М Music/Sfx/click Music/А Music/Sfx/click"), std::string::npos) << sounds;
  EXPECT_NE(sounds.find("Music/Б Words/банан"), std::string::npos) << sounds;
}

TEST(CollectionScenario, ALockedLetterOfTheCatalogueSaysWhichLetterToFinishFirst) {
  // Half a second after the tap the note is still up and its texts can be read; the eight seconds
  // that follow give the spoken lines time to play before the button is pressed.
  auto r = drive(
      "frames 2\n"
      "tap OpenLearningPath\n"
      "tap pnGameCatalogue\n"
      "tap LevelBlock2\n"
      "advance 0.5\n"
      "active LockedLetterNote #note\n"
      "text finishLetter #finish\n"
      "text opensLetter #opens\n"
      "advance 8\n"
      "tap finishButton\n"
      "active pnGame #panel\n"
      "text currentWord #current\n"
      "quit");
  EXPECT_TRUE(r["note"]["active"]);
  EXPECT_EQ(r["finish"]["text"], "А");
  EXPECT_EQ(r["opens"]["text"], "Б");
  EXPECT_TRUE(r["panel"]["active"]);
  // The button leads to А, the letter to be finished, and not to Б, the locked one that was
  // tapped.
  EXPECT_EQ(r["current"]["text"], "А");
  std::string sounds = r["sounds"];
  EXPECT_NE(sounds.find("Music/Sfx/locked Music/Say/letter_locked/А Music/Say/task_trace/А"),
            std::string::npos)
      << sounds;
}

}  // namespace
