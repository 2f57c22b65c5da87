#pragma once
// The SQLite file behind the settings store.
//
// Open() reads every entry into memory. A file whose content cannot be used (not a database,
// corrupt, another program's schema) is set aside as "<path>.corrupt-<n>" (never deleted) and a
// fresh store is made in its place. A file that cannot be reached at all (no permission, locked)
// is left untouched and Open() returns null: the game then keeps its settings in memory for the
// run rather than overwrite a store it could not read.
//
// Write() stores a change set in one transaction: either all of it reaches the file or none.
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

#include "engine/store/prefs_value.h"
#include "engine/store/sqlite_statement.h"

struct sqlite3;

namespace engine {

class PrefsFile {
 public:
  // Creates the parent folders and the file when missing. Fills `values` with what it read.
  // An integer beyond 32 bits reads clamped; an entry whose stored value is unusable is
  // skipped. Either is copied to the set-aside values and logged, once per stored value.
  static std::unique_ptr<PrefsFile> Open(const std::filesystem::path& path, PrefsMap& values);
  ~PrefsFile();
  PrefsFile(const PrefsFile&) = delete;
  PrefsFile& operator=(const PrefsFile&) = delete;

  // One transaction: every row goes first when `clearAll`, then each key of `keys` is written
  // from `values`, or deleted when `values` no longer holds it. On failure nothing changes in
  // the file and `error` says why.
  bool Write(const PrefsMap& values, const PrefsKeySet& keys, bool clearAll, std::string& error);

  // Copies `value` under `key` to the set-aside values (committed at once).
  enum class Aside { Kept, AlreadyKept, Failed };
  Aside PutAside(const std::string& key, const PrefsValue& value, std::string_view reason);

  const std::filesystem::path& path() const { return path_; }

 private:
  enum class OpenResult { Ok, Unreadable, Unreachable };

  PrefsFile(std::filesystem::path path, sqlite3* db);
  OpenResult Prepare(PrefsMap& values, std::string& reason);
  OpenResult CheckIntegrity(std::string& reason);
  OpenResult CheckSchema(std::string& reason);
  OpenResult Load(PrefsMap& values, std::string& reason);
  OpenResult Classify(int code, std::string& reason) const;
  bool Exec(const char* sql);
  bool PrepareWrites();
  bool WriteOne(const PrefsMap& values, const std::string& key);
  std::string LastError() const;

  static std::unique_ptr<PrefsFile> TryOpen(const std::filesystem::path& path, PrefsMap& values,
                                            OpenResult& result, std::string& reason);
  static bool SetAside(const std::filesystem::path& path, std::filesystem::path& aside);

  std::filesystem::path path_;
  sqlite3* db_ = nullptr;
  SqliteStatement begin_, commit_, rollback_, upsert_, erase_, eraseAll_;
};

}  // namespace engine
