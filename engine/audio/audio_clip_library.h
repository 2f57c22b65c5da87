#pragma once
// The world's catalogue of sound clips, read from assets/audio/clips.json:
//   { "clips": [ { "name": "Punch", "length": 0.35, "file": "punch.wav" }, ... ] }
// A missing file is no error (no clip has a length then). A malformed file, or an entry without
// a name or with a length that is not a number of seconds >= 0, is logged with the file and the
// entry's place and skipped; the rest loads.
#include <cstddef>
#include <functional>
#include <map>
#include <set>
#include <string>
#include <string_view>

#include "engine/audio/audio_clip.h"

namespace engine {

class AudioClipLibrary {
 public:
  static std::string DefaultPath();

  void LoadFile(const std::string& path);
  // Replaces a clip of the same name.
  void Add(AudioClip clip);
  const AudioClip* Find(std::string_view name) const;
  // 0 for a clip the catalogue does not know (logged once per name).
  double LengthOf(std::string_view name);
  std::size_t size() const { return clips_.size(); }

 private:
  std::map<std::string, AudioClip, std::less<>> clips_;
  std::set<std::string, std::less<>> reportedUnknown_;
};

}  // namespace engine
