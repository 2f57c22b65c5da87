/*
 * Builds a controller from JSON in an order that lets names become indexes: parameters and clips
 * first, then states, which refer to both, then transitions, then the default state. The reading
 * methods append to the shared out_, and an item's index is the list's size just before it is
 * added. A bad item is logged and left out, so whatever names it later fails its own lookup. One
 * loader serves one Parse, as clipIndex_ and emptyClip_ hold indexes into that controller's clips.
 */
#include "engine/anim/controller_loader.h"

#include <nlohmann/json.hpp>

#include "engine/anim/json_fields.h"
#include "engine/core/log.h"

namespace engine {

using namespace json_fields;

namespace {

// The name used in the JSON; ReadTransition turns it into AnimatorTransition::kAnyState, the index
// -1.
constexpr const char* kAnyState = "Any";
// A state plays at a sane multiple of its clip's pace or stands still (0); 1e-300 would freeze
// the fighter in its first frame and 1e300 would skip every event of a clip in one frame.
constexpr double kMinStateSpeed = 0.001;
constexpr double kMaxStateSpeed = 1000.0;

std::optional<ParameterType> TypeNamed(const std::string& name) {
  if (name == "bool") return ParameterType::Bool;
  if (name == "trigger") return ParameterType::Trigger;
  if (name == "int") return ParameterType::Int;
  if (name == "float") return ParameterType::Float;
  return std::nullopt;
}

// The one comparison a condition makes, from whichever of its keys is present.
struct Test {
  // A null pointer means that the key is absent.
  const Json* is;
  const Json* equals;
  const Json* greater;
  const Json* less;
  int count() const { return (is != nullptr) + (equals != nullptr) + (greater != nullptr) + (less != nullptr); }
  // Null when only "is" or no test is given, which is how ReadCondition tells a flag test from a
  // number test.
  const Json* threshold() const { return equals ? equals : (greater ? greater : less); }
  // Falls back to Less when no threshold key is present, so the result counts only after
  // threshold() has proved non-null.
  AnimatorCondition::Mode comparison() const {
    if (equals) return AnimatorCondition::Mode::Equals;
    return greater ? AnimatorCondition::Mode::Greater : AnimatorCondition::Mode::Less;
  }
};

}  // namespace

// Adds "skipped" to the message, so places that keep the item with a fallback value log directly
// instead. It returns void to let callers write return Bad(...).
void ControllerLoader::Bad(const std::string& place, const std::string& what) const {
  Log::Warn("AnimatorController '" + source_ + "': " + place + ": " + what + "; skipped");
}

std::shared_ptr<AnimatorController> ControllerLoader::Parse(std::string_view text) {
  // Runs before the real parse to get the place of the error for the log.
  if (const std::string error = FindSyntaxError(text); !error.empty()) {
    Log::Warn("AnimatorController '" + source_ + "': not valid JSON at " + error);
    return nullptr;
  }
  // The last argument turns exceptions off; a failed parse would give a discarded value, which the
  // object test below refuses.
  const Json root = Json::parse(text, nullptr, false);
  if (!root.is_object()) {
    Log::Warn("AnimatorController '" + source_ + "': the file must hold one JSON object");
    return nullptr;
  }
  out_ = std::make_shared<AnimatorController>();
  out_->source_ = source_;
  if (const Json* p = Member(root, "parameters")) ReadParameters(*p);
  if (const Json* c = Member(root, "clips")) ReadClips(*c);
  if (const Json* l = Member(root, "layers")) {
    ReadLayers(*l);
  } else {
    Bad("layers", "missing; the controller has no states");
  }
  // out_ is a member, so the explicit move is what hands over the loader's reference instead of
  // copying it.
  return std::move(out_);
}

// --- parameters -----------------------------------------------------------------------------------

void ControllerLoader::ReadParameters(const Json& list) {
  if (!list.is_array()) return Bad("parameters", "not a list");
  for (std::size_t i = 0; i < list.size(); ++i) ReadParameter(list[i], Item("parameters", i));
}

void ControllerLoader::ReadParameter(const Json& item, const std::string& place) {
  const auto name = String(Member(item, "name"));
  const auto typeName = String(Member(item, "type"));
  if (!name || name->empty()) return Bad(place, "needs a \"name\"");
  const auto type = typeName ? TypeNamed(*typeName) : std::nullopt;
  if (!type) return Bad(place, "\"type\" must be bool, trigger, int or float");
  // The first definition wins; a second would leave two values under one name.
  if (out_->parameterIndex_.count(*name) != 0) return Bad(place, "parameter '" + *name + "' is defined twice");
  AnimatorParameter p{*name, *type, {}};
  if (const Json* d = Member(item, "default")) {
    const bool flagType = *type == ParameterType::Bool || *type == ParameterType::Trigger;
    bool fits = false;
    if (flagType) {
      fits = Bool(d).has_value();
      p.defaultValue.flag = Bool(d).value_or(false);
    } else if (*type == ParameterType::Int) {
      fits = Integer(d).has_value();
      p.defaultValue.integer = Integer(d).value_or(0);
    } else {
      fits = Float(d).has_value();
      p.defaultValue.real = Float(d).value_or(0.0f);
    }
    // A default of the wrong type does not cost the parameter: dropping it would also drop the
    // transitions and states that name it.
    if (!fits) {
      Log::Warn("AnimatorController '" + source_ + "': " + place + ": \"default\" does not fit type " + *typeName +
                "; using " + (flagType ? "false" : "0"));
    }
  }
  // The name goes into the index before p is moved from, and size() is the position p is about to
  // take.
  out_->parameterIndex_.emplace(p.name, out_->parameters_.size());
  out_->parameters_.push_back(std::move(p));
}

// --- layer 0: states and transitions --------------------------------------------------------------

void ControllerLoader::ReadLayers(const Json& layers) {
  if (!layers.is_array() || layers.empty() || !layers[0].is_object()) {
    return Bad("layers", "must be a list whose first entry is a layer object");
  }
  const Json& layer = layers[0];
  // States are all read before the first transition, so a transition may name a state listed
  // anywhere in the layer.
  if (const Json* states = List(layer, "states")) {
    for (std::size_t i = 0; i < states->size(); ++i) ReadState((*states)[i], Item("layers[0].states", i));
  }
  if (const Json* transitions = List(layer, "transitions")) {
    for (std::size_t i = 0; i < transitions->size(); ++i) {
      ReadTransition((*transitions)[i], Item("layers[0].transitions", i));
    }
  }
  ReadDefaultState(layer, "layers[0]");
}

void ControllerLoader::ReadState(const Json& item, const std::string& place) {
  const auto name = String(Member(item, "name"));
  if (!name || name->empty() || *name == kAnyState) return Bad(place, "needs a \"name\" other than \"Any\"");
  if (out_->stateIndex_.count(*name) != 0) return Bad(place, "state '" + *name + "' is defined twice");
  AnimatorState state;
  state.name = *name;
  if (const Json* clip = Member(item, "clip")) {
    const auto clipName = String(clip);
    auto it = clipName ? clipIndex_.find(*clipName) : clipIndex_.end();
    // A clip that is named but unknown drops the state; only a state with no "clip" key gets the
    // empty clip.
    if (it == clipIndex_.end()) return Bad(place, "state '" + *name + "' names an unknown clip");
    state.clip = it->second;
  } else {
    state.clip = EmptyClip();
  }
  if (const Json* s = Member(item, "speed")) {
    const auto speed = Number(s);  // checked before the cut to float, which would make 1e-300 a 0
    // 0 is let through apart from the range, as a state that stands still. 0.0005 is refused, as
    // is a negative speed.
    if (!speed || (*speed != 0 && (*speed < kMinStateSpeed || *speed > kMaxStateSpeed))) {
      return Bad(place, "\"speed\" must be 0 or a number between " + ShortNumber(kMinStateSpeed) + " and " +
                            ShortNumber(kMaxStateSpeed));
    }
    state.speed = static_cast<float>(*speed);
  }
  if (const Json* p = Member(item, "speedParameter")) {
    const auto param = String(p);
    const auto index = param ? out_->FindParameter(*param) : std::nullopt;
    // StepLength reads the parameter's real member, which is filled only for floats.
    if (!index || out_->parameters_[*index].type != ParameterType::Float) {
      return Bad(place, "\"speedParameter\" must name a float parameter");
    }
    state.speedParameter = *index;
  }
  state.loop = Bool(Member(item, "loop")).value_or(false);
  out_->stateIndex_.emplace(state.name, out_->states_.size());
  out_->states_.push_back(std::move(state));
}

void ControllerLoader::ReadTransition(const Json& item, const std::string& place) {
  const auto from = String(Member(item, "from"));
  const auto to = String(Member(item, "to"));
  if (!from || (*from != kAnyState && !out_->FindState(*from))) return Bad(place, "\"from\" names no state");
  if (!to || !out_->FindState(*to)) return Bad(place, "\"to\" names no state");
  AnimatorTransition t;
  // FindState has succeeded above, so the optionals can be read unchecked. The index becomes an
  // int because from also has to hold -1.
  t.from = *from == kAnyState ? AnimatorTransition::kAnyState : static_cast<int>(*out_->FindState(*from));
  t.to = *out_->FindState(*to);
  // Left out, the transition does not wait for the clip at all. With 1.0 on a 0.3 s clip it is
  // taken from 0.3 s on, once its conditions hold.
  if (const Json* e = Member(item, "exitTime")) {
    const auto exit = Number(e);
    if (!exit || *exit < 0) return Bad(place, "\"exitTime\" must be a normalised time of 0 or more");
    t.exitTime = *exit;
  }
  t.canTransitionToSelf = Bool(Member(item, "canTransitionToSelf")).value_or(true);
  if (const Json* conditions = List(item, "conditions")) {
    for (std::size_t i = 0; i < conditions->size(); ++i) {
      auto c = ReadCondition((*conditions)[i], Item(place + ".conditions", i));
      // One bad condition drops the whole transition; without that condition it would be taken
      // more easily than the file asks.
      if (!c) return Bad(place, "has a bad condition");
      t.conditions.push_back(*c);
    }
  }
  // An exitTime does not replace the condition here. From a named state an empty list is fine, as
  // the transition leaves that state.
  if (t.from == AnimatorTransition::kAnyState && t.conditions.empty()) {
    return Bad(place, "a transition from \"Any\" needs a condition, or it would fire every frame");
  }
  out_->transitions_.push_back(std::move(t));
}

std::optional<AnimatorCondition> ControllerLoader::ReadCondition(const Json& item, const std::string& place) {
  const auto name = String(Member(item, "parameter"));
  const auto index = name ? out_->FindParameter(*name) : std::nullopt;
  if (!index) {
    Bad(place, "\"parameter\" names no parameter");
    return std::nullopt;
  }
  const Test test{Member(item, "is"), Member(item, "equals"), Member(item, "greater"), Member(item, "less")};
  AnimatorCondition c;
  c.parameter = *index;
  const ParameterType type = out_->parameters_[*index].type;
  // One comparison per condition: {"greater": 1, "less": 3} is refused, and such a range takes two
  // conditions on the same parameter.
  bool ok = test.count() <= 1;
  if (type == ParameterType::Bool || type == ParameterType::Trigger) {
    // A bare {"parameter": P} asks for a set trigger or a true bool.
    const std::optional<bool> wanted = test.is ? Bool(test.is) : std::optional<bool>(true);
    // Refuses a number comparison, an "is" that is not true or false, and "is": false on a
    // trigger.
    ok = ok && test.threshold() == nullptr && wanted && (*wanted || type == ParameterType::Bool);
    c.mode = wanted.value_or(true) ? AnimatorCondition::Mode::IsTrue : AnimatorCondition::Mode::IsFalse;
  } else if (type == ParameterType::Int) {
    // With a bare parameter or just "is", threshold() is null and the condition is refused: a
    // number has no default test.
    ok = ok && Integer(test.threshold()).has_value();
    c.intThreshold = Integer(test.threshold()).value_or(0);
    c.mode = test.comparison();
  } else {
    // "equals" is refused for floats; ConditionHolds compares Equals on the integer member only.
    // {"parameter": "WalkSpeed", "greater": 0.1} gives mode Greater with floatThreshold 0.1.
    ok = ok && Float(test.threshold()).has_value() && test.equals == nullptr;
    c.floatThreshold = Float(test.threshold()).value_or(0.0f);
    c.mode = test.comparison();
  }
  if (!ok) {
    Bad(place, "the test does not fit parameter '" + *name + "'");
    return std::nullopt;
  }
  return c;
}

void ControllerLoader::ReadDefaultState(const Json& layer, const std::string& place) {
  // defaultState_ stays unset, and Animator::Tick then returns before it plays anything.
  if (out_->states_.empty()) {
    Bad(place, "has no states; its animators will do nothing");
    return;
  }
  // Set first, so a missing or unknown "defaultState" falls back to the first state that loaded,
  // which need not be the first one listed.
  out_->defaultState_ = 0;
  const Json* d = Member(layer, "defaultState");
  if (d == nullptr) return;
  const auto name = String(d);
  const auto index = name ? out_->FindState(*name) : std::nullopt;
  if (!index) {
    Log::Warn("AnimatorController '" + source_ + "': " + place + ".defaultState names no state; using '" +
              out_->states_.front().name + "'");
    return;
  }
  out_->defaultState_ = *index;
}

}  // namespace engine
