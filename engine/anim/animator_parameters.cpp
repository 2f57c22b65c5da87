/*
 * Holds the animator's parameter values and the by-name calls that read and write them. Values sit
 * in parameters_, index for index with the controller's parameter list, so ResetParameters must
 * refill it when the controller changes. The typed setters and getters go through Fitting, which
 * turns a name into an index or warns and yields nothing; a setter then does nothing and a getter
 * returns false or 0.
 */
#include "engine/anim/animator.h"

#include <cmath>

namespace engine {
namespace {

const char* TypeName(ParameterType type) {
  switch (type) {
    case ParameterType::Bool: return "bool";
    case ParameterType::Trigger: return "trigger";
    case ParameterType::Int: return "int";
    case ParameterType::Float: return "float";
  }
  return "?";
}

// Bool and trigger share the flag member, so either fits the other: GetBool can read a trigger.
// Int and float are not converted into each other.
bool Fits(ParameterType actual, ParameterType wanted) {
  auto flag = [](ParameterType t) { return t == ParameterType::Bool || t == ParameterType::Trigger; };
  return actual == wanted || (flag(actual) && flag(wanted));
}

}  // namespace

void Animator::ResetParameters() {
  parameters_.clear();
  if (!controller_) return;
  for (const AnimatorParameter& p : controller_->parameters()) parameters_.push_back(p.defaultValue);
}

std::optional<std::size_t> Animator::Fitting(std::string_view name, const char* call, ParameterType wanted) const {
  const std::string shown(name);
  if (!controller_) {
    WarnOnce("controller", Context() + call + "(\"" + shown + "\") without a controller; ignored");
    return std::nullopt;
  }
  const auto index = controller_->FindParameter(name);
  // The index comes from the controller but is used on parameters_, so it must fit that list too.
  if (!index || *index >= parameters_.size()) {
    WarnOnce("parameter:" + shown, Context() + call + ": no parameter '" + shown + "'; ignored");
    return std::nullopt;
  }
  const ParameterType actual = controller_->parameters()[*index].type;
  if (!Fits(actual, wanted)) {
    WarnOnce("type:" + shown + call, Context() + call + ": parameter '" + shown + "' is a " + TypeName(actual) +
                                         "; ignored");
    return std::nullopt;
  }
  return index;
}

void Animator::SetBool(std::string_view name, bool value) {
  if (const auto i = Fitting(name, "SetBool", ParameterType::Bool)) parameters_[*i].flag = value;
}

// The flag stays up until a transition that tests it is taken or it is cleared by name; setting it
// twice before that counts once.
void Animator::SetTrigger(std::string_view name) {
  if (const auto i = Fitting(name, "SetTrigger", ParameterType::Trigger)) parameters_[*i].flag = true;
}

void Animator::ResetTrigger(std::string_view name) {
  if (const auto i = Fitting(name, "ResetTrigger", ParameterType::Trigger)) parameters_[*i].flag = false;
}

void Animator::SetInteger(std::string_view name, int value) {
  if (const auto i = Fitting(name, "SetInteger", ParameterType::Int)) parameters_[*i].integer = value;
}

void Animator::SetFloat(std::string_view name, float value) {
  // Tested before the lookup, so a NaN never reaches the conditions, where it would fail each
  // comparison, or the speed product in StepLength.
  if (!std::isfinite(value)) {
    WarnOnce("nan:" + std::string(name), Context() + "SetFloat: refused a non-finite value for '" + std::string(name) + "'");
    return;
  }
  if (const auto i = Fitting(name, "SetFloat", ParameterType::Float)) parameters_[*i].real = value;
}

bool Animator::GetBool(std::string_view name) const {
  const auto i = Fitting(name, "GetBool", ParameterType::Bool);
  return i && parameters_[*i].flag;
}

int Animator::GetInteger(std::string_view name) const {
  const auto i = Fitting(name, "GetInteger", ParameterType::Int);
  return i ? parameters_[*i].integer : 0;
}

float Animator::GetFloat(std::string_view name) const {
  const auto i = Fitting(name, "GetFloat", ParameterType::Float);
  return i ? parameters_[*i].real : 0.0f;
}

// Asks the controller directly rather than through Fitting, so probing for a name logs no warning.
bool Animator::HasParameter(std::string_view name) const {
  return controller_ != nullptr && controller_->FindParameter(name).has_value();
}

}  // namespace engine
