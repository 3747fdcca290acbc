// Saves round after round until it is killed, printing the number of each round once its save is
// complete. The store's path is the only argument; a store left by an earlier run is continued.
#include <iostream>

#include "engine/prefs.h"
#include "support/prefs_crash_round.h"

int main(int argc, char** argv) {
  if (argc != 2) {
    std::cerr << "usage: " << argv[0] << " STORE_FILE\n";
    return 2;
  }
  std::string error;
  std::unique_ptr<engine::Prefs> prefs = engine::openSqlitePrefs(argv[1], error);
  if (!prefs) {
    std::cerr << error << "\n";
    return 1;
  }
  for (int round = prefs->GetInt("round") + 1;; ++round) {
    writeRound(*prefs, round);
    prefs->Save();
    std::cout << round << std::endl;
  }
}
