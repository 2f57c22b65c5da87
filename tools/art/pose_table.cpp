/*
 * Turns the pose file into lookup tables and answers which pose a clip shows at a given time. Read
 * fills the poses first, because clip keys and fallbacks are checked against them; what fails a
 * check is reported and left out. At can therefore look up stored pose names without testing them,
 * and blends between the two keys around the time asked for.
 */
#include "tools/art/pose_table.h"

#include <algorithm>

namespace art {

PoseTable PoseTable::Read(const nlohmann::json& doc, std::vector<std::string>& errors) {
  PoseTable table;
  // value() returns a copy, which this reference keeps alive until Read ends; `pending` holds
  // pointers into it.
  const auto& poses = doc.value("poses", nlohmann::json::object());
  const Pose base;
  const std::pair<const char*, float Pose::*> fields[] = {
      {"hipX", &Pose::hipX},         {"hipY", &Pose::hipY},           {"lean", &Pose::lean},
      {"headTilt", &Pose::headTilt}, {"leadShoulder", &Pose::leadShoulder}, {"leadElbow", &Pose::leadElbow},
      {"rearShoulder", &Pose::rearShoulder}, {"rearElbow", &Pose::rearElbow}, {"leadHip", &Pose::leadHip},
      {"leadKnee", &Pose::leadKnee}, {"rearHip", &Pose::rearHip},     {"rearKnee", &Pose::rearKnee},
      {"roll", &Pose::roll},         {"twist", &Pose::twist}};
  // A pose names only what differs from the pose it is "like" (or from the stance); the file's
  // order is not kept by the reader, so poses are taken in passes until each one's model is known.
  std::map<std::string, const nlohmann::json*> pending;
  for (auto it = poses.begin(); it != poses.end(); ++it) {
    if (it->is_object()) pending[it.key()] = &*it;
    else errors.push_back("pose '" + it.key() + "' is not an object");
  }
  // If "a" is like "b", the first pass leaves "a" waiting and takes "b", and the second takes "a".
  // A pass that settles nothing ends the loop, so poses that are like each other end up in the
  // errors.
  for (bool progress = true; progress && !pending.empty();) {
    progress = false;
    for (auto it = pending.begin(); it != pending.end();) {
      const nlohmann::json& entry = *it->second;
      Pose p = base;
      if (entry.contains("like")) {
        const auto model = table.poses_.find(entry.value("like", ""));
        if (model == table.poses_.end()) {
          ++it;
          continue;
        }
        p = model->second;
      }
      for (const auto& [name, field] : fields) {
        if (entry.contains(name) && entry[name].is_number()) p.*field = entry[name].get<float>();
      }
      table.poses_[it->first] = p;
      it = pending.erase(it);
      progress = true;
    }
  }
  for (const auto& [name, entry] : pending) errors.push_back("pose '" + name + "' is like an unknown pose");
  const auto& clips = doc.value("clips", nlohmann::json::object());
  for (auto it = clips.begin(); it != clips.end(); ++it) {
    std::vector<std::pair<float, std::string>> keys;
    for (const auto& key : *it) {
      if (!key.is_array() || key.size() != 2 || !key[0].is_number() || !key[1].is_string() ||
          table.poses_.count(key[1].get<std::string>()) == 0) {
        errors.push_back("clip '" + it.key() + "' has a bad key " + key.dump());
        continue;
      }
      keys.emplace_back(key[0].get<float>(), key[1].get<std::string>());
    }
    // At needs keys in time order and at least one of them; a clip left with none is not stored
    // and falls to the fallbacks.
    std::sort(keys.begin(), keys.end());
    if (!keys.empty()) table.clips_[it.key()] = keys;
  }
  for (const auto& pair : doc.value("fallbacks", nlohmann::json::array())) {
    if (!pair.is_array() || pair.size() != 2 || !pair[0].is_string() || !pair[1].is_string() ||
        table.poses_.count(pair[1].get<std::string>()) == 0) {
      errors.push_back("bad fallback " + pair.dump());
      continue;
    }
    table.fallbacks_.emplace_back(pair[0].get<std::string>(), pair[1].get<std::string>());
  }
  return table;
}

Pose PoseTable::At(const std::string& clip, float t) const {
  const auto it = clips_.find(clip);
  if (it == clips_.end()) {
    for (const auto& [word, pose] : fallbacks_) {
      if (clip.find(word) != std::string::npos) return poses_.at(pose);
    }
    const auto idle = poses_.find("idle");
    return idle == poses_.end() ? Pose{} : idle->second;
  }
  const auto& keys = it->second;
  // Times before the first key or after the last hold that key's pose.
  if (t <= keys.front().first) return poses_.at(keys.front().second);
  for (std::size_t i = 1; i < keys.size(); ++i) {
    if (t <= keys[i].first) {
      const float span = keys[i].first - keys[i - 1].first;
      // Between keys at 0.2 and 0.6, time 0.3 gives k = 0.25, a quarter of the way to the later
      // pose.
      const float k = span > 0 ? (t - keys[i - 1].first) / span : 1;
      return Pose::Mix(poses_.at(keys[i - 1].second), poses_.at(keys[i].second), k);
    }
  }
  return poses_.at(keys.back().second);
}

}  // namespace art
