/*
 * Loads the clip catalogue from JSON into a map keyed by name and answers lookups from it.
 * LoadFile has the text parsed, checks the outer shape, then takes entries one by one, so a bad
 * entry costs only itself. Lookups by length also remember which unknown names were reported, to
 * keep the log short.
 */
#include "engine/audio/audio_clip_library.h"

#include <cmath>
#include <fstream>
#include <iterator>
#include <nlohmann/json.hpp>

#include "engine/core/log.h"
#include "engine/core/parse_excerpt.h"

namespace engine {
namespace {

using Json = nlohmann::json;

void SkipEntry(const std::string& path, std::size_t index, const std::string& why) {
  Log::Warn("AudioClipLibrary: '" + path + "' clip " + std::to_string(index) + ": " + why + "; skipped");
}

// Parse errors are caught here: a bad catalogue must not stop the game.
bool ReadJson(const std::string& path, std::ifstream& in, Json& out) {
  // The whole text is kept because the error message below quotes from it.
  const std::string text{std::istreambuf_iterator<char>(in), {}};
  try {
    out = Json::parse(text);
    return true;
  } catch (const Json::parse_error& e) {
    // The parser counts bytes from 1 and the excerpt from 0, so byte 5 becomes offset 4; 0 stays 0
    // instead of wrapping round.
    Log::Warn("AudioClipLibrary: '" + path + "' is not valid JSON at " +
              DescribeJsonError(text, e.byte > 0 ? e.byte - 1 : 0, e.what()) + "; no clips read from it");
    return false;
  } catch (const Json::exception& e) {
    Log::Warn("AudioClipLibrary: '" + path + "' is not valid JSON (" + EscapedExcerpt(e.what(), 160) +
              "); no clips read from it");
    return false;
  }
}

}  // namespace

std::string AudioClipLibrary::DefaultPath() { return std::string(DOJO_SOURCE_DIR) + "/assets/audio/clips.json"; }

void AudioClipLibrary::LoadFile(const std::string& path) {
  std::ifstream in(path);
  if (!in) return;
  Json root;
  if (!ReadJson(path, in, root)) return;
  // The order matters: contains() comes before root["clips"], which on a non-const object would
  // insert a missing key.
  if (!root.is_object() || !root.contains("clips") || !root["clips"].is_array()) {
    Log::Warn("AudioClipLibrary: '" + path + "' has no \"clips\" list; no clips read from it");
    return;
  }
  const Json& list = root["clips"];
  for (std::size_t i = 0; i < list.size(); ++i) {
    const Json& entry = list[i];
    if (!entry.is_object() || !entry.contains("name") || !entry["name"].is_string() ||
        entry["name"].get_ref<const std::string&>().empty()) {
      SkipEntry(path, i, "needs a \"name\"");
      continue;
    }
    AudioClip clip{entry["name"].get<std::string>(), 0, ""};
    if (entry.contains("length")) {
      const Json& length = entry["length"];
      // is_number() must come first, as get<double>() throws on other kinds and nothing here
      // catches it. A length of 0 is accepted, and so is an entry with no length at all.
      if (!length.is_number() || !std::isfinite(length.get<double>()) || length.get<double>() < 0) {
        SkipEntry(path, i, "'" + clip.name + "' needs a \"length\" in seconds >= 0");
        continue;
      }
      clip.length = length.get<double>();
    }
    if (entry.contains("file") && entry["file"].is_string()) clip.file = entry["file"].get<std::string>();
    Add(std::move(clip));
  }
}

void AudioClipLibrary::Add(AudioClip clip) {
  // The key is a copy, so the stored clip keeps its own name when it is moved in. When a catalogue
  // lists a name twice, the later entry wins.
  std::string name = clip.name;
  clips_.insert_or_assign(std::move(name), std::move(clip));
}

const AudioClip* AudioClipLibrary::Find(std::string_view name) const {
  const auto it = clips_.find(name);
  return it == clips_.end() ? nullptr : &it->second;
}

double AudioClipLibrary::LengthOf(std::string_view name) {
  // A known clip whose length is 0 returns here without a warning.
  if (const AudioClip* clip = Find(name)) return clip->length;
  // emplace reports true only when the name is new to the set, which limits the warning to the
  // first request.
  if (reportedUnknown_.emplace(name).second) {
    Log::Warn("AudioClipLibrary: clip '" + std::string(name) +
              "' has no length in the catalogue; a source playing it once stops being isPlaying after "
              "the frame it started in");
  }
  return 0;
}

}  // namespace engine
