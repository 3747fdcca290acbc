#pragma once
#include <memory>
#include <vector>

#include "core/PathGames.h"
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

// The kid-game scenes: the balloon game for letter i is build index kKidSceneStart + i.
inline constexpr int kKidSceneStart = 1;
inline constexpr int kKidsGamesPrice = 6;

// How a game of the letter panel looks on its button, its panel and the locked letter's note; what it is
// (its keys, title and prompts) is in core/PathGames.h.
struct GameLook {
  const char* icon;
  engine::Color color;
};
const GameLook& lookOf(PathGameId game);

// The game panels; the buttons that the victory panel locks are added to `lockedButtons`.
void buildGamePanels(engine::GameObject& overlay, MenuHandler& menu,
                     std::vector<engine::Ref<engine::Button>>& lockedButtons);
// The controls every game panel shares: its exit at the bottom left (calling `exitOperation` of `game`),
// home at the bottom right, and the Back key (calling `backOperation`). Both buttons join `lockedButtons`.
struct GameExit {
  const char* operation;
  const char* name = "ExitButton";
  const char* icon = "Icons/back";
};
void buildGameCorners(engine::GameObject& pn, MenuHandler& menu, engine::Component& game, GameExit exit,
                      const char* backOperation, std::vector<engine::Ref<engine::Button>>& lockedButtons);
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
// The typing trainer's TrainerHud, opened by `openGame`.
TrainerGameController& buildTrainer(engine::GameObject& overlay, engine::Button& openGame,
                                    std::shared_ptr<const CharactersModel> letters);
// The letter slide show "SlideShow".
SlideShowManager& buildSlideShow(engine::GameObject& overlay, PanelSwitch& panels);

// A round button showing an icon, bound to hide `panelToHide`.
engine::Button& closeButton(engine::GameObject& parent, const char* name, const char* icon, engine::Vec2 pos,
                            PanelSwitch& panels, engine::GameObject& panelToHide);

}  // namespace scene::menu
