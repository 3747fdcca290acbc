// The operations of the first start, the analytics facade and the utilities that the scene's buttons bind
// and the driver calls by name.
#include "engine/analytics.h"
#include "engine/registry.h"
#include "menu/FirstStart.h"
#include "menu/SplashScreen.h"
#include "menu/StartGame.h"
#include "scene/first_start/screen.h"

namespace scene {

// Ties each pair of class name and operation name to a member function. The strings are the
// contract with the callers: renaming a method in C++ changes nothing for them, but changing a
// string here breaks every binding that uses it. The same operation name may appear under several
// classes, as ChooseCategory does, since the class name tells them apart.
void registerFirstStartOperations(engine::Registry& registry) {
  registry.add("FirstStart", "ChooseCategory", &FirstStart::ChooseCategory);
  registry.add("FirstStart", "StartPlanPreparation", &FirstStart::StartPlanPreparation);
  registry.add("FirstStart", "ActiveSecondReview", &FirstStart::ActiveSecondReview);
  registry.add("FirstStart", "ShowPlanReady", &FirstStart::ShowPlanReady);
  registry.add("FirstStart", "UnSubscribe", &FirstStart::UnSubscribe);
  registry.add("FirstStart", "Back", &FirstStart::Back);
  // The lambda reads Instance when it is called, not at registration, so the object need not exist
  // yet.
  registry.addClass<StartGame>("StartGame", [] { return StartGame::Instance.get(); });
  registry.add("StartGame", "ChooseCategory", &StartGame::ChooseCategory);
  registry.add("StartGame", "SetGender", &StartGame::SetGender);
  registry.add("StartGame", "StartPlanPreparation", &StartGame::StartPlanPreparation);
  registry.add("SplashScreen", "Close", &SplashScreen::Close);
  // Found through its static reference in the same late way as StartGame.
  registry.addClass<engine::GameAnalytics>("GameAnalytics",
                                           [] { return engine::GameAnalytics::gameAnalytics.get(); });
  registry.add("GameAnalytics", "LevelStarted", &engine::GameAnalytics::LevelStarted);
  registry.add("GameAnalytics", "LevelCompleted", &engine::GameAnalytics::LevelCompleted);
  registry.add("GameAnalytics", "DesignEvent", &engine::GameAnalytics::DesignEvent);
}

}  // namespace scene
