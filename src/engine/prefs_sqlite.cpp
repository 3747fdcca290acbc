#include <sys/stat.h>

#include <ctime>
#include <filesystem>
#include <limits>
#include <set>

#include "engine/log.h"
#include "engine/prefs_memory.h"
#include "engine/sqlite_db.h"

namespace engine {
namespace {

using Values = std::map<std::string, Prefs::Value>;

constexpr int64_t kLayoutVersion = 1;
// Compared with the table's stored text to recognise a store of ours.
constexpr const char* kCreateTable = "CREATE TABLE prefs (key TEXT PRIMARY KEY NOT NULL, value ANY) STRICT";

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

void checkLayout(sqlite::Db& db) {
  std::string integrity = db.queryText("PRAGMA quick_check(1)");
  // The report's last line names the fault.
  if (integrity != "ok") throw sqlite::BrokenFile("damaged: " + integrity.substr(integrity.rfind('\n') + 1));
  int64_t version = db.queryInt("PRAGMA user_version");
  if (version == kLayoutVersion &&
      db.queryText("SELECT sql FROM sqlite_schema WHERE type = 'table' AND name = 'prefs'") == kCreateTable) {
    return;
  }
  if (version != 0 || db.queryInt("SELECT count(*) FROM sqlite_schema") != 0) {
    throw sqlite::BrokenFile("unknown layout");
  }
  sqlite::Transaction create(db);
  db.exec(kCreateTable);
  db.exec(("PRAGMA user_version = " + std::to_string(kLayoutVersion)).c_str());
  create.commit();
}

Prefs::Value readValue(const sqlite::Statement& row, const std::string& key) {
  switch (row.columnType(1)) {
    case SQLITE_INTEGER: {
      int64_t value = row.columnInt(1);
      if (value < std::numeric_limits<int32_t>::min() || value > std::numeric_limits<int32_t>::max()) {
        throw sqlite::BrokenFile("integer out of range under key " + key);
      }
      return static_cast<int32_t>(value);
    }
    case SQLITE_FLOAT:
      return static_cast<float>(row.columnDouble(1));
    case SQLITE_TEXT:
      return row.columnText(1);
    case SQLITE_NULL:  // SQLite stores a NaN as NULL
      return std::numeric_limits<float>::quiet_NaN();
    default:
      throw sqlite::BrokenFile("value of unknown type under key " + key);
  }
}

Values loadValues(sqlite::Db& db) {
  Values values;
  sqlite::Statement rows = db.prepare("SELECT key, value FROM prefs");
  while (rows.step()) {
    std::string key = rows.columnText(0);
    values[key] = readValue(rows, key);
  }
  return values;
}

void bindValue(sqlite::Statement& statement, int index, const Prefs::Value& value) {
  if (auto number = std::get_if<int32_t>(&value)) {
    statement.bind(index, int64_t{*number});
  } else if (auto real = std::get_if<float>(&value)) {
    statement.bind(index, double{*real});
  } else {
    statement.bind(index, std::get<std::string>(value));
  }
}

struct OpenedStore {
  sqlite::Db db;
  Values values;
};

OpenedStore openStore(const std::string& path) {
  sqlite::Db db(path);
  // A file found broken goes aside together with its journal, both untouched.
  db.keepJournalOnClose(true);
  db.exec("PRAGMA synchronous = FULL");
  checkLayout(db);
  db.exec("PRAGMA journal_mode = WAL");
  Values values = loadValues(db);
  db.keepJournalOnClose(false);
  return {std::move(db), std::move(values)};
}

std::string freeAsidePath(const std::string& path) {
  std::string base = path + ".broken-" + std::to_string(std::time(nullptr));
  std::string candidate = base;
  for (int n = 2; std::filesystem::exists(candidate); ++n) candidate = base + "-" + std::to_string(n);
  return candidate;
}

void moveAside(const std::string& path, const std::string& reason) {
  std::string aside = freeAsidePath(path);
  std::error_code error;
  std::filesystem::rename(path, aside, error);
  if (error) throw sqlite::Error("cannot move the broken store to " + aside + ": " + error.message());
  // Its journal goes with it; an empty journal and the journal index are of no use.
  std::error_code absent;
  if (std::filesystem::file_size(path + "-wal", absent) == 0) std::filesystem::remove(path + "-wal", absent);
  std::filesystem::rename(path + "-wal", aside + "-wal", absent);
  std::filesystem::remove(path + "-shm", absent);
  logError(path + " is not a valid preference store (" + reason + "); moved it to " + aside +
           " and started a new one");
}

OpenedStore openOrRenew(const std::string& path) {
  try {
    return openStore(path);
  } catch (const sqlite::BrokenFile& broken) {
    moveAside(path, broken.what());
    return openStore(path);
  }
}

// The values live in memory; Save writes the keys changed since the last good save.
class SqlitePrefs final : public MemoryPrefs {
 public:
  SqlitePrefs(std::string path, OpenedStore opened)
      : path_(std::move(path)), db_(std::move(opened.db)), file_(fileIdOf(path_)) {
    values_ = std::move(opened.values);
  }
  ~SqlitePrefs() override { Save(); }

  void SetInt(const std::string& key, int32_t value) override {
    MemoryPrefs::SetInt(key, value);
    changed_.insert(key);
  }
  void SetFloat(const std::string& key, float value) override {
    MemoryPrefs::SetFloat(key, value);
    changed_.insert(key);
  }
  void SetString(const std::string& key, const std::string& value) override {
    MemoryPrefs::SetString(key, value);
    changed_.insert(key);
  }
  void DeleteKey(const std::string& key) override {
    MemoryPrefs::DeleteKey(key);
    changed_.insert(key);
  }
  void DeleteAll() override {
    MemoryPrefs::DeleteAll();
    changed_.clear();
    clearOnSave_ = true;
  }

  void Save() override {
    if (changed_.empty() && !clearOnSave_) return;
    try {
      if (!db_ || fileIdOf(path_) != file_) reconnect();
      writeChanges();
    } catch (const sqlite::Error& error) {
      logError("cannot save the preferences to " + path_ + ": " + error.what() +
               "; the changes are kept for the next save");
    }
  }

 private:
  // The file is gone or replaced, so it no longer holds what was saved: write everything anew.
  void reconnect() {
    db_.reset();
    clearOnSave_ = true;
    for (const auto& entry : values_) changed_.insert(entry.first);
    db_.emplace(openOrRenew(path_).db);
    file_ = fileIdOf(path_);
  }

  void writeChanges() {
    sqlite::Transaction transaction(*db_);
    if (clearOnSave_) db_->exec("DELETE FROM prefs");
    sqlite::Statement upsert = db_->prepare("INSERT OR REPLACE INTO prefs (key, value) VALUES (?1, ?2)");
    sqlite::Statement erase = db_->prepare("DELETE FROM prefs WHERE key = ?1");
    for (const std::string& key : changed_) {
      auto it = values_.find(key);
      sqlite::Statement& statement = it == values_.end() ? erase : upsert;
      statement.bind(1, key);
      if (it != values_.end()) bindValue(statement, 2, it->second);
      statement.step();
      statement.reset();
    }
    transaction.commit();
    changed_.clear();
    clearOnSave_ = false;
  }

  std::string path_;
  std::optional<sqlite::Db> db_;
  std::optional<FileId> file_;
  std::set<std::string> changed_;
  bool clearOnSave_ = false;
};

}  // namespace

std::unique_ptr<Prefs> openSqlitePrefs(const std::string& path, std::string& error) {
  try {
    return std::make_unique<SqlitePrefs>(path, openOrRenew(path));
  } catch (const sqlite::Error& failure) {
    error = path + ": " + failure.what();
    return nullptr;
  }
}

}  // namespace engine
