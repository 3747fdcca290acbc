#pragma once
#include <memory>

namespace engine {
class Button;
class GameObject;
}  // namespace engine
class PanelSwitch;
class SlideShowManager;
class TrainerGameController;
struct CharactersModel;

namespace scene::menu {

// The typing trainer's TrainerHud, opened by `openGame`.
TrainerGameController& buildTrainer(engine::GameObject& overlay, engine::Button& openGame,
                                    std::shared_ptr<const CharactersModel> letters);
// The letter slide show "SlideShow".
SlideShowManager& buildSlideShow(engine::GameObject& overlay, PanelSwitch& panels);

}  // namespace scene::menu
