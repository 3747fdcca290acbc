#pragma once
#include <string>
#include <utility>
#include <vector>

// What the components under test saw, in order, as short lines ("tile:down", "A.Start").
struct CallLog {
  std::vector<std::string> lines;
  void add(std::string line) { lines.push_back(std::move(line)); }
  // The lines so far; the log starts empty again.
  std::vector<std::string> take() { return std::exchange(lines, {}); }
};
