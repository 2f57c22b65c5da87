#include "engine/anim/controller_loader.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>

#include <nlohmann/json.hpp>

#include "engine/core/log.h"

namespace engine {
namespace {

using Json = nlohmann::json;

// A state without a clip still needs a length so that exit times mean something.
constexpr double kEmptyClipLength = 1.0;
// Shorter clips would make the loop arithmetic meaningless; no authored clip is near this.
constexpr double kMinClipLength = 0.001;
constexpr const char* kAnyState = "Any";

// Finds where a text stops being JSON without the parser throwing.
struct ErrorFinder : nlohmann::json_sax<Json> {
  std::size_t position = 0;
  std::string message;
  bool null() override { return true; }
  bool boolean(bool) override { return true; }
  bool number_integer(number_integer_t) override { return true; }
  bool number_unsigned(number_unsigned_t) override { return true; }
  bool number_float(number_float_t, const string_t&) override { return true; }
  bool string(string_t&) override { return true; }
  bool binary(binary_t&) override { return true; }
  bool start_object(std::size_t) override { return true; }
  bool key(string_t&) override { return true; }
  bool end_object() override { return true; }
  bool start_array(std::size_t) override { return true; }
  bool end_array() override { return true; }
  bool parse_error(std::size_t pos, const std::string&, const nlohmann::detail::exception& ex) override {
    position = pos;
    message = ex.what();
    return false;
  }
};

std::string LineAndColumn(std::string_view text, std::size_t position) {
  int line = 1, column = 1;
  for (std::size_t i = 0; i + 1 < position && i < text.size(); ++i) {
    if (text[i] == '\n') {
      ++line;
      column = 1;
    } else {
      ++column;
    }
  }
  return "line " + std::to_string(line) + ", column " + std::to_string(column);
}

const Json* Member(const Json& object, const char* key) {
  if (!object.is_object()) return nullptr;
  auto it = object.find(key);
  return it == object.end() ? nullptr : &*it;
}

std::optional<double> Number(const Json* v) {
  if (v == nullptr || !v->is_number()) return std::nullopt;
  const double d = v->get<double>();
  if (!std::isfinite(d)) return std::nullopt;
  return d;
}

std::optional<float> Float(const Json* v) {
  const auto d = Number(v);
  if (!d || std::fabs(*d) > std::numeric_limits<float>::max()) return std::nullopt;
  return static_cast<float>(*d);
}

std::optional<int> Integer(const Json* v) {
  if (v == nullptr || !v->is_number_integer()) return std::nullopt;
  constexpr auto kMax = std::numeric_limits<int>::max();
  constexpr auto kMin = std::numeric_limits<int>::min();
  if (v->is_number_unsigned()) {
    const auto u = v->get<std::uint64_t>();
    if (u > static_cast<std::uint64_t>(kMax)) return std::nullopt;
    return static_cast<int>(u);
  }
  const auto i = v->get<std::int64_t>();
  if (i < kMin || i > kMax) return std::nullopt;
  return static_cast<int>(i);
}

std::optional<std::string> String(const Json* v) {
  if (v == nullptr || !v->is_string()) return std::nullopt;
  return v->get<std::string>();
}

std::optional<bool> Bool(const Json* v) {
  if (v == nullptr || !v->is_boolean()) return std::nullopt;
  return v->get<bool>();
}

// An array member, or an empty array when absent; a member of another kind is refused.
const Json* List(const Json& object, const char* key) {
  const Json* v = Member(object, key);
  return (v != nullptr && v->is_array()) ? v : nullptr;
}

std::optional<ParameterType> TypeNamed(const std::string& name) {
  if (name == "bool") return ParameterType::Bool;
  if (name == "trigger") return ParameterType::Trigger;
  if (name == "int") return ParameterType::Int;
  if (name == "float") return ParameterType::Float;
  return std::nullopt;
}

std::string Item(const std::string& list, std::size_t i) { return list + "[" + std::to_string(i) + "]"; }

}  // namespace

void ControllerLoader::Bad(const std::string& place, const std::string& what) const {
  Log::Warn("AnimatorController '" + source_ + "': " + place + ": " + what + "; skipped");
}

std::shared_ptr<AnimatorController> ControllerLoader::Parse(std::string_view text) {
  ErrorFinder finder;
  if (!Json::sax_parse(text, &finder)) {
    Log::Warn("AnimatorController '" + source_ + "': not valid JSON at " + LineAndColumn(text, finder.position) +
              ": " + finder.message);
    return nullptr;
  }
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
  if (out_->parameterIndex_.count(*name) != 0) return Bad(place, "parameter '" + *name + "' is defined twice");
  AnimatorParameter p{*name, *type, {}};
  if (const Json* d = Member(item, "default")) {
    const bool flagType = *type == ParameterType::Bool || *type == ParameterType::Trigger;
    const auto flag = Bool(d);
    const auto integer = Integer(d);
    const auto real = Float(d);
    if (flagType && flag) {
      p.defaultValue.flag = *flag;
    } else if (*type == ParameterType::Int && integer) {
      p.defaultValue.integer = *integer;
    } else if (*type == ParameterType::Float && real) {
      p.defaultValue.real = *real;
    } else {
      Log::Warn("AnimatorController '" + source_ + "': " + place + ": \"default\" does not fit type " + *typeName +
                "; using " + (flagType ? "false" : "0"));
    }
  }
  out_->parameterIndex_.emplace(p.name, out_->parameters_.size());
  out_->parameters_.push_back(std::move(p));
}

// --- clips ----------------------------------------------------------------------------------------

void ControllerLoader::ReadClips(const Json& clips) {
  if (!clips.is_object()) return Bad("clips", "not an object of named clips");
  for (const auto& [name, item] : clips.items()) ReadClip(name, item, "clips." + name);
}

void ControllerLoader::ReadClip(const std::string& name, const Json& item, const std::string& place) {
  const auto length = Number(Member(item, "length"));
  if (!length || *length < kMinClipLength) return Bad(place, "needs a \"length\" of at least 0.001 s");
  AnimationClip clip(name, *length);
  if (const Json* f = List(item, "frames")) ReadFrames(clip, *f, place + ".frames");
  if (const Json* e = List(item, "events")) ReadEvents(clip, *e, place + ".events");
  if (const Json* t = List(item, "toggles")) ReadToggles(clip, *t, place + ".toggles");
  clip.Finish();
  clipIndex_.emplace(name, out_->clips_.size());
  out_->clips_.push_back(std::move(clip));
}

std::optional<double> ControllerLoader::ReadKeyTime(const AnimationClip& clip, const Json& item,
                                                    const std::string& place) {
  const auto time = Number(Member(item, "time"));
  if (!time || *time < -AnimationClip::kTimeEpsilon || *time > clip.length() + AnimationClip::kTimeEpsilon) {
    Bad(place, "\"time\" must lie in 0.." + std::to_string(clip.length()));
    return std::nullopt;
  }
  return std::clamp(*time, 0.0, clip.length());
}

void ControllerLoader::ReadFrames(AnimationClip& clip, const Json& list, const std::string& place) {
  for (std::size_t i = 0; i < list.size(); ++i) {
    const std::string at = Item(place, i);
    const auto sprite = String(Member(list[i], "sprite"));
    if (!sprite) {
      Bad(at, "needs a \"sprite\" name");
      continue;
    }
    if (const auto time = ReadKeyTime(clip, list[i], at)) clip.AddFrame({*time, *sprite});
  }
}

void ControllerLoader::ReadEvents(AnimationClip& clip, const Json& list, const std::string& place) {
  for (std::size_t i = 0; i < list.size(); ++i) {
    const Json& item = list[i];
    const std::string at = Item(place, i);
    const auto function = String(Member(item, "function"));
    if (!function || function->empty()) {
      Bad(at, "needs a \"function\" name");
      continue;
    }
    EventKey key;
    key.event.function = *function;
    int arguments = 0;
    if (const Json* v = Member(item, "int")) {
      const auto n = Integer(v);
      key.event.arg = AnimationEvent::Arg::Int;
      key.event.intParameter = n.value_or(0);
      arguments += n ? 1 : 2;
    }
    if (const Json* v = Member(item, "float")) {
      const auto f = Float(v);
      key.event.arg = AnimationEvent::Arg::Float;
      key.event.floatParameter = f.value_or(0);
      arguments += f ? 1 : 2;
    }
    if (const Json* v = Member(item, "string")) {
      const auto s = String(v);
      key.event.arg = AnimationEvent::Arg::String;
      key.event.stringParameter = s.value_or("");
      arguments += s ? 1 : 2;
    }
    if (const Json* v = Member(item, "bool")) {
      const auto b = Bool(v);
      key.event.arg = AnimationEvent::Arg::Bool;
      key.event.boolParameter = b.value_or(false);
      arguments += b ? 1 : 2;
    }
    if (arguments > 1) {
      Bad(at, "takes at most one argument (int, float, string or bool) of the right kind");
      continue;
    }
    if (const auto time = ReadKeyTime(clip, item, at)) {
      key.time = *time;
      clip.AddEvent(std::move(key));
    }
  }
}

void ControllerLoader::ReadToggles(AnimationClip& clip, const Json& list, const std::string& place) {
  for (std::size_t i = 0; i < list.size(); ++i) {
    const Json& item = list[i];
    const std::string at = Item(place, i);
    const auto target = String(Member(item, "target"));
    const auto value = Bool(Member(item, "value"));
    const Json* path = Member(item, "path");
    if (!target || (*target != "collider" && *target != "active")) {
      Bad(at, "\"target\" must be \"collider\" or \"active\"");
      continue;
    }
    if (!value || (path != nullptr && !path->is_string())) {
      Bad(at, "needs a true/false \"value\" and a text \"path\"");
      continue;
    }
    const ToggleKind kind = *target == "collider" ? ToggleKind::Collider : ToggleKind::Active;
    if (const auto time = ReadKeyTime(clip, item, at)) {
      clip.AddToggle(*time, {path ? path->get<std::string>() : std::string(), kind}, *value);
    }
  }
}

std::size_t ControllerLoader::EmptyClip() {
  if (!emptyClip_) {
    emptyClip_ = out_->clips_.size();
    AnimationClip clip("", kEmptyClipLength);
    clip.Finish();
    out_->clips_.push_back(std::move(clip));
  }
  return *emptyClip_;
}

// --- layer 0: states and transitions --------------------------------------------------------------

void ControllerLoader::ReadLayers(const Json& layers) {
  if (!layers.is_array() || layers.empty() || !layers[0].is_object()) {
    return Bad("layers", "must be a list whose first entry is a layer object");
  }
  const Json& layer = layers[0];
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
    if (it == clipIndex_.end()) return Bad(place, "state '" + *name + "' names an unknown clip");
    state.clip = it->second;
  } else {
    state.clip = EmptyClip();
  }
  if (const Json* s = Member(item, "speed")) {
    const auto speed = Float(s);
    if (!speed) return Bad(place, "\"speed\" must be a number");
    state.speed = *speed;
  }
  if (const Json* p = Member(item, "speedParameter")) {
    const auto param = String(p);
    const auto index = param ? out_->FindParameter(*param) : std::nullopt;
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
  AnimatorTransition t;
  if (!from || (*from != kAnyState && !out_->FindState(*from))) return Bad(place, "\"from\" names no state");
  if (!to || !out_->FindState(*to)) return Bad(place, "\"to\" names no state");
  t.from = *from == kAnyState ? AnimatorTransition::kAnyState : static_cast<int>(*out_->FindState(*from));
  t.to = *out_->FindState(*to);
  if (const Json* e = Member(item, "exitTime")) {
    const auto exit = Number(e);
    if (!exit || *exit < 0) return Bad(place, "\"exitTime\" must be a normalised time of 0 or more");
    t.exitTime = *exit;
  }
  t.canTransitionToSelf = Bool(Member(item, "canTransitionToSelf")).value_or(true);
  if (const Json* conditions = List(item, "conditions")) {
    for (std::size_t i = 0; i < conditions->size(); ++i) {
      auto c = ReadCondition((*conditions)[i], Item(place + ".conditions", i));
      if (!c) return Bad(place, "has a bad condition");
      t.conditions.push_back(*c);
    }
  }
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
  AnimatorCondition c;
  c.parameter = *index;
  const ParameterType type = out_->parameters_[*index].type;
  const Json* is = Member(item, "is");
  const Json* equals = Member(item, "equals");
  const Json* greater = Member(item, "greater");
  const Json* less = Member(item, "less");
  const Json* threshold = equals ? equals : (greater ? greater : less);
  const int operators = (is != nullptr) + (equals != nullptr) + (greater != nullptr) + (less != nullptr);
  bool ok = operators <= 1;
  if (type == ParameterType::Bool || type == ParameterType::Trigger) {
    const bool value = is ? Bool(is).value_or(false) : true;
    ok = ok && threshold == nullptr && (is == nullptr || Bool(is).has_value());
    ok = ok && (value || type == ParameterType::Bool);
    c.mode = value ? AnimatorCondition::Mode::IsTrue : AnimatorCondition::Mode::IsFalse;
  } else if (type == ParameterType::Int) {
    const auto n = Integer(threshold);
    ok = ok && n.has_value();
    c.intThreshold = n.value_or(0);
    c.mode = equals ? AnimatorCondition::Mode::Equals
                    : (greater ? AnimatorCondition::Mode::Greater : AnimatorCondition::Mode::Less);
  } else {
    const auto f = Float(threshold);
    ok = ok && f.has_value() && equals == nullptr;
    c.floatThreshold = f.value_or(0);
    c.mode = greater ? AnimatorCondition::Mode::Greater : AnimatorCondition::Mode::Less;
  }
  if (!ok) {
    Bad(place, "the test does not fit parameter '" + *name + "'");
    return std::nullopt;
  }
  return c;
}

void ControllerLoader::ReadDefaultState(const Json& layer, const std::string& place) {
  if (out_->states_.empty()) {
    Bad(place, "has no states; its animators will do nothing");
    return;
  }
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
