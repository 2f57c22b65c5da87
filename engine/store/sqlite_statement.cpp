/*
 * Owns one sqlite3_stmt and turns SQLite's result codes into a bool plus a remembered error_. The
 * constructor prepares the statement, the binds fill its parameters, then the caller either steps
 * through rows and reads columns, or executes and resets it in one call. With no prepared
 * statement, binds and steps return false and column reads give a null type, zero or empty text.
 */
#include "engine/store/sqlite_statement.h"

#include <sqlite3.h>

#include <utility>

namespace engine {

SqliteStatement::SqliteStatement(sqlite3* db, std::string_view sql) {
  if (db == nullptr) {
    error_ = SQLITE_MISUSE;
    return;
  }
  error_ = sqlite3_prepare_v2(db, sql.data(), static_cast<int>(sql.size()), &stmt_, nullptr);
  if (error_ != SQLITE_OK) {
    sqlite3_finalize(stmt_);
    stmt_ = nullptr;
  }
}

SqliteStatement::~SqliteStatement() { sqlite3_finalize(stmt_); }

SqliteStatement::SqliteStatement(SqliteStatement&& other) noexcept
    : stmt_(std::exchange(other.stmt_, nullptr)), error_(other.error_) {}

SqliteStatement& SqliteStatement::operator=(SqliteStatement&& other) noexcept {
  if (this != &other) {
    // Assigning an empty SqliteStatement therefore finalises the held one, which PrefsFile does
    // before closing its connection.
    sqlite3_finalize(stmt_);
    stmt_ = std::exchange(other.stmt_, nullptr);
    error_ = other.error_;
  }
  return *this;
}

bool SqliteStatement::BindText(int index, std::string_view text) {
  if (stmt_ == nullptr) return false;
  // SQLITE_TRANSIENT: SQLite copies the bytes, so the caller's buffer may go at once.
  error_ = sqlite3_bind_text(stmt_, index, text.data(), static_cast<int>(text.size()), SQLITE_TRANSIENT);
  return error_ == SQLITE_OK;
}

bool SqliteStatement::BindInt(int index, std::int64_t value) {
  if (stmt_ == nullptr) return false;
  error_ = sqlite3_bind_int64(stmt_, index, value);
  return error_ == SQLITE_OK;
}

bool SqliteStatement::BindDouble(int index, double value) {
  if (stmt_ == nullptr) return false;
  error_ = sqlite3_bind_double(stmt_, index, value);
  return error_ == SQLITE_OK;
}

bool SqliteStatement::Step() {
  if (stmt_ == nullptr) return false;
  const int rc = sqlite3_step(stmt_);
  if (rc == SQLITE_ROW) return true;
  // SQLITE_DONE is 101 but is stored as 0, so after a row loop error() tells a clean end from a
  // failure.
  error_ = rc == SQLITE_DONE ? SQLITE_OK : rc;
  return false;
}

bool SqliteStatement::Run() {
  if (stmt_ == nullptr) return false;
  const int rc = sqlite3_step(stmt_);
  error_ = (rc == SQLITE_DONE || rc == SQLITE_ROW) ? SQLITE_OK : rc;
  // Reset even after a failure: SQLite refuses binds on a statement that is still mid-run.
  Reset();
  return error_ == SQLITE_OK;
}

void SqliteStatement::Reset() {
  if (stmt_ == nullptr) return;
  sqlite3_reset(stmt_);
  sqlite3_clear_bindings(stmt_);
}

int SqliteStatement::ColumnType(int column) const { return stmt_ ? sqlite3_column_type(stmt_, column) : SQLITE_NULL; }

std::string SqliteStatement::ColumnText(int column) const {
  if (stmt_ == nullptr) return {};
  const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(stmt_, column));
  // Asked after the text call, which may convert the value and change its length; the count also
  // keeps embedded zero bytes.
  const int bytes = sqlite3_column_bytes(stmt_, column);
  return text ? std::string(text, static_cast<std::size_t>(bytes)) : std::string();
}

std::int64_t SqliteStatement::ColumnInt(int column) const { return stmt_ ? sqlite3_column_int64(stmt_, column) : 0; }

double SqliteStatement::ColumnDouble(int column) const { return stmt_ ? sqlite3_column_double(stmt_, column) : 0; }

}  // namespace engine
