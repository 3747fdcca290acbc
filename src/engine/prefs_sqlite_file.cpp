#include "engine/prefs_sqlite_file.h"

#include <stdlib.h>
#include <sys/stat.h>

#include <cerrno>
#include <cmath>
#include <cstring>
#include <ctime>
#include <filesystem>
#include <limits>
#include <optional>
#include <vector>

#include "engine/log.h"

namespace engine::prefs_file {
namespace {

constexpr int64_t kLayoutVersion = 1;
// Compared with the table's stored text to recognise a store of ours.
constexpr const char* kCreateTable = "CREATE TABLE prefs (key TEXT PRIMARY KEY NOT NULL, value ANY) STRICT";
// Where values that the store cannot hold are kept, so that nothing stored is ever thrown away.
constexpr const char* kCreateAside =
    "CREATE TABLE IF NOT EXISTS prefs_aside (key TEXT NOT NULL, value ANY, reason TEXT NOT NULL, "
    "moved TEXT NOT NULL) STRICT";
// Only this program writes its store (the data folder is locked), so a lock is never held for long.
constexpr int kBusyMilliseconds = 1000;

struct Unreadable {
  std::string key;
  std::string reason;
};

struct Rows {
  Values values;
  std::vector<Unreadable> unreadable;
};

// The value of a row, or nothing with `reason` saying why it is not a value the store holds.
std::optional<Prefs::Value> readValue(const sqlite::Statement& row, std::string& reason) {
  switch (row.columnType(1)) {
    case SQLITE_INTEGER: {
      int64_t value = row.columnInt(1);
      if (value >= std::numeric_limits<int32_t>::min() && value <= std::numeric_limits<int32_t>::max())
        return static_cast<int32_t>(value);
      reason = "an integer beyond 32 bits (" + std::to_string(value) + ")";
      return std::nullopt;
    }
    case SQLITE_FLOAT: {
      double value = row.columnDouble(1);
      if (!std::isfinite(value) || std::abs(value) <= std::numeric_limits<float>::max())
        return static_cast<float>(value);
      reason = "a number beyond 32-bit floats (" + std::to_string(value) + ")";
      return std::nullopt;
    }
    case SQLITE_TEXT:
      return row.columnText(1);
    case SQLITE_NULL:  // SQLite stores a NaN as NULL
      return std::numeric_limits<float>::quiet_NaN();
    default:
      reason = "a value of a type the game does not store";
      return std::nullopt;
  }
}

// Every row of the store; with `tolerant`, a fault partway ends the reading with what came before it.
Rows readRows(sqlite::Db& db, bool tolerant) {
  Rows rows;
  try {
    sqlite::Statement select = db.prepare("SELECT key, value FROM prefs");
    while (select.step()) {
      std::string key = select.columnText(0);
      std::string reason;
      if (std::optional<Prefs::Value> value = readValue(select, reason))
        rows.values[key] = std::move(*value);
      else
        rows.unreadable.push_back({key, reason});
    }
  } catch (const sqlite::Error&) {
    if (!tolerant) throw;
  }
  return rows;
}

void reportUnreadable(const std::string& path, const std::vector<Unreadable>& unreadable, bool setAside) {
  for (const Unreadable& value : unreadable)
    logError(path + ": the value under the key \"" + value.key + "\" is " + value.reason + "; " +
             (setAside ? "moved it to the table prefs_aside; " : "") + "the key reads as missing");
}

void setAside(sqlite::Db& db, const std::vector<Unreadable>& unreadable) {
  if (unreadable.empty()) return;
  sqlite::Transaction move(db);
  db.exec(kCreateAside);
  sqlite::Statement copy = db.prepare(
      "INSERT INTO prefs_aside (key, value, reason, moved) "
      "SELECT key, value, ?2, datetime('now') FROM prefs WHERE key = ?1");
  sqlite::Statement erase = db.prepare("DELETE FROM prefs WHERE key = ?1");
  for (const Unreadable& value : unreadable) {
    copy.bind(1, value.key);
    copy.bind(2, value.reason);
    copy.step();
    copy.reset();
    erase.bind(1, value.key);
    erase.step();
    erase.reset();
  }
  move.commit();
}

void checkLayout(sqlite::Db& db) {
  std::string integrity = db.queryText("PRAGMA quick_check(1)");
  // The report's last line names the fault.
  if (integrity != "ok") throw sqlite::BrokenFile("damaged: " + integrity.substr(integrity.rfind('\n') + 1));
  int64_t version = db.queryInt("PRAGMA user_version");
  std::string table = db.queryText("SELECT sql FROM sqlite_schema WHERE type = 'table' AND name = 'prefs'");
  if (version == kLayoutVersion && table == kCreateTable) return;
  if (version > kLayoutVersion && !table.empty())
    throw sqlite::NewerLayout("it was written by a newer version of the game (layout " +
                              std::to_string(version) + ")");
  if (version != 0 || db.queryInt("SELECT count(*) FROM sqlite_schema") != 0) {
    throw sqlite::BrokenFile("unknown layout");
  }
  sqlite::Transaction create(db);
  db.exec(kCreateTable);
  db.exec(("PRAGMA user_version = " + std::to_string(kLayoutVersion)).c_str());
  create.commit();
}

Opened openStore(const std::string& path) {
  sqlite::Db db(path);
  if (db.isReadOnly()) throw sqlite::Error("the file is read-only");
  db.busyTimeout(kBusyMilliseconds);
  // A file found broken goes aside together with its journal, both untouched.
  db.keepJournalOnClose(true);
  db.exec("PRAGMA synchronous = FULL");
  checkLayout(db);
  db.exec("PRAGMA journal_mode = WAL");
  Rows rows = readRows(db, false);
  setAside(db, rows.unreadable);
  reportUnreadable(path, rows.unreadable, true);
  db.keepJournalOnClose(false);
  return {std::move(db), std::move(rows.values)};
}

std::string freeAsidePath(const std::string& path) {
  std::string base = path + ".broken-" + std::to_string(std::time(nullptr));
  std::string candidate = base;
  for (int n = 2; std::filesystem::exists(candidate); ++n) candidate = base + "-" + std::to_string(n);
  return candidate;
}

// Returns where the file went.
std::string moveAside(const std::string& path) {
  std::string aside = freeAsidePath(path);
  std::error_code error;
  std::filesystem::rename(path, aside, error);
  if (error) throw sqlite::Error("cannot move the broken store to " + aside + ": " + error.message());
  // Its journal goes with it; an empty journal and the journal index are of no use.
  std::error_code absent;
  if (std::filesystem::file_size(path + "-wal", absent) == 0) std::filesystem::remove(path + "-wal", absent);
  std::filesystem::rename(path + "-wal", aside + "-wal", absent);
  std::filesystem::remove(path + "-shm", absent);
  return aside;
}

// The values a broken file still gives.
Values salvage(const std::string& path) {
  try {
    return readWithoutWriting(path);
  } catch (const sqlite::Error&) {
    return {};
  }
}

std::set<std::string> keysOf(const Values& values) {
  std::set<std::string> keys;
  for (const auto& entry : values) keys.insert(entry.first);
  return keys;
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

// The store and its journal files must be plain files (or links to them): SQLite would wait for ever on
// a FIFO and read a device. Refused before SQLite opens any of them.
void refuseUnlessPlainFiles(const std::string& path) {
  for (const char* suffix : {"", "-wal", "-shm", "-journal"}) {
    std::string file = path + suffix;
    struct stat link = {};
    struct stat target = {};
    if (lstat(file.c_str(), &link) != 0) continue;  // not there: SQLite makes it
    if (stat(file.c_str(), &target) != 0)
      throw sqlite::Error(file + " is a link to nothing (" + std::strerror(errno) + ")");
    if (S_ISREG(target.st_mode)) continue;
    const char* kind = S_ISDIR(target.st_mode)    ? "a folder"
                       : S_ISFIFO(target.st_mode) ? "a FIFO"
                       : S_ISSOCK(target.st_mode) ? "a socket"
                                                  : "a device";
    throw sqlite::Error(file + " is " + kind + ", not a file");
  }
}

bool hasJournal(const std::string& path) {
  std::error_code absent;
  return std::filesystem::file_size(path + "-wal", absent) > 0 && !absent;
}

Values readRowsOf(sqlite::Db db, const std::string& path) {
  db.queryInt("PRAGMA user_version");
  Rows rows = readRows(db, true);
  reportUnreadable(path, rows.unreadable, false);
  return std::move(rows.values);
}

// What the store and its journal hold together, read from a copy of both in a temporary folder, where the
// journal's index can be made.
Values readCopyWithJournal(const std::string& path) {
  std::string pattern = (std::filesystem::temp_directory_path() / "bukva-store-XXXXXX").string();
  if (!mkdtemp(pattern.data())) throw sqlite::Error("cannot make a folder to read the store's journal in");
  std::filesystem::path folder(pattern);
  std::string copy = (folder / "prefs.sqlite").string();
  std::error_code error;
  std::filesystem::copy_file(path, copy, error);
  if (!error) std::filesystem::copy_file(path + "-wal", copy + "-wal", error);
  auto removeCopy = [&] {
    std::error_code ignored;
    std::filesystem::remove_all(folder, ignored);
  };
  if (error) {
    removeCopy();
    throw sqlite::Error("cannot copy the store to read its journal: " + error.message());
  }
  try {
    Values values = readRowsOf(sqlite::Db(copy), path);
    removeCopy();
    return values;
  } catch (const sqlite::Error&) {
    removeCopy();
    throw;
  }
}

}  // namespace

Opened openForWriting(const std::string& path) {
  refuseUnlessPlainFiles(path);
  try {
    return openStore(path);
  } catch (const sqlite::BrokenFile& broken) {
    Values salvaged = salvage(path);
    std::string aside = moveAside(path);
    Opened fresh = openStore(path);
    writeKeys(fresh.db, salvaged, keysOf(salvaged), false);
    fresh.values = std::move(salvaged);
    std::string kept = fresh.values.empty() ? ""
                                            : " with the " + std::to_string(fresh.values.size()) +
                                                  " values that could still be read";
    logError(path + " is not a valid preference store (" + broken.what() + "); moved it to " + aside +
             " and started a new one" + kept);
    return fresh;
  }
}

Values readWithoutWriting(const std::string& path) {
  refuseUnlessPlainFiles(path);
  // A read-only connection needs the journal's index; where that cannot be made, a journal's committed
  // saves are read from a copy, and a store without one is read as immutable.
  try {
    return readRowsOf(sqlite::Db::readOnly(path, false), path);
  } catch (const sqlite::Error&) {
    if (hasJournal(path)) return readCopyWithJournal(path);
  }
  return readRowsOf(sqlite::Db::readOnly(path, true), path);
}

void writeKeys(sqlite::Db& db, const Values& values, const std::set<std::string>& keys, bool clearFirst) {
  sqlite::Transaction transaction(db);
  if (clearFirst) db.exec("DELETE FROM prefs");
  sqlite::Statement upsert = db.prepare("INSERT OR REPLACE INTO prefs (key, value) VALUES (?1, ?2)");
  sqlite::Statement erase = db.prepare("DELETE FROM prefs WHERE key = ?1");
  for (const std::string& key : keys) {
    auto it = values.find(key);
    sqlite::Statement& statement = it == values.end() ? erase : upsert;
    statement.bind(1, key);
    if (it != values.end()) bindValue(statement, 2, it->second);
    statement.step();
    statement.reset();
  }
  transaction.commit();
}

}  // namespace engine::prefs_file
