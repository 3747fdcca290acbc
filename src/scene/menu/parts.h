#pragma once
#include <memory>
#include <vector>

#include "engine/math.h"
#include "engine/ref.h"
#include "engine/ui/button.h"

class MenuHandler;
class PanelGameLevels;
class PanelSwitch;
class SlideShowManager;
class TrainerGameController;
struct CharactersModel;
struct Stickers;

namespace engine {
class Component;
class GameObject;
}  // namespace engine

// The pieces of the menu in scene 0, each built by its own file and wired to the one MenuHandler.
namespace scene::menu {

// The game panels; the buttons that the victory panel locks are added to `lockedButtons`.
void buildGamePanels(engine::GameObject& overlay, MenuHandler& menu,
                     std::vector<engine::Ref<engine::Button>>& lockedButtons);
// The letter's game panel pnGame with the four launchers (the game panels must exist).
void buildGamePanel(engine::GameObject& menuLayer, MenuHandler& menu, PanelSwitch& panels);
void buildVictoryPanel(engine::GameObject& overlay, MenuHandler& menu,
                       std::vector<engine::Ref<engine::Button>> lockedButtons);
// kidsGamesPn with the balloon game's launcher, and starInfo.
void buildKidGamesPanels(engine::GameObject& menuLayer, MenuHandler& menu, PanelSwitch& panels);

// The catalogue pnGameLevels with its letter grid, logo and note on locked letters; its launchers and
// game panel are set once the game panel exists.
PanelGameLevels& buildCatalogue(engine::GameObject& menuLayer, MenuHandler& menu, PanelSwitch& panels,
                                std::shared_ptr<const CharactersModel> letters);
void connectCatalogue(PanelGameLevels& catalogue, MenuHandler& menu);
// pnStickers, the sticker board.
void buildStickerBoard(engine::GameObject& overlay, std::vector<Stickers> collection);
// pnNewStickers, where the stickers of a reward arrive.
void buildStickerReward(engine::GameObject& overlay, MenuHandler& menu, PanelSwitch& panels,
                        const std::vector<Stickers>& collection);
}  // namespace scene::menu
