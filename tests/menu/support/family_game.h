#pragma once
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/input.h"
#include "engine/support/temp_folder.h"
#include "menu/support/menu_game.h"
#include "menu/support/test_family.h"

// The real scene on the real content with a family in a folder of its own.
class FamilyMenuTest : public MenuTest {
 protected:
  FamilyMenuTest() { contentRoot = BUKVA_CONTENT_DIR; }
  void SetUp() override {}
  void TearDown() override {
    game.reset();
    family.reset();
  }

  void openFamily() { family = std::make_unique<TestFamily>(folder.path().string()); }
  // The next start of the game on the folder as it stands.
  void relaunch() {
    game.reset();
    family->reopen();
    launchAsItIs();
  }
  engine::Prefs& playing() { return (*family)->playing(); }
  engine::Prefs& storeOf(int child) { return (*family)->storeOf(child); }
  // A press on the padlock held for `seconds`, then its release.
  void holdLock(float seconds) {
    auto at = game->object("FamilyLock").worldCenter();
    game->world.input().pointerDown(at);
    game->run(seconds);
    game->world.input().pointerUp(at);
    game->frame();
  }
  // What a tap at the object's centre reaches now.
  bool reachable(const std::string& path) {
    auto& object = game->object(path);
    return object.activeInHierarchy() && game->world.input().receiverAt(object.worldCenter()) == &object;
  }
  std::vector<std::string> removed() const {
    std::vector<std::string> names;
    std::error_code none;
    for (const auto& entry : std::filesystem::directory_iterator(folder.path() / "removed", none))
      names.push_back(entry.path().filename().string());
    return names;
  }

  // Stores save with a sync to the disk; a folder in memory, where there is one, keeps long runs fast.
  static std::filesystem::path quickFolder() {
    std::error_code none;
    return std::filesystem::is_directory("/dev/shm", none) ? "/dev/shm"
                                                           : std::filesystem::temp_directory_path();
  }
  TempFolder folder{quickFolder()};
  std::unique_ptr<TestFamily> family;
};
