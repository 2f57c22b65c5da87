#pragma once
// An animation event as a clip raises it: a function name and at most one argument.
#include <string>

namespace engine {

struct AnimationEvent {
  enum class Arg { None, Int, Float, String, Bool };
  std::string function;
  Arg arg = Arg::None;
  int intParameter = 0;
  float floatParameter = 0;
  std::string stringParameter;
  bool boolParameter = false;
};

}  // namespace engine
