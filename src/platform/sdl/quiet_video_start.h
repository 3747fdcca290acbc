#pragma once
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace sdl {

// While it lives, SDL's video start-up is spared two things the game does not use, and afterwards the
// environment is as it was, so that programs the game starts (a browser) see the desktop's own settings:
// - the X input method's compose table, thousands of lines read at start: the game reads keys, never
//   composed text;
// - launching a D-Bus session bus when the desktop has none (SDL asks for one for input methods and the
//   screen saver): it takes a process start, and a bus of its own reaches no screen saver anyway.
// Made before any other thread runs and ended after they have stopped reading the environment.
class QuietVideoStart {
 public:
  QuietVideoStart();
  ~QuietVideoStart();
  QuietVideoStart(const QuietVideoStart&) = delete;
  QuietVideoStart& operator=(const QuietVideoStart&) = delete;

 private:
  void set(const char* name, const char* value);

  std::vector<std::pair<std::string, std::optional<std::string>>> saved_;
};

}  // namespace sdl
