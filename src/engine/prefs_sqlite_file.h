#pragma once
// The preference store's SQLite file: opening it, reading what it holds and writing changed keys. The
// store that keeps the values in memory is in prefs_sqlite.cpp.
#include <map>
#include <set>
#include <string>

#include "engine/prefs.h"
#include "engine/sqlite_db.h"

namespace engine::prefs_file {

using Values = std::map<std::string, Prefs::Value>;

// A store file open for writing, with what it holds.
struct Opened {
  sqlite::Db db;
  Values values;
};

// Opens the file for writing; a missing or empty file becomes an empty store. A value that is not one the
// store holds (an integer beyond 32 bits, a value of another type) is moved into the table prefs_aside
// with a line on stderr, and its key reads as missing. A broken or foreign file is moved aside with its
// journal, with a line saying where to, and a fresh store starts with the values it still gave.
// Throws sqlite::NewerLayout for a store of a newer layout and sqlite::Error when the file cannot be
// opened or written.
Opened openForWriting(const std::string& path);

// What the file holds, as far as it can be read, without changing it; a value that is not one the store
// holds is left out with a line on stderr. Throws sqlite::Error when the file cannot be read at all.
Values readWithoutWriting(const std::string& path);

// Writes `keys` in one transaction: each with its value in `values`, or erased when it has none there.
// With `clearFirst` every other key is erased too.
void writeKeys(sqlite::Db& db, const Values& values, const std::set<std::string>& keys, bool clearFirst);

}  // namespace engine::prefs_file
