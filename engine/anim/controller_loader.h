#pragma once
// Reads an animator controller from JSON. The format, written by hand (assets/anim/*.json):
//
// {
//   "parameters": [
//     {"name": "Punch", "type": "trigger"},
//     {"name": "Grounded", "type": "bool", "default": true},
//     {"name": "Combo", "type": "int", "default": 0},
//     {"name": "WalkSpeed", "type": "float", "default": 1.0}
//   ],
//   "layers": [{
//     "name": "Base",
//     "defaultState": "Idle",
//     "states": [
//       {"name": "Idle", "clip": "idle", "loop": true},
//       {"name": "Walk", "clip": "walk", "loop": true, "speed": 1.5, "speedParameter": "WalkSpeed"},
//       {"name": "Jab", "clip": "jab"}
//     ],
//     "transitions": [
//       {"from": "Any", "to": "Jab", "conditions": [{"parameter": "Punch"}], "canTransitionToSelf": false},
//       {"from": "Idle", "to": "Walk", "conditions": [{"parameter": "WalkSpeed", "greater": 0.1}]},
//       {"from": "Jab", "to": "Idle", "exitTime": 1.0}
//     ]
//   }],
//   "clips": {
//     "jab": {
//       "length": 0.3,
//       "frames": [{"time": 0, "sprite": "jab_0"}, {"time": 0.1, "sprite": "jab_1"}],
//       "events": [{"time": 0.05, "function": "Hit", "int": 2}],
//       "toggles": [{"time": 0.05, "path": "HitBox", "target": "collider", "value": true},
//                   {"time": 0.2, "path": "HitBox", "target": "collider", "value": false}]
//     }
//   }
// }
//
// - Parameters: type bool | trigger | int | float; "default" may be left out (false / 0).
// - Only layer 0 runs; further layers are accepted and ignored. "defaultState" defaults to the
//   first state. A state without "clip" plays an empty 1 s clip; "speed" (0, or 0.001 to 1000) defaults to 1, "loop"
//   to false. The state name "Any" is reserved for transitions from any state.
// - Transitions are tested in listed order, those from "Any" among the others; the first whose
//   conditions all hold and whose "exitTime" (normalised, counting loops: 1.3 = 1.3 clip
//   lengths) has been reached is taken. "canTransitionToSelf" (default true) only matters
//   from "Any". A transition from "Any" needs at least one condition.
// - Conditions: {"parameter": P} alone means a trigger is set or a bool is true; "is": true/false
//   for a bool (true for a trigger); "equals" / "greater" / "less" for an int; "greater" /
//   "less" for a float.
// - Clips: "length" in seconds (0.001 to 60) is required; key times lie in 0..length. An event carries
//   at most one of "int", "float", "string", "bool". A toggle's "path" is relative to the
//   animator's object ("" or left out: the object itself); "target" "collider" switches the
//   BoxCollider2D on that object, "active" the object itself.
// Every bad item is logged with the file and its place (e.g. layers[0].transitions[2]) and
// skipped; the rest loads.
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include <nlohmann/json_fwd.hpp>

#include "engine/anim/animator_controller.h"

namespace engine {

class ControllerLoader {
 public:
  explicit ControllerLoader(std::string source) : source_(std::move(source)) {}

  // Null (and logged) when the text is not a JSON object.
  std::shared_ptr<AnimatorController> Parse(std::string_view text);

 private:
  using Json = nlohmann::json;

  void Bad(const std::string& place, const std::string& what) const;
  void ReadParameters(const Json& list);
  void ReadParameter(const Json& item, const std::string& place);
  void ReadClips(const Json& clips);
  void ReadClip(const std::string& name, const Json& item, const std::string& place);
  void ReadFrames(AnimationClip& clip, const Json& list, const std::string& place);
  void ReadEvents(AnimationClip& clip, const Json& list, const std::string& place);
  void ReadToggles(AnimationClip& clip, const Json& list, const std::string& place);
  std::optional<double> ReadKeyTime(const AnimationClip& clip, const Json& item, const std::string& place);
  void ReadLayers(const Json& layers);
  void ReadState(const Json& item, const std::string& place);
  void ReadTransition(const Json& item, const std::string& place);
  std::optional<AnimatorCondition> ReadCondition(const Json& item, const std::string& place);
  void ReadDefaultState(const Json& layer, const std::string& place);
  std::size_t EmptyClip();

  std::string source_;
  std::shared_ptr<AnimatorController> out_;
  std::map<std::string, std::size_t, std::less<>> clipIndex_;
  std::optional<std::size_t> emptyClip_;
};

}  // namespace engine
