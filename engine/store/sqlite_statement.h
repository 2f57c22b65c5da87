#pragma once
// One prepared SQLite statement, finalised with its owner.
//
// Values only ever reach SQL through Bind*, never through the statement text. Run() steps a
// statement that returns no rows and resets it for the next use; Step() is for row queries.
#include <cstdint>
#include <string>
#include <string_view>

struct sqlite3;
struct sqlite3_stmt;

namespace engine {

class SqliteStatement {
 public:
  SqliteStatement() = default;
  // Prepares `sql` on `db`; ok() tells whether that worked.
  SqliteStatement(sqlite3* db, std::string_view sql);
  ~SqliteStatement();
  SqliteStatement(SqliteStatement&& other) noexcept;
  SqliteStatement& operator=(SqliteStatement&& other) noexcept;
  SqliteStatement(const SqliteStatement&) = delete;
  SqliteStatement& operator=(const SqliteStatement&) = delete;

  bool ok() const { return stmt_ != nullptr; }
  // The SQLite result code of the last failed call (prepare, bind or step).
  int error() const { return error_; }

  bool BindText(int index, std::string_view text);
  bool BindInt(int index, std::int64_t value);
  bool BindDouble(int index, double value);

  // Steps once: true while a row is ready. At the end or on an error it returns false; error()
  // is SQLITE_OK (0) at a clean end.
  bool Step();
  // Steps a statement that returns no rows, then resets it and clears its bindings.
  bool Run();
  void Reset();

  int ColumnType(int column) const;
  std::string ColumnText(int column) const;
  std::int64_t ColumnInt(int column) const;
  double ColumnDouble(int column) const;

 private:
  sqlite3_stmt* stmt_ = nullptr;
  int error_ = 0;
};

}  // namespace engine
