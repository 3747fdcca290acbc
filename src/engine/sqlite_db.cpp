/*
 * Wraps SQLite connections, statements and transactions, and turns failed result codes into
 * exceptions. A Db prepares statements, which are bound, stepped until no row is left, and reset
 * before they are bound anew. A Transaction begins when constructed and rolls back when destroyed
 * unless its commit succeeded.
 */
#include "engine/sqlite_db.h"

#include <cstdio>
#include <cstring>

namespace engine::sqlite {
namespace {

// SQLite's message, with the system's reason when a call to the system failed.
std::string describe(sqlite3* db, int code) {
  // Opening can fail without yielding a handle, when memory runs out; only the code's general text
  // is left then.
  if (!db) return sqlite3_errstr(code);
  std::string message = sqlite3_errmsg(db);
  if (int systemError = sqlite3_system_errno(db)) {
    message += std::string(" (") + std::strerror(systemError) + ")";
  }
  return message;
}

void throwOnError(sqlite3* db, int code) {
  if (code == SQLITE_OK || code == SQLITE_ROW || code == SQLITE_DONE) return;
  // The low byte of an extended code is its primary code: SQLITE_CORRUPT_VTAB, 267, gives 11,
  // SQLITE_CORRUPT.
  int primary = code & 0xff;
  if (primary == SQLITE_NOTADB || primary == SQLITE_CORRUPT) throw BrokenFile(sqlite3_errmsg(db));
  throw Error(describe(db, code));
}

// A path as a file: URI, with the characters that mean something in a URI escaped. An absolute path gets
// the empty authority, so that one starting with "//" is not read as a host.
std::string fileUri(const std::string& path) {
  std::string uri = path.starts_with('/') ? "file://" : "file:";
  for (unsigned char c : path) {
    // A bare ? or # would end the path early, and a literal "%20" in a name would be decoded to a
    // space; it becomes "%2520".
    if (c == '%' || c == '?' || c == '#' || c < 0x20) {
      char escaped[4];
      std::snprintf(escaped, sizeof escaped, "%%%02X", c);
      uri += escaped;
    } else {
      uri += static_cast<char>(c);
    }
  }
  return uri;
}

}  // namespace

Statement::Statement(sqlite3* db, const char* sql) : db_(db) {
  throwOnError(db_, sqlite3_prepare_v2(db_, sql, -1, &stmt_, nullptr));
}

void Statement::bind(int index, int64_t value) { throwOnError(db_, sqlite3_bind_int64(stmt_, index, value)); }

void Statement::bind(int index, double value) { throwOnError(db_, sqlite3_bind_double(stmt_, index, value)); }

void Statement::bind(int index, const std::string& value) {
  auto size = static_cast<int>(value.size());
  // SQLITE_TRANSIENT makes SQLite copy the text, so the caller's string need not live until the
  // step.
  throwOnError(db_, sqlite3_bind_text(stmt_, index, value.data(), size, SQLITE_TRANSIENT));
}

bool Statement::step() {
  int code = sqlite3_step(stmt_);
  throwOnError(db_, code);
  return code == SQLITE_ROW;
}

void Statement::reset() {
  // The result only repeats the error of the last step, which step has thrown already. Bindings
  // survive a reset, hence the separate clearing, after which parameters are NULL.
  sqlite3_reset(stmt_);
  sqlite3_clear_bindings(stmt_);
}

std::string Statement::columnText(int column) const {
  auto text = reinterpret_cast<const char*>(sqlite3_column_text(stmt_, column));
  // NULL reads as an empty string. The explicit byte count keeps zero bytes inside the text.
  return text ? std::string(text, sqlite3_column_bytes(stmt_, column)) : std::string();
}

Db::Db(const std::string& path) : Db(path, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE) {}

Db Db::readOnly(const std::string& path, bool immutable) {
  return Db(fileUri(path) + (immutable ? "?immutable=1" : "?mode=ro"),
            SQLITE_OPEN_READONLY | SQLITE_OPEN_URI);
}

Db::Db(const std::string& name, int flags) {
  int code = sqlite3_open_v2(name.c_str(), &db_, flags, nullptr);
  if (code != SQLITE_OK) {
    std::string message = describe(db_, code);
    // A failed open usually still yields a handle, and the destructor does not run for a
    // constructor that throws, so it is closed here, after its message has been read.
    sqlite3_close_v2(db_);
    db_ = nullptr;
    throw Error(message);
  }
}

void Db::keepJournalOnClose(bool keep) {
  throwOnError(db_, sqlite3_db_config(db_, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, keep ? 1 : 0, nullptr));
}

void Db::exec(const char* sql) { throwOnError(db_, sqlite3_exec(db_, sql, nullptr, nullptr, nullptr)); }

std::string Db::queryText(const char* sql) {
  Statement query = prepare(sql);
  return query.step() ? query.columnText(0) : std::string();
}

int64_t Db::queryInt(const char* sql) {
  Statement query = prepare(sql);
  return query.step() ? query.columnInt(0) : 0;
}

Transaction::~Transaction() {
  if (committed_) return;
  try {
    db_.exec("ROLLBACK");
  } catch (const Error&) {
    // A failed commit may have rolled the transaction back already.
  }
}

void Transaction::commit() {
  db_.exec("COMMIT");
  // Reached only when COMMIT succeeded; if it throws, the destructor still tries a rollback.
  committed_ = true;
}

}  // namespace engine::sqlite
