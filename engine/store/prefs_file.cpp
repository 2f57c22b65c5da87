#include "engine/store/prefs_file.h"

#include <sqlite3.h>

#include <algorithm>
#include <cfloat>
#include <cmath>
#include <cstdint>
#include <limits>
#include <system_error>
#include <type_traits>
#include <vector>

#include "engine/core/log.h"

namespace engine {
namespace fs = std::filesystem;

namespace {

// Marks the file as ours, so another program's database is never read as settings by mistake.
constexpr std::int64_t kApplicationId = 0x446F6A6F;  // "Dojo"
constexpr std::int64_t kSchemaVersion = 1;

// `value` has no declared type on purpose: SQLite then keeps each value's own storage class
// (integer, real or text), which is how an entry's type survives a reopen.
constexpr const char* kCreateSchema =
    "BEGIN;"
    "CREATE TABLE prefs (key TEXT PRIMARY KEY NOT NULL, value NOT NULL) WITHOUT ROWID;"
    "PRAGMA application_id = 1148152431;"
    "PRAGMA user_version = 1;"
    "COMMIT;";
static_assert(kApplicationId == 1148152431, "kCreateSchema spells the application id out");

// Write-ahead log: a frame's commit is one append to the log, cheaper than the rollback
// journal's copy-then-write, and a reader (a second connection in tests, a backup tool) never
// blocks the game's writer. FULL sync keeps a commit once it has returned, even on power loss:
// at most the frame in progress can be lost.
constexpr const char* kJournal = "PRAGMA journal_mode = WAL; PRAGMA synchronous = FULL;";

// SQLite's companions of a database file; they belong to it and move with it.
constexpr const char* kCompanions[] = {"-wal", "-shm", "-journal"};

// Values the store cannot use as they stand (too large, infinite, of a type nobody asked for)
// are copied here, with their key, before anything can replace them: nothing a player earned
// disappears because one build of the game could not read it. The pair is the key, so the same
// value found again on every start is kept and told about once.
constexpr const char* kCreateSetAside =
    "CREATE TABLE IF NOT EXISTS prefs_set_aside (key TEXT NOT NULL, value NOT NULL, reason TEXT NOT NULL, "
    "PRIMARY KEY (key, value)) WITHOUT ROWID";

enum class Decoded { Ok, Clamped, Unusable };

// Converts a stored value into the store's own types. An integer beyond 32 bits reads as the
// nearest one that fits, as a wallet that has reached the top would.
Decoded Decode(const SqliteStatement& row, PrefsValue& out, std::string& reason) {
  switch (row.ColumnType(1)) {
    case SQLITE_INTEGER: {
      const std::int64_t v = row.ColumnInt(1);
      const std::int64_t lo = std::numeric_limits<int>::min(), hi = std::numeric_limits<int>::max();
      out = static_cast<int>(std::clamp(v, lo, hi));
      if (v >= lo && v <= hi) return Decoded::Ok;
      reason = "integer " + std::to_string(v) + " beyond 32 bits, read as " + std::to_string(std::get<int>(out));
      return Decoded::Clamped;
    }
    case SQLITE_FLOAT: {
      const double v = row.ColumnDouble(1);
      if (!std::isfinite(v) || std::fabs(v) > FLT_MAX) {
        reason = "real number outside the single-precision range";
        return Decoded::Unusable;
      }
      out = static_cast<float>(v);
      return Decoded::Ok;
    }
    case SQLITE_TEXT:
      out = row.ColumnText(1);
      return Decoded::Ok;
    default:
      reason = "stored as a type the store does not keep";
      return Decoded::Unusable;
  }
}

}  // namespace

PrefsFile::PrefsFile(fs::path path, sqlite3* db) : path_(std::move(path)), db_(db) {}

PrefsFile::~PrefsFile() {
  // Statements go before the connection they were prepared on.
  for (SqliteStatement* s : {&begin_, &commit_, &rollback_, &upsert_, &erase_, &eraseAll_}) *s = SqliteStatement();
  sqlite3_close(db_);
}

std::unique_ptr<PrefsFile> PrefsFile::Open(const fs::path& path, PrefsMap& values) {
  std::error_code ec;
  if (path.has_parent_path()) fs::create_directories(path.parent_path(), ec);
  if (ec) {
    Log::Warn("Prefs: cannot create the folder of '" + path.string() + "' (" + ec.message() +
              "); settings are kept in memory for this run");
    return nullptr;
  }
  OpenResult result = OpenResult::Ok;
  std::string reason;
  if (auto file = TryOpen(path, values, result, reason)) return file;
  values.clear();
  if (result == OpenResult::Unreachable) {
    Log::Warn("Prefs: cannot open settings store '" + path.string() + "' (" + reason +
              "); the file is left as it is and settings are kept in memory for this run");
    return nullptr;
  }
  fs::path aside;
  if (!SetAside(path, aside)) {
    Log::Warn("Prefs: settings store '" + path.string() + "' cannot be read (" + reason +
              ") and cannot be moved aside; settings are kept in memory for this run");
    return nullptr;
  }
  Log::Warn("Prefs: settings store '" + path.string() + "' cannot be read (" + reason + "); moved it to '" +
            aside.string() + "' and started a fresh store");
  auto fresh = TryOpen(path, values, result, reason);
  if (!fresh) {
    Log::Warn("Prefs: cannot start a fresh settings store at '" + path.string() + "' (" + reason +
              "); settings are kept in memory for this run");
  }
  return fresh;
}

std::unique_ptr<PrefsFile> PrefsFile::TryOpen(const fs::path& path, PrefsMap& values, OpenResult& result,
                                              std::string& reason) {
  sqlite3* db = nullptr;
  const int rc = sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
  std::unique_ptr<PrefsFile> file(new PrefsFile(path, db));
  if (rc != SQLITE_OK) {
    result = file->Classify(rc, reason);
    return nullptr;
  }
  result = file->Prepare(values, reason);
  if (result != OpenResult::Ok) return nullptr;
  return file;
}

PrefsFile::OpenResult PrefsFile::Prepare(PrefsMap& values, std::string& reason) {
  OpenResult r = CheckIntegrity(reason);
  if (r == OpenResult::Ok) r = CheckSchema(reason);
  if (r == OpenResult::Ok && !Exec(kJournal)) r = Classify(sqlite3_extended_errcode(db_), reason);
  if (r == OpenResult::Ok && !Exec(kCreateSetAside)) r = Classify(sqlite3_extended_errcode(db_), reason);
  if (r == OpenResult::Ok) r = Load(values, reason);
  if (r == OpenResult::Ok && !PrepareWrites()) {
    reason = "the entries table has the wrong columns: " + LastError();
    r = OpenResult::Unreadable;
  }
  return r;
}

PrefsFile::OpenResult PrefsFile::CheckIntegrity(std::string& reason) {
  SqliteStatement check(db_, "PRAGMA quick_check");
  if (!check.ok()) return Classify(check.error(), reason);
  if (!check.Step()) return Classify(check.error(), reason);
  const std::string verdict = check.ColumnText(0);
  if (verdict == "ok") return OpenResult::Ok;
  // SQLite lists one problem per line; a log line stays one line.
  reason = "integrity check failed: " + verdict;
  std::replace(reason.begin(), reason.end(), '\n', ' ');
  return OpenResult::Unreadable;
}

PrefsFile::OpenResult PrefsFile::CheckSchema(std::string& reason) {
  SqliteStatement id(db_, "PRAGMA application_id");
  SqliteStatement version(db_, "PRAGMA user_version");
  SqliteStatement objects(db_, "SELECT count(*) FROM sqlite_master");
  for (SqliteStatement* s : {&id, &version, &objects}) {
    if (!s->Step()) return Classify(s->error(), reason);
  }
  const std::int64_t appId = id.ColumnInt(0), schema = version.ColumnInt(0);
  if (appId == kApplicationId && schema == kSchemaVersion) return OpenResult::Ok;
  if (appId == 0 && schema == 0 && objects.ColumnInt(0) == 0) {
    return Exec(kCreateSchema) ? OpenResult::Ok : Classify(sqlite3_extended_errcode(db_), reason);
  }
  reason = "not a settings store of this game (application id " + std::to_string(appId) + ", schema version " +
           std::to_string(schema) + ")";
  return OpenResult::Unreadable;
}

PrefsFile::OpenResult PrefsFile::Load(PrefsMap& values, std::string& reason) {
  SqliteStatement rows(db_, "SELECT key, value FROM prefs");
  if (!rows.ok()) {
    reason = "the entries table is missing or malformed: " + LastError();
    return OpenResult::Unreadable;
  }
  struct Odd {
    std::string key, why;
    bool usable;
  };
  std::vector<Odd> odd;
  while (rows.Step()) {
    std::string key = rows.ColumnText(0);
    PrefsValue value;
    std::string why;
    const Decoded decoded = Decode(rows, value, why);
    if (decoded != Decoded::Ok) odd.push_back({key, why, decoded == Decoded::Clamped});
    if (decoded != Decoded::Unusable) values.insert_or_assign(std::move(key), std::move(value));
  }
  if (rows.error() != SQLITE_OK) return Classify(rows.error(), reason);
  rows = SqliteStatement();
  // Copied straight from the row, so the side table holds the stored bytes and storage class.
  SqliteStatement copy(db_, "INSERT OR IGNORE INTO prefs_set_aside (key, value, reason) "
                            "SELECT key, value, ?2 FROM prefs WHERE key = ?1");
  for (const Odd& o : odd) {
    const bool kept = copy.BindText(1, o.key) && copy.BindText(2, o.why) && copy.Run();
    if (kept && sqlite3_changes(db_) == 0) continue;  // told about on an earlier start
    Log::Warn("Prefs: '" + path_.string() + "': entry '" + o.key + "' holds an unusable value (" + o.why + "); " +
              (kept ? "a copy is kept among the set-aside values" : "it could not be copied aside: " + LastError()) +
              (o.usable ? "" : "; it reads as absent"));
  }
  return OpenResult::Ok;
}

PrefsFile::Aside PrefsFile::PutAside(const std::string& key, const PrefsValue& value, std::string_view reason) {
  SqliteStatement put(db_, "INSERT OR IGNORE INTO prefs_set_aside (key, value, reason) VALUES (?1, ?2, ?3)");
  bool bound = put.BindText(1, key) && put.BindText(3, reason);
  std::visit(
      [&](const auto& v) {
        using T = std::decay_t<decltype(v)>;
        if constexpr (std::is_same_v<T, int>) bound = bound && put.BindInt(2, v);
        if constexpr (std::is_same_v<T, float>) bound = bound && put.BindDouble(2, v);
        if constexpr (std::is_same_v<T, std::string>) bound = bound && put.BindText(2, v);
      },
      value);
  if (!bound || !put.Run()) return Aside::Failed;
  return sqlite3_changes(db_) > 0 ? Aside::Kept : Aside::AlreadyKept;
}

PrefsFile::OpenResult PrefsFile::Classify(int code, std::string& reason) const {
  reason = db_ != nullptr ? LastError() : std::string(sqlite3_errstr(code));
  switch (code & 0xff) {
    case SQLITE_NOTADB:
    case SQLITE_CORRUPT:
    case SQLITE_FORMAT:
    case SQLITE_MISMATCH:
      return OpenResult::Unreadable;
    default:
      return OpenResult::Unreachable;
  }
}

bool PrefsFile::Exec(const char* sql) { return sqlite3_exec(db_, sql, nullptr, nullptr, nullptr) == SQLITE_OK; }

bool PrefsFile::PrepareWrites() {
  // IMMEDIATE takes the write lock up front, so a busy file fails before anything is written.
  begin_ = SqliteStatement(db_, "BEGIN IMMEDIATE");
  commit_ = SqliteStatement(db_, "COMMIT");
  rollback_ = SqliteStatement(db_, "ROLLBACK");
  upsert_ = SqliteStatement(db_, "INSERT INTO prefs (key, value) VALUES (?1, ?2) "
                                 "ON CONFLICT (key) DO UPDATE SET value = excluded.value");
  erase_ = SqliteStatement(db_, "DELETE FROM prefs WHERE key = ?1");
  eraseAll_ = SqliteStatement(db_, "DELETE FROM prefs");
  return begin_.ok() && commit_.ok() && rollback_.ok() && upsert_.ok() && erase_.ok() && eraseAll_.ok();
}

bool PrefsFile::Write(const PrefsMap& values, const PrefsKeySet& keys, bool clearAll, std::string& error) {
  bool ok = begin_.Run();
  if (ok && clearAll) ok = eraseAll_.Run();
  for (auto it = keys.begin(); ok && it != keys.end(); ++it) ok = WriteOne(values, *it);
  if (ok) ok = commit_.Run();
  if (ok) return true;
  error = LastError();
  if (sqlite3_get_autocommit(db_) == 0) rollback_.Run();
  return false;
}

bool PrefsFile::WriteOne(const PrefsMap& values, const std::string& key) {
  const auto found = values.find(key);
  if (found == values.end()) return erase_.BindText(1, key) && erase_.Run();
  bool bound = upsert_.BindText(1, key);
  std::visit(
      [&](const auto& v) {
        using T = std::decay_t<decltype(v)>;
        if constexpr (std::is_same_v<T, int>) bound = bound && upsert_.BindInt(2, v);
        if constexpr (std::is_same_v<T, float>) bound = bound && upsert_.BindDouble(2, v);
        if constexpr (std::is_same_v<T, std::string>) bound = bound && upsert_.BindText(2, v);
      },
      found->second);
  if (!bound) {
    upsert_.Reset();
    return false;
  }
  return upsert_.Run();
}

std::string PrefsFile::LastError() const {
  return std::string(sqlite3_errmsg(db_)) + " (code " + std::to_string(sqlite3_extended_errcode(db_)) + ")";
}

bool PrefsFile::SetAside(const fs::path& path, fs::path& aside) {
  std::error_code ec;
  for (int n = 1;; ++n) {
    aside = path;
    aside += ".corrupt-" + std::to_string(n);
    if (!fs::exists(aside, ec)) break;
  }
  fs::rename(path, aside, ec);
  if (ec) return false;
  for (const char* suffix : kCompanions) {
    fs::path from = path, to = aside;
    from += suffix;
    to += suffix;
    if (fs::exists(from, ec)) fs::rename(from, to, ec);
  }
  return true;
}

}  // namespace engine
