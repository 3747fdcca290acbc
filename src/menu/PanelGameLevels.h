#pragma once
#include <memory>
#include <vector>

#include "engine/audio.h"
#include "engine/component.h"
#include "engine/object.h"
#include "engine/ref.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/text.h"
#include "engine/world.h"
#include "menu/LevelLauncher.h"
#include "menu/LockedLetterNote.h"

class MenuHandler;

// The letter grid of the catalogue: two letters a row, each with its stars, lock and complete mark. An
// open letter opens its game panel; a locked one sounds locked and then explains what to finish first.
// The grid is built afresh whenever the panel opens, and again when stars have changed under the game panel.
class PanelGameLevels : public engine::Component {
 public:
  static constexpr int kLettersPerRow = 2;

  engine::Ref<engine::GameObject> content;
  engine::Ref<engine::Text> progressText;
  engine::Template horizontalContainerTemplate;
  engine::Template levelBlockTemplate;  // carries a GameLevelBlock, a Button and an Image
  engine::Ref<engine::AudioSource> source;
  std::shared_ptr<engine::AudioClip> clickSound;
  std::shared_ptr<engine::AudioClip> lockedSound;
  engine::Ref<MenuHandler> menuHandler;
  engine::Ref<engine::GameObject> gameCatalogPanel;
  std::vector<engine::Ref<LevelLauncher>> levelSpawners;
  std::vector<char16_t> alphabet;
  engine::Ref<engine::ScrollView> scroll;  // the grid's vertical scroll view
  engine::Ref<LockedLetterNote> lockedNote;

  void Awake() override;
  void OnEnable() override;
  void Update() override;

 private:
  void build();
  int starsAt(int letterIndex) const;
  void choose(int letterIndex, bool open);
  void openLetter(int letterIndex);
  void explainLocked(int letterIndex);
  bool onTop() const;  // the catalogue is the screen the child is on
  int letterToFinishBefore(int letterIndex) const;
  void showFrontierRow();

  std::vector<engine::Ref<engine::GameObject>> _rows;
  std::vector<int> _stars;  // per letter, as the grid shows them
};
