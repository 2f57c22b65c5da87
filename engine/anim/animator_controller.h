#pragma once
// An animator controller asset: parameters, the state machine of layer 0 and its clips.
//
// Loaded once per path and shared by every animator that uses it (the data never changes after
// loading). Paths are relative to the project's assets folder unless absolute. A file that
// cannot be read or is not a JSON object gives null and a log line naming the file and the
// place; a bad item inside a good file is logged and skipped. The format is described in
// controller_loader.h.
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/anim/animation_clip.h"
#include "engine/anim/animator_state_machine.h"

namespace engine {

class AnimatorController {
 public:
  static std::shared_ptr<const AnimatorController> Load(const std::string& path);
  // For tests and generated controllers; not cached. `sourceName` prefixes every log line.
  static std::shared_ptr<const AnimatorController> FromJson(std::string_view text,
                                                            const std::string& sourceName = "<inline>");
  static std::string ResolvePath(const std::string& path);
  // Forgets every cached controller (animators keep the ones they hold).
  static void ClearCache();

  const std::string& source() const { return source_; }
  const std::vector<AnimatorParameter>& parameters() const { return parameters_; }
  const std::vector<AnimatorState>& states() const { return states_; }
  const std::vector<AnimatorTransition>& transitions() const { return transitions_; }
  const AnimationClip& clipOf(const AnimatorState& state) const { return clips_[state.clip]; }
  // Absent only when the controller has no state at all.
  std::optional<std::size_t> defaultState() const { return defaultState_; }
  std::optional<std::size_t> FindParameter(std::string_view name) const;
  std::optional<std::size_t> FindState(std::string_view name) const;

 private:
  friend class ControllerLoader;

  std::string source_;
  std::vector<AnimatorParameter> parameters_;
  std::vector<AnimatorState> states_;
  std::vector<AnimatorTransition> transitions_;
  std::vector<AnimationClip> clips_;
  std::optional<std::size_t> defaultState_;
  std::map<std::string, std::size_t, std::less<>> parameterIndex_;
  std::map<std::string, std::size_t, std::less<>> stateIndex_;
};

}  // namespace engine
