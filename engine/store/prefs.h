#pragma once
// The key-value settings store: every value the game keeps between runs.
//
// Reads come from memory. A write changes memory at once; the changed keys reach the SQLite
// file in one transaction at the end of the frame (EndFrame, called by the world) and on Save,
// pause and quit (Flush), so a crash loses at most the frame in progress and the file is never
// half written. A frame that changed nothing writes nothing.
//
// Each entry has one type: int, float or text. A read of another type than the stored one
// returns the caller's default; a write of another type replaces the entry. Either way the value
// that was there is first copied to the file's set-aside values (logged once per key). A write
// that does not change the value is no change at all.
//
// When the file cannot be written the changes stay in memory (logged once) and go with the next
// flush. When it cannot be opened the store runs in memory for the run (see PrefsFile).
#include <cstdint>
#include <memory>
#include <set>
#include <string>
#include <string_view>

#include "engine/store/prefs_value.h"

namespace engine {

class PrefsFile;

class Prefs {
 public:
  // No file at all: tests and tools.
  static std::unique_ptr<Prefs> InMemory();
  // The store at `path`; folders and file are made when missing.
  static std::unique_ptr<Prefs> Open(const std::string& path);
  ~Prefs();
  Prefs(const Prefs&) = delete;
  Prefs& operator=(const Prefs&) = delete;

  bool HasKey(std::string_view key) const;
  int GetInt(std::string_view key, int defaultValue = 0) const;
  float GetFloat(std::string_view key, float defaultValue = 0) const;
  std::string GetString(std::string_view key, std::string_view defaultValue = "") const;

  void SetInt(std::string_view key, int value);
  // A NaN or infinite value is refused (logged) and the entry keeps its old value.
  void SetFloat(std::string_view key, float value);
  void SetString(std::string_view key, std::string_view value);
  void DeleteKey(std::string_view key);
  void DeleteAll();

  // Writes pending changes now (the game's explicit save).
  void Save() { Flush(); }
  // The world's frame end: writes when this frame changed something.
  void EndFrame();
  // Writes pending changes, if any.
  void Flush();

  // Change sets written so far (to the file, or accepted in memory when there is none). Tests
  // use it to see that a frame's changes went out at that frame's end and that idle frames
  // wrote nothing.
  std::uint64_t flushCount() const { return flushCount_; }
  bool hasPendingChanges() const { return clearAll_ || !dirty_.empty(); }
  // True when a file backs the store.
  bool persistent() const { return file_ != nullptr; }
  const std::string& path() const { return path_; }

 private:
  Prefs(std::string path, std::unique_ptr<PrefsFile> file, PrefsMap values);
  const PrefsValue* Find(std::string_view key) const;
  void Put(std::string_view key, PrefsValue value);
  void ReportWriteFailure(const std::string& error);
  void KeepAside(std::string_view key, const PrefsValue& value, std::string_view asked) const;

  std::string path_;
  std::unique_ptr<PrefsFile> file_;
  PrefsMap values_;
  PrefsKeySet dirty_;      // keys whose present state (value or absence) the file lacks
  bool clearAll_ = false;  // the file must drop every row before the dirty keys go in
  std::uint64_t flushCount_ = 0;
  bool writeFailing_ = false;
  mutable std::set<std::string, std::less<>> setAsideThisRun_;  // keys already copied aside
};

}  // namespace engine
