#pragma once
#include <functional>
#include <string>
#include <vector>

#include "engine/prefs_memory.h"

// A store in memory that writes down every integer write and every save, so that a test can see what
// was saved and in which order ("GameCatalog=0", "save").
class JournalPrefs : public engine::MemoryPrefs {
 public:
  std::vector<std::string> journal;
  std::function<void(const std::string& write)> onWrite;  // told of each integer write as it is made

  void SetInt(const std::string& key, int32_t value) override {
    engine::MemoryPrefs::SetInt(key, value);
    journal.push_back(key + "=" + std::to_string(value));
    if (onWrite) onWrite(journal.back());
  }
  void Save() override { journal.push_back("save"); }
};
