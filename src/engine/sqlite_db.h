#pragma once
#include <sqlite3.h>

#include <cstdint>
#include <stdexcept>
#include <string>

// A thin layer over the SQLite C interface for the preference store: owned handles and errors as
// exceptions.
namespace engine::sqlite {

class Error : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// The file is not a database of the expected kind: damaged, foreign or of an unknown layout.
class BrokenFile : public Error {
 public:
  using Error::Error;
};

class Statement {
 public:
  Statement(sqlite3* db, const char* sql);
  Statement(Statement&& other) noexcept : db_(other.db_), stmt_(other.stmt_) { other.stmt_ = nullptr; }
  Statement(const Statement&) = delete;
  Statement& operator=(const Statement&) = delete;
  ~Statement() { sqlite3_finalize(stmt_); }

  // Parameters are numbered from 1.
  void bind(int index, int64_t value);
  void bind(int index, double value);
  void bind(int index, const std::string& value);
  // True while a row is ready; false when the statement has run to its end.
  bool step();
  // Makes the statement ready to run again with new parameters.
  void reset();

  // Columns are numbered from 0.
  int columnType(int column) const { return sqlite3_column_type(stmt_, column); }
  int64_t columnInt(int column) const { return sqlite3_column_int64(stmt_, column); }
  double columnDouble(int column) const { return sqlite3_column_double(stmt_, column); }
  std::string columnText(int column) const;

 private:
  sqlite3* db_;
  sqlite3_stmt* stmt_ = nullptr;
};

// A store of a layout newer than this program knows: readable, perhaps, but not for this program to write.
class NewerLayout : public Error {
 public:
  using Error::Error;
};

class Db {
 public:
  // Opens the file for reading and writing, creating it when missing.
  explicit Db(const std::string& path);
  // Opens the file read-only, without changing it: `immutable` also leaves out the write-ahead journal
  // and its index, for a file in a folder that cannot hold them.
  static Db readOnly(const std::string& path, bool immutable);
  Db(Db&& other) noexcept : db_(other.db_) { other.db_ = nullptr; }
  Db(const Db&) = delete;
  Db& operator=(const Db&) = delete;
  ~Db() { sqlite3_close_v2(db_); }

  // True when the file could only be opened for reading.
  bool isReadOnly() const { return sqlite3_db_readonly(db_, "main") == 1; }
  // How long a statement waits for a lock another connection holds before it fails.
  void busyTimeout(int milliseconds) { sqlite3_busy_timeout(db_, milliseconds); }
  // While set, closing leaves the write-ahead journal as it is instead of folding it into the file.
  void keepJournalOnClose(bool keep);
  void exec(const char* sql);
  Statement prepare(const char* sql) { return Statement(db_, sql); }
  // The first column of the first row the query gives.
  std::string queryText(const char* sql);
  int64_t queryInt(const char* sql);

 private:
  Db(const std::string& name, int flags);
  sqlite3* db_ = nullptr;
};

// Rolls back unless committed.
class Transaction {
 public:
  explicit Transaction(Db& db) : db_(db) { db_.exec("BEGIN IMMEDIATE"); }
  Transaction(const Transaction&) = delete;
  Transaction& operator=(const Transaction&) = delete;
  ~Transaction();
  void commit();

 private:
  Db& db_;
  bool committed_ = false;
};

}  // namespace engine::sqlite
