/*
 * Keeps preference stores by name behind one interface, either as SQLite files in a directory or
 * as in-memory values owned by the folder object. Opening a name hands out a handle to its store,
 * and moving it aside frees the name for a new one. On disk this is a rename into a subfolder
 * under a dated name; in memory the entry is simply dropped. A store must be closed before it is
 * moved, since its journal moves in a separate step.
 */
#include "engine/store_folder.h"

#include <algorithm>
#include <ctime>
#include <filesystem>
#include <map>

#include "engine/log.h"
#include "engine/prefs_memory.h"

namespace fs = std::filesystem;

namespace engine {
namespace {

constexpr const char* kStoreExtension = ".sqlite";

std::string timestamp() {
  std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  char text[32];
  std::strftime(text, sizeof text, "%Y-%m-%d-%H%M%S", &local);
  return text;
}

// "child-2.sqlite" in `folder` as "child-2-2027-01-03-150102.sqlite", with a number added while taken.
fs::path freeName(const fs::path& folder, const std::string& name) {
  std::string stem = fs::path(name).stem().string() + "-" + timestamp();
  fs::path candidate = folder / (stem + kStoreExtension);
  std::error_code ignored;
  // The stamp counts whole seconds, so a second move of one store within a second finds its name
  // taken and gets "-2", the next "-3".
  for (int n = 2; fs::exists(candidate, ignored); ++n)
    candidate = folder / (stem + "-" + std::to_string(n) + kStoreExtension);
  return candidate;
}

class SqliteStoreFolder final : public StoreFolder {
 public:
  explicit SqliteStoreFolder(std::string dir) : dir_(std::move(dir)) {}

  std::unique_ptr<Prefs> open(const std::string& name) override {
    std::string error;
    if (auto store = openSqlitePrefs((fs::path(dir_) / name).string(), error)) return store;
    logError(error + "; this progress is kept in memory for this run only");
    return makeMemoryPrefs();
  }

  std::vector<std::string> stores() const override {
    std::vector<std::string> names;
    std::error_code error;
    // With an error code given, a directory that cannot be opened yields an empty range, so the
    // list comes back empty.
    for (const auto& entry : fs::directory_iterator(dir_, error)) {
      std::error_code ignored;
      // The extension runs from the last dot, so "prefs.sqlite-wal" has ".sqlite-wal" and is left
      // out. Subfolders are not searched, which keeps removed stores off the list.
      if (entry.path().extension() == kStoreExtension && entry.is_regular_file(ignored))
        names.push_back(entry.path().filename().string());
    }
    std::sort(names.begin(), names.end());
    return names;
  }

  std::string moveAside(const std::string& name, std::string& error) override {
    fs::path folder = fs::path(dir_) / kRemovedFolder;
    std::error_code code;
    // A folder that already exists is not an error here.
    fs::create_directories(folder, code);
    if (code) {
      error = "cannot make " + folder.string() + ": " + code.message();
      return "";
    }
    fs::path from = fs::path(dir_) / name, to = freeName(folder, name);
    // A POSIX rename replaces an existing target, which is why a free name is picked first.
    fs::rename(from, to, code);
    if (code) {
      error = "cannot move " + from.string() + " to " + to.string() + ": " + code.message();
      return "";
    }
    // A journal left by a connection that did not close in order still belongs to the store.
    std::error_code absent;
    // SQLite looks for the journal under the database's own name plus "-wal", so it must take the
    // same new name. After an orderly close there is usually none, hence the ignored error.
    fs::rename(from.string() + "-wal", to.string() + "-wal", absent);
    // This is only an index over the journal, which SQLite rebuilds.
    fs::remove(from.string() + "-shm", absent);
    return fs::relative(to, dir_, absent).string();
  }

 private:
  std::string dir_;
};

// Each store is a memory store that outlives the handles given out, as a file would.
class SharedMemoryPrefs final : public Prefs {
 public:
  explicit SharedMemoryPrefs(std::shared_ptr<MemoryPrefs> values) : values_(std::move(values)) {}
  void SetInt(const std::string& key, int32_t value) override { values_->SetInt(key, value); }
  void SetFloat(const std::string& key, float value) override { values_->SetFloat(key, value); }
  void SetString(const std::string& key, const std::string& value) override {
    values_->SetString(key, value);
  }
  std::optional<Value> Get(const std::string& key) const override { return values_->Get(key); }
  void DeleteKey(const std::string& key) override { values_->DeleteKey(key); }
  void DeleteAll() override { values_->DeleteAll(); }
  void Save() override {}
  std::vector<std::string> Keys() const override { return values_->Keys(); }

 private:
  // Shared with the folder's map, so a handle keeps working after its store is moved aside.
  std::shared_ptr<MemoryPrefs> values_;
};

class MemoryStoreFolder final : public StoreFolder {
 public:
  std::unique_ptr<Prefs> open(const std::string& name) override {
    // A new name gets a null pointer here, filled on the next line; a known name gives the same
    // values again.
    auto& values = stores_[name];
    if (!values) values = std::make_shared<MemoryPrefs>();
    return std::make_unique<SharedMemoryPrefs>(values);
  }
  std::vector<std::string> stores() const override {
    std::vector<std::string> names;
    // The map iterates in key order, so the names are already sorted.
    for (const auto& entry : stores_) names.push_back(entry.first);
    return names;
  }
  std::string moveAside(const std::string& name, std::string&) override {
    std::string aside = std::string(kRemovedFolder) + "/" + name;
    // The values go once no handle holds them; nothing is stored under the returned path.
    stores_.erase(name);
    return aside;
  }

 private:
  std::map<std::string, std::shared_ptr<MemoryPrefs>> stores_;
};

}  // namespace

std::unique_ptr<StoreFolder> makeSqliteStoreFolder(std::string dir) {
  return std::make_unique<SqliteStoreFolder>(std::move(dir));
}

std::unique_ptr<StoreFolder> makeMemoryStoreFolder() { return std::make_unique<MemoryStoreFolder>(); }

}  // namespace engine
