#pragma once
#include <map>
#include <memory>
#include <string>

#include "core/Family.h"
#include "engine/prefs.h"
#include "engine/store_folder.h"

// The family of a test run: the game's store is its playing store while it lives. In a folder of its own
// (real store files), or in memory.
class TestFamily {
 public:
  explicit TestFamily(const std::string& dir = "") : dir_(dir) { open(); }
  ~TestFamily() { close(); }
  TestFamily(const TestFamily&) = delete;
  TestFamily& operator=(const TestFamily&) = delete;

  Family& operator*() { return *family_; }
  Family* operator->() { return family_.get(); }
  // As the next start of the game finds the folder.
  void reopen() {
    close();
    open();
  }
  // Past the first start, as the parent who has seen it.
  void firstStartSeen() {
    family_->playing().SetInt("FirstStart", 1);
    family_->playing().SetInt("OneLoading", 1);
  }
  void add(const std::string& name, int picture) {
    std::string error;
    if (!family_->add(name, picture, error)) throw std::runtime_error(error);
  }

 private:
  void open() {
    family_ = std::make_unique<Family>(dir_.empty() ? engine::makeMemoryStoreFolder()
                                                    : engine::makeSqliteStoreFolder(dir_));
    Family::Use(family_.get());
    engine::PlayerPrefs::Use(&family_->playing());
  }
  void close() {
    engine::PlayerPrefs::Use(nullptr);
    Family::Use(nullptr);
    family_.reset();
  }
  std::string dir_;
  std::unique_ptr<Family> family_;
};

// Every value of a store.
inline std::map<std::string, engine::Prefs::Value> valuesOf(const engine::Prefs& store) {
  std::map<std::string, engine::Prefs::Value> values;
  for (const std::string& key : store.Keys()) values[key] = *store.Get(key);
  return values;
}
