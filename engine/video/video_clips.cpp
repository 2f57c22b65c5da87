/*
 * Answers lookups of clip lengths from a JSON table read on demand. Both lookups go through
 * Current, which rereads the file when the resource cache generation has changed. A read that
 * fails leaves the table empty, so clips count as unknown until the next change.
 */
#include "engine/video/video_clips.h"

#include <cmath>
#include <cstdint>
#include <fstream>
#include <map>
#include <nlohmann/json.hpp>
#include <string>

#include "engine/core/log.h"
#include "engine/render/resources.h"

namespace engine {
namespace {

using nlohmann::json;

constexpr const char* kTableFile = "video/clips.json";

struct Table {
  std::uint64_t generation = 0;
  bool loaded = false;
  // The transparent comparator lets a string_view be looked up without building a string.
  std::map<std::string, double, std::less<>> lengths;
};

void ReadTable(Table& table) {
  const std::string path = Resources::assetRoot() + "/" + kTableFile;
  std::ifstream in(path);
  if (!in) {
    Log::Warn(std::string("VideoClips: cannot read ") + kTableFile + " (" + path + ")");
    return;
  }
  // With exceptions off, bad JSON comes back as a discarded value, which the next check tests.
  const json doc = json::parse(in, nullptr, /*allow_exceptions=*/false);
  if (doc.is_discarded()) {
    Log::Warn(std::string("VideoClips: ") + kTableFile + " is not valid JSON; no clip lengths read");
    return;
  }
  // The order matters: the document is const, and indexing a const object by a key it lacks is
  // undefined, so contains must come first.
  if ( !doc.is_object() || !doc.contains("clips") || !doc["clips"].is_object()) {
    Log::Warn(std::string("VideoClips: ") + kTableFile + " needs a \"clips\" object of names and lengths");
    return;
  }
  for (const auto& [name, value] : doc["clips"].items()) {
    // The type is tested first because get<double> throws on a string. A bad entry is skipped and
    // the rest are still read.
    if (!value.is_number() || !std::isfinite(value.get<double>()) || value.get<double>() <= 0) {
      Log::Warn(std::string("VideoClips: ") + kTableFile + " clip '" + name + "': length must be a positive number");
      continue;
    }
    table.lengths.emplace(name, value.get<double>());
  }
}

const Table& Current() {
  // Kept with the asset caches, so a test that points the root at its own files, or clears the
  // caches, reads the table afresh rather than whatever an earlier case left.
  static Table table;
  const std::uint64_t generation = Resources::cacheGeneration();
  if (!table.loaded || table.generation != generation) {
    // Marked as loaded before the read, so a missing file is warned about once per generation and
    // not at each lookup.
    table = Table{generation, true, {}};
    ReadTable(table);
  }
  return table;
}

}  // namespace

bool VideoClips::Has(std::string_view clip) { return Current().lengths.count(clip) > 0; }

double VideoClips::Length(std::string_view clip) {
  const Table& table = Current();
  auto it = table.lengths.find(clip);
  return it == table.lengths.end() ? 0.0 : it->second;
}

}  // namespace engine
