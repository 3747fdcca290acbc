#pragma once
#include <array>
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "core/PathGames.h"
#include "engine/component.h"
#include "engine/ref.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

// The parents' corner: what the playing child has learned, at a glance (each letter with its path games'
// stars, the letter the path stands at, the stars and stickers, two weeks of play time, the letters most
// often answered wrong), and the family's settings. It shows the report the command line prints.
class ParentsCorner : public engine::Component {
 public:
  struct LetterCell {
    engine::Ref<engine::Image> face;
    engine::Ref<engine::Text> letter;
    std::array<engine::Ref<engine::Image>, kGamesOnPath> games;  // as kPathOnlyGames
  };
  std::vector<LetterCell> letters;  // the 33 letters in order
  engine::Ref<engine::Text> childName, currentLetter, stars, stickers;
  // A picture per child of the family: a tap shows that child's page.
  struct ChildTab {
    engine::Ref<engine::Image> frame, picture;
  };
  std::vector<ChildTab> tabs;
  engine::Ref<engine::GameObject> familyButton;  // shown when there is a family
  engine::Ref<engine::GameObject> controls;      // the settings and buttons, left out of a picture
  engine::Color shownFrame, otherFrame;
  std::vector<engine::Ref<engine::Image>> bars;  // the fourteen days, oldest first
  std::vector<engine::Ref<engine::Text>> barMinutes, barDays;
  std::vector<engine::Ref<engine::Text>> hardest;
  engine::Ref<engine::Text> voiceVolume, effectsVolume, fullscreen, dailyLimit, note;
  std::array<engine::Color, kGamesOnPath> gameColors{};
  engine::Color learnedFace, startedFace, closedFace, currentFace;
  float tallestBar = 130;

  // The scene's one corner, set when it is built: the driver reaches it also while it is closed.
  static engine::Ref<ParentsCorner> Instance;
  // Opens on the page of the child who plays.
  void OnEnable() override { ShowChild(-1); }

  void Refresh();
  void ShowChild(int index);
  void VoiceLouder() { changeVolume(true, +1); }
  void VoiceQuieter() { changeVolume(true, -1); }
  void EffectsLouder() { changeVolume(false, +1); }
  void EffectsQuieter() { changeVolume(false, -1); }
  void ToggleFullscreen();
  void NextDailyLimit();
  void SetDailyLimit(int minutes);
  // The page as a PNG in the user's pictures folder, with a note of where it went.
  void SavePicture();

  // The page's numbers: the report of the child shown, on the local date of the world's clock.
  nlohmann::json report() const;

 private:
  void changeVolume(bool voice, int step);
  void showLetters(const nlohmann::json& letters, const std::string& current);
  void showDays(const nlohmann::json& days);
  void showHardest(const nlohmann::json& hardest);
  void showSettings();
  void showTabs();
  int shown_ = -1;  // the child whose page is open; -1 for the one who plays
};

// Speech and effects at the family's volumes: sets the audio system's gain from the stored settings.
void applyVolumes(engine::World& world);
