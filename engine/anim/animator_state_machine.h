#pragma once
// The state machine data of an animator controller (layer 0): parameters, states and
// transitions, all referring to each other by index. Immutable once loaded.
#include <cstddef>
#include <optional>
#include <string>
#include <vector>

namespace engine {

enum class ParameterType { Bool, Trigger, Int, Float };

// One parameter's value; only the member matching the parameter's type is used.
struct ParameterValue {
  bool flag = false;  // bool and trigger
  int integer = 0;
  float real = 0;
};

struct AnimatorParameter {
  std::string name;
  ParameterType type = ParameterType::Bool;
  ParameterValue defaultValue;
};

struct AnimatorCondition {
  enum class Mode { IsTrue, IsFalse, Equals, Greater, Less };
  std::size_t parameter = 0;
  Mode mode = Mode::IsTrue;
  int intThreshold = 0;
  float floatThreshold = 0;
};

struct AnimatorTransition {
  static constexpr int kAnyState = -1;
  int from = kAnyState;
  std::size_t to = 0;
  std::vector<AnimatorCondition> conditions;
  std::optional<double> exitTime;  // normalised, counting loops
  // Only for transitions from any state: may it restart the state it would leave?
  bool canTransitionToSelf = true;
};

struct AnimatorState {
  std::string name;
  std::size_t clip = 0;  // index into the controller's clips
  float speed = 1;
  std::optional<std::size_t> speedParameter;  // a float parameter multiplying speed
  bool loop = false;
};

}  // namespace engine
