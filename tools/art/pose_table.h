#pragma once
// The fighter's pose table (assets/art/fighter_poses.json): named poses, each "like" another with
// a few angles changed, and per animation clip the poses it passes through.
#include <map>
#include <string>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "tools/art/figure.h"

namespace art {

// Per clip a list of (normalised time, pose name) keys.
class PoseTable {
 public:
  // Problems go to `errors`; a bad pose or key is skipped.
  static PoseTable Read(const nlohmann::json& doc, std::vector<std::string>& errors);
  // The pose `clip` shows at normalised time `t`; for a clip the table lacks, the pose of its
  // first fallback word, else "idle".
  Pose At(const std::string& clip, float t) const;
  bool Has(const std::string& clip) const { return clips_.count(clip) > 0; }

 private:
  std::map<std::string, Pose> poses_;
  std::map<std::string, std::vector<std::pair<float, std::string>>> clips_;
  // (word in a clip's name, pose), tried in order for clips without keys.
  std::vector<std::pair<std::string, std::string>> fallbacks_;
};

}  // namespace art
