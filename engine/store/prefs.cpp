/*
 * Holds the settings in a map and tracks what the file still lacks: a set of dirty keys and a flag
 * for dropping everything. The setters go through Put, which marks a key only when its value
 * differs from the one in memory. Flush hands the map and both marks to PrefsFile and clears them
 * only once the write succeeds. The getters and Put share KeepAside, which looks after values that
 * do not fit the type asked for. Without a file the same path runs, and a flush just clears the
 * marks and counts.
 */
#include "engine/store/prefs.h"

#include <bit>
#include <cmath>
#include <cstdint>

#include "engine/core/log.h"
#include "engine/store/prefs_file.h"

namespace engine {
namespace {

// Bitwise for floats, so 0.0 and -0.0 count as different values to store.
bool SameValue(const PrefsValue& a, const PrefsValue& b) {
  // The types must be known to match first: std::get<float> below throws when `b` holds another
  // type.
  if (a.index() != b.index()) return false;
  if (const float* fa = std::get_if<float>(&a)) {
    return std::bit_cast<std::uint32_t>(*fa) == std::bit_cast<std::uint32_t>(std::get<float>(b));
  }
  return a == b;
}

}  // namespace

// The constructor is private, so std::make_unique cannot reach it.
std::unique_ptr<Prefs> Prefs::InMemory() { return std::unique_ptr<Prefs>(new Prefs({}, nullptr, {})); }

std::unique_ptr<Prefs> Prefs::Open(const std::string& path) {
  if (path.empty()) {
    // SQLite would open a hidden temporary database for "", which looks saved and is not.
    Log::Warn("Prefs: no settings store path given; settings are kept in memory for this run");
    return InMemory();
  }
  PrefsMap values;
  auto file = PrefsFile::Open(path, values);
  return std::unique_ptr<Prefs>(new Prefs(path, std::move(file), std::move(values)));
}

Prefs::Prefs(std::string path, std::unique_ptr<PrefsFile> file, PrefsMap values)
    : path_(std::move(path)), file_(std::move(file)), values_(std::move(values)) {}

// The body runs before the members are destroyed, so `file_` is still there for this last write.
// If it fails, the pending changes are lost with the object.
Prefs::~Prefs() { Flush(); }

// The result points into the map, so it must be used before the entry is erased. Null means the
// key is absent, which a stored zero or empty text is not.
const PrefsValue* Prefs::Find(std::string_view key) const {
  const auto it = values_.find(key);
  return it == values_.end() ? nullptr : &it->second;
}

bool Prefs::HasKey(std::string_view key) const { return Find(key) != nullptr; }

int Prefs::GetInt(std::string_view key, int defaultValue) const {
  const PrefsValue* v = Find(key);
  const int* i = v ? std::get_if<int>(v) : nullptr;
  // An absent key gives the default quietly; only a present value of another type is kept aside.
  // Nothing is converted: 12.5 read as an integer gives the default, and the entry stays 12.5.
  if (v && !i) KeepAside(key, *v, "read as an integer");
  return i ? *i : defaultValue;
}

float Prefs::GetFloat(std::string_view key, float defaultValue) const {
  const PrefsValue* v = Find(key);
  const float* f = v ? std::get_if<float>(v) : nullptr;
  if (v && !f) KeepAside(key, *v, "read as a real number");
  return f ? *f : defaultValue;
}

std::string Prefs::GetString(std::string_view key, std::string_view defaultValue) const {
  const PrefsValue* v = Find(key);
  const std::string* s = v ? std::get_if<std::string>(v) : nullptr;
  if (v && !s) KeepAside(key, *v, "read as text");
  return s ? *s : std::string(defaultValue);
}

// Const because the getters call it; the one member it changes is the mutable key set. A key
// enters that set before the copy is tried, so a failed copy is not repeated, or logged again, in
// this run.
void Prefs::KeepAside(std::string_view key, const PrefsValue& value, std::string_view asked) const {
  // The caller gets its default and will likely write it back; the value it could not use is
  // copied aside first, so a wallet stored as 12.5 by some other build is not simply gone.
  if (!setAsideThisRun_.emplace(std::string(key)).second) return;
  const PrefsFile::Aside kept = file_ ? file_->PutAside(std::string(key), value, asked) : PrefsFile::Aside::Failed;
  if (kept == PrefsFile::Aside::AlreadyKept) return;  // told about on an earlier run
  const char* what = kept == PrefsFile::Aside::Kept ? "a copy is kept among the set-aside values"
                     : file_                        ? "it could not be copied aside"
                                                    : "the store has no file to keep a copy in";
  Log::Warn("Prefs: entry '" + std::string(key) + "' is " + std::string(asked) + " but holds another type; " + what);
}

void Prefs::SetInt(std::string_view key, int value) { Put(key, value); }

void Prefs::SetFloat(std::string_view key, float value) {
  if (!std::isfinite(value)) {
    Log::Warn("Prefs: refused a non-finite value for '" + std::string(key) + "'; the entry is unchanged");
    return;
  }
  Put(key, value);
}

void Prefs::SetString(std::string_view key, std::string_view value) { Put(key, std::string(value)); }

void Prefs::Put(std::string_view key, PrefsValue value) {
  const auto it = values_.find(key);
  if (it != values_.end()) {
    // The comparison is with memory, not with the file. Setting 7 and then 5 over a stored 5
    // within one frame leaves the key dirty, and 5 is written once more.
    if (SameValue(it->second, value)) return;
    // Must come before the assignment, which destroys the old value that KeepAside reads by
    // reference.
    if (it->second.index() != value.index()) KeepAside(key, it->second, "replaced by a value of another type");
    it->second = std::move(value);
    dirty_.emplace(it->first);
    return;
  }
  const auto inserted = values_.emplace(std::string(key), std::move(value)).first;
  dirty_.emplace(inserted->first);
}

void Prefs::DeleteKey(std::string_view key) {
  const auto it = values_.find(key);
  if (it == values_.end()) return;
  // The key is copied before the erase, which frees the string `it` refers to. A dirty key with no
  // entry in the map is how a deletion reaches the file.
  dirty_.emplace(it->first);
  values_.erase(it);
}

void Prefs::DeleteAll() {
  values_.clear();
  // The flag covers the earlier marks. Keys set after this are marked anew: DeleteAll followed by
  // SetInt("a", 1) leaves the flag set and "a" as the one dirty key.
  dirty_.clear();
  clearAll_ = true;
}

void Prefs::EndFrame() {
  if (hasPendingChanges()) Flush();
}

void Prefs::Flush() {
  if (!hasPendingChanges()) return;
  std::string error;
  // On failure both marks stay as they are, so the next flush sends these changes again together
  // with newer ones. With no file the test short-circuits and the flush counts as done.
  if (file_ && !file_->Write(values_, dirty_, clearAll_, error)) {
    ReportWriteFailure(error);
    return;
  }
  if (writeFailing_) Log::Info("Prefs: settings store '" + path_ + "' is written again");
  writeFailing_ = false;
  dirty_.clear();
  clearAll_ = false;
  ++flushCount_;
}

void Prefs::ReportWriteFailure(const std::string& error) {
  // One line per run of failures: a full disk would otherwise log every frame.
  if (writeFailing_) return;
  // Stays set until a flush gets through, which then logs the recovery once.
  writeFailing_ = true;
  Log::Warn("Prefs: cannot write settings store '" + path_ + "' (" + error + "); " +
            "the changes to " + std::to_string(dirty_.size()) + " entries stay in memory and go with the next flush");
}

}  // namespace engine
