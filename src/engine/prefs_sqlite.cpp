#include <sys/stat.h>

#include <algorithm>
#include <bit>
#include <chrono>
#include <filesystem>
#include <vector>

#include "engine/log.h"
#include "engine/prefs_memory.h"
#include "engine/prefs_sqlite_file.h"

namespace engine {
namespace {

using Clock = std::chrono::steady_clock;
using prefs_file::Values;

// After a failed save the end of a frame tries again no sooner than this; an explicit save always tries.
constexpr auto kRetryAfterFailure = std::chrono::seconds(1);

// Identifies the file behind a path, to notice when it has been removed or replaced.
struct FileId {
  dev_t device;
  ino_t inode;
  friend bool operator==(const FileId&, const FileId&) = default;
};

std::optional<FileId> fileIdOf(const std::string& path) {
  struct stat info;
  if (stat(path.c_str(), &info) != 0) return std::nullopt;
  return FileId{info.st_dev, info.st_ino};
}

// Equal down to the bits, so that writing -0 over 0 still counts as a change.
bool sameValue(const Prefs::Value& a, const Prefs::Value& b) {
  auto fa = std::get_if<float>(&a);
  auto fb = std::get_if<float>(&b);
  if (fa && fb) return std::bit_cast<uint32_t>(*fa) == std::bit_cast<uint32_t>(*fb);
  return a == b;
}

// The values live in memory; Save writes the keys changed since the last good save.
class SqlitePrefs final : public MemoryPrefs {
 public:
  SqlitePrefs(std::string path, prefs_file::Opened opened)
      : path_(std::move(path)), db_(std::move(opened.db)), file_(fileIdOf(path_)) {
    values_ = std::move(opened.values);
    saved_ = values_;
  }
  // A store whose file cannot be written: changes stay in memory, and `whyNotSaved` says why.
  SqlitePrefs(std::string path, Values values, std::string whyNotSaved)
      : path_(std::move(path)), readOnly_(std::move(whyNotSaved)) {
    values_ = std::move(values);
  }
  ~SqlitePrefs() override {
    forgetUnchanged();
    if (pending()) write();
  }

  void SetInt(const std::string& key, int32_t value) override { set(key, value); }
  void SetFloat(const std::string& key, float value) override { set(key, value); }
  void SetString(const std::string& key, const std::string& value) override { set(key, value); }
  void SetRunFlag(const std::string& key, int32_t value) override {
    bool waiting = runFlags_.count(key) > 0;
    if (set(key, value) || waiting) runFlags_.insert(key);
  }
  void DeleteKey(const std::string& key) override {
    runFlags_.erase(key);
    if (values_.erase(key)) changed_.insert(key);
  }
  void DeleteAll() override {
    if (values_.empty() && changed_.empty()) return;
    values_.clear();
    changed_.clear();
    runFlags_.clear();
    clearOnSave_ = true;
  }

  void Save() override {
    forgetUnchanged();
    if (due()) write();
  }

  std::string saveError() const override { return saveError_; }

  void FrameEnded() override {
    if (!due() || !readOnly_.empty()) return;
    if (!saveError_.empty() && Clock::now() - lastFailure_ < kRetryAfterFailure) return;
    Save();
  }

 private:
  // False when the value was there already.
  bool set(const std::string& key, Value value) {
    runFlags_.erase(key);
    auto it = values_.find(key);
    if (it != values_.end() && sameValue(it->second, value)) return false;
    values_[key] = std::move(value);
    changed_.insert(key);
    return true;
  }

  bool pending() const { return !changed_.empty() || clearOnSave_; }
  // Something beyond the run's flags waits for the disk.
  bool due() const {
    return clearOnSave_ || std::any_of(changed_.begin(), changed_.end(),
                                       [&](const std::string& key) { return !runFlags_.count(key); });
  }

  void write() {
    if (!readOnly_.empty()) {
      saveError_ = readOnly_;
      return;
    }
    try {
      if (!db_ || fileIdOf(path_) != file_) reconnect();
      prefs_file::writeKeys(*db_, values_, changed_, clearOnSave_);
      saved_ = values_;
      changed_.clear();
      runFlags_.clear();
      clearOnSave_ = false;
      if (!saveError_.empty()) logError("the preferences are saved to " + path_ + " again");
      saveError_.clear();
    } catch (const sqlite::Error& error) {
      std::string message = "cannot save the preferences to " + path_ + ": " + error.what() +
                            "; the changes are kept for the next save";
      // One line for a fault that lasts, not one a frame.
      if (message != saveError_) logError(message);
      saveError_ = message;
      lastFailure_ = Clock::now();
    }
  }

  // A key set back to what the file holds (deleted and set again, changed and changed back) needs no
  // writing: a store that did not change is not written, nor synced to the disk.
  void forgetUnchanged() {
    if (!pending() || !db_ || fileIdOf(path_) != file_) return;
    auto same = [&](const std::string& key) {
      auto now = values_.find(key), then = saved_.find(key);
      if (now == values_.end() || then == saved_.end()) return now == values_.end() && then == saved_.end();
      return sameValue(now->second, then->second);
    };
    if (!clearOnSave_) {
      std::erase_if(changed_, same);
    } else if (values_.size() == saved_.size() &&
               std::all_of(values_.begin(), values_.end(), [&](auto& entry) { return same(entry.first); })) {
      clearOnSave_ = false;
      changed_.clear();
    }
  }

  // The file is gone or replaced, so it no longer holds what was saved: write everything anew.
  void reconnect() {
    db_.reset();
    clearOnSave_ = true;
    for (const auto& entry : values_) changed_.insert(entry.first);
    db_.emplace(prefs_file::openForWriting(path_).db);
    file_ = fileIdOf(path_);
  }

  std::string path_;
  std::optional<sqlite::Db> db_;
  std::optional<FileId> file_;
  std::set<std::string> changed_;
  std::set<std::string> runFlags_;  // the changed keys that wait for another change (SetRunFlag)
  Values saved_;  // what the file holds, as far as this store wrote it or read it
  bool clearOnSave_ = false;
  std::string readOnly_;
  std::string saveError_;
  Clock::time_point lastFailure_;
};

// The store file and its journal files that are not there yet.
std::vector<std::string> missingFiles(const std::string& path) {
  std::vector<std::string> missing;
  for (const char* suffix : {"", "-wal", "-shm", "-journal"}) {
    std::error_code error;
    if (!std::filesystem::exists(path + suffix, error)) missing.push_back(path + suffix);
  }
  return missing;
}

// Removes what an attempt that came to nothing made of `files`: all of it when the store file itself is
// among them, else the journal files, which hold nothing (no connection is open and nothing was written).
void removeLeftovers(const std::vector<std::string>& files) {
  for (const std::string& file : files) {
    std::error_code ignored;
    std::filesystem::remove(file, ignored);
  }
}

}  // namespace

std::unique_ptr<Prefs> openSqlitePrefs(const std::string& path, std::string& error) {
  std::vector<std::string> missing = missingFiles(path);
  std::string reason;
  try {
    return std::make_unique<SqlitePrefs>(path, prefs_file::openForWriting(path));
  } catch (const sqlite::Error& failure) {
    reason = failure.what();
  }
  if (!missing.empty() && missing.front() == path) {
    // There was no store: nothing to show, and no empty file to leave behind.
    removeLeftovers(missing);
    error = path + ": " + reason;
    return nullptr;
  }
  try {
    Values values = prefs_file::readWithoutWriting(path);
    removeLeftovers(missing);
    std::string message = path + " cannot be written (" + reason +
                          "); the progress in it is shown, but changes will not be saved";
    logError(message);
    return std::make_unique<SqlitePrefs>(path, std::move(values), message);
  } catch (const sqlite::Error& failure) {
    error = path + ": " + reason + "; " + failure.what();
    return nullptr;
  }
}

}  // namespace engine
