#pragma once
// The video clip table, <asset root>/video/clips.json: clip names and their lengths in seconds.
//   { "clips": { "Intro": 12.5, "Ending": 30 } }
// Read on first use and again after the asset caches are cleared (Resources::ClearCache, which a
// root change does). A missing or unreadable file, or a
// length that is not a positive number, is logged; such clips have no length.
#include <string_view>

namespace engine {

class VideoClips {
 public:
  static bool Has(std::string_view clip);
  // Seconds; 0 for a clip the table does not hold (quiet: the caller logs with its context).
  static double Length(std::string_view clip);
};

}  // namespace engine
