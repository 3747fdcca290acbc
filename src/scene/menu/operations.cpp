// The operations of the menu, the launchers, the game panels and the kid games that the scene's buttons
// bind and the driver calls by name.
#include "engine/registry.h"
#include "games/kids/BalloonPopGame.h"
#include "games/letters/ItemLetterBoard.h"
#include "games/letters/LetterBoard.h"
#include "games/letters/LevelSpawner.h"
#include "games/letters/TraceBoard.h"
#include "games/words/FindWordManager.h"
#include "games/words/ScratchCardCreator.h"
#include "games/words/StickerManager.h"
#include "games/words/TrainerGameController.h"
#include "menu/GuideVoice.h"
#include "menu/MainLogo.h"
#include "menu/MenuHandler.h"
#include "menu/PanelSwitch.h"
#include "scene/first_start/screen.h"
#include "scene/menu/screen.h"
#include "scene/parents/corner.h"

namespace scene {

// Screen builders bind these operations by object and name, as in next.onClick.Bind(menu,
// "ReturnHome"), so the names are plain text the compiler does not compare. A name spelled
// differently here and in a builder still compiles. Renaming an operation means changing this
// entry and every binding that spells it, and a newly bound operation of these classes needs its
// own entry.
void registerMenuOperations(engine::Registry& registry) {
  // The lambda reads Instance each time it runs, so the registry does not hold on to whichever
  // object existed when registration took place. The other addClass entries follow the same
  // pattern.
  registry.addClass<MenuHandler>("MenuHandler", [] { return MenuHandler::Instance.get(); });
  registry.add("MenuHandler", "ReturnHome", &MenuHandler::ReturnHome);
  registry.add("MenuHandler", "LoadScene", &MenuHandler::LoadScene);
  // The main menu binds ClearGame and SetProgressTxt to the same ProgressReset event without
  // arguments, so both must stay callable that way.
  registry.add("MenuHandler", "ClearGame", &MenuHandler::ClearGame);
  registry.add("MenuHandler", "SetProgressTxt", &MenuHandler::SetProgressTxt);
  registry.add("MenuHandler", "SetCurrentLevel", &MenuHandler::SetCurrentLevel);
  registry.add("MenuHandler", "ShowLetterPanel", &MenuHandler::ShowLetterPanel);
  registry.add("MenuHandler", "RemoveStars", &MenuHandler::RemoveStars);
  registry.add("MenuHandler", "LoadKidGame", &MenuHandler::LoadKidGame);
  registry.add("MenuHandler", "VictoryPn", &MenuHandler::VictoryPn);
  registry.add("MenuHandler", "StartFireworkAnimationSlideShow",
               &MenuHandler::StartFireworkAnimationSlideShow);
  // No instance lookup is registered for this class here, unlike the classes entered with
  // addClass. A binding does not need one when it names its object itself, as Bind(panels, "Show",
  // ...) does.
  registry.add("LevelSpawner", "LvlClicked", &LevelSpawner::LvlClicked);
  registry.addClass<LetterBoard>("LetterBoard", [] { return LetterBoard::Instance.get(); });
  registry.add("LetterBoard", "StartLevel", &LetterBoard::StartLevel);
  registry.add("LetterBoard", "ExitToMenu", &LetterBoard::ExitToMenu);
  registry.add("LetterBoard", "BackToLetterPanel", &LetterBoard::BackToLetterPanel);
  registry.addClass<ItemLetterBoard>("ItemLetterBoard", [] { return ItemLetterBoard::Instance.get(); });
  registry.add("ItemLetterBoard", "ExitToMenu", &ItemLetterBoard::ExitToMenu);
  registry.add("ItemLetterBoard", "BackToLetterPanel", &ItemLetterBoard::BackToLetterPanel);
  registry.add("TraceBoard", "BackToLetterPanel", &TraceBoard::BackToLetterPanel);
  registry.add("FindWordManager", "SayLetter", &FindWordManager::SayLetter);
  registry.add("FindWordManager", "RefusedTap", &FindWordManager::RefusedTap);
  registry.add("FindWordManager", "ExitToMenu", &FindWordManager::ExitToMenu);
  registry.add("FindWordManager", "LeaveToLetterPanel", &FindWordManager::LeaveToLetterPanel);
  registry.addClass<ScratchCardCreator>("ScratchCardCreator",
                                        [] { return ScratchCardCreator::Instance.get(); });
  registry.add("ScratchCardCreator", "ExitToMenu", &ScratchCardCreator::ExitToMenu);
  registry.add("ScratchCardCreator", "LeaveToLetterPanel", &ScratchCardCreator::LeaveToLetterPanel);
  // The bound argument is a panel's node name, for example "pnStickers" or "pnGame". It has to
  // match the name given by that panel's builder.
  registry.add("PanelSwitch", "Show", &PanelSwitch::Show);
  registry.add("PanelSwitch", "Hide", &PanelSwitch::Hide);
  registry.add("BalloonPopGame", "Pop", &BalloonPopGame::Pop);
  registry.add("BalloonPopGame", "GoHome", &BalloonPopGame::GoHome);
  // These two calls add their screens' operations to the same registry, so one registration pass
  // covers them as well.
  registerFirstStartOperations(registry);
  registerParentsCornerOperations(registry);
  registry.add("StickerManager", "ExitToMenu", &StickerManager::ExitToMenu);
  registry.add("StickerManager", "Close", &StickerManager::Close);
  registry.add("TrainerGameController", "Close", &TrainerGameController::Close);
  registry.add("MainLogo", "Click", &MainLogo::Click);
  registry.addClass<GuideVoice>("GuideVoice", [] { return GuideVoice::Instance.get(); });
  registry.add("GuideVoice", "RepeatTask", &GuideVoice::RepeatTask);
  registry.add("NewLetterBanner", "Close", &NewLetterBanner::Close);
}

}  // namespace scene
