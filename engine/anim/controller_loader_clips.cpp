// The clip half of the controller loader: lengths, sprite frames, events and keyed toggles.
#include <algorithm>

#include <nlohmann/json.hpp>

#include "engine/anim/controller_loader.h"
#include "engine/anim/json_fields.h"

namespace engine {

using namespace json_fields;

namespace {

// A state without a clip still needs a length so that exit times mean something.
constexpr double kEmptyClipLength = 1.0;
// Shorter clips would make the loop arithmetic meaningless; no authored clip is near this.
constexpr double kMinClipLength = 0.001;
// A fight animation runs for seconds; a clip of minutes is a typo that would hold the fighter
// in one move for the rest of the fight.
constexpr double kMaxClipLength = 60.0;

// Reads the event's optional argument; false when there are several or one is of the wrong kind.
bool ReadArgument(const Json& item, AnimationEvent& e) {
  // Counts the argument keys while filling e. On failure e may be partly filled, so the caller
  // must drop the event.
  int given = 0;
  bool ok = true;
  if (const Json* v = Member(item, "int")) {
    ++given;
    ok = ok && Integer(v).has_value();
    e.arg = AnimationEvent::Arg::Int;
    e.intParameter = Integer(v).value_or(0);
  }
  if (const Json* v = Member(item, "float")) {
    ++given;
    ok = ok && Float(v).has_value();
    e.arg = AnimationEvent::Arg::Float;
    e.floatParameter = Float(v).value_or(0.0f);
  }
  if (const Json* v = Member(item, "string")) {
    ++given;
    ok = ok && String(v).has_value();
    e.arg = AnimationEvent::Arg::String;
    e.stringParameter = String(v).value_or("");
  }
  if (const Json* v = Member(item, "bool")) {
    ++given;
    ok = ok && Bool(v).has_value();
    e.arg = AnimationEvent::Arg::Bool;
    e.boolParameter = Bool(v).value_or(false);
  }
  // No argument at all is fine: given is 0 and arg keeps its default. {"int": 2, "float": 1} makes
  // given 2 and fails, though both values are of the right kind.
  return ok && given <= 1;
}

}  // namespace

void ControllerLoader::ReadClips(const Json& clips) {
  if (!clips.is_object()) return Bad("clips", "not an object of named clips");
  // The JSON library keeps object keys sorted, so clip indexes follow the names and not the order
  // in the file. States find their clip through clipIndex_.
  for (const auto& [name, item] : clips.items()) ReadClip(name, item, "clips." + name);
}

void ControllerLoader::ReadClip(const std::string& name, const Json& item, const std::string& place) {
  const auto length = Number(Member(item, "length"));
  // The length is settled before any key is read, because ReadKeyTime measures against it. The
  // lower bound also keeps it above 0, which the loop in Animator::Advance and its division by the
  // length rely on.
  if (!length || *length < kMinClipLength || *length > kMaxClipLength) {
    return Bad(place, "needs a \"length\" between " + ShortNumber(kMinClipLength) + " and " +
                          ShortNumber(kMaxClipLength) + " s");
  }
  AnimationClip clip(name, *length);
  if (const Json* f = List(item, "frames")) ReadFrames(clip, *f, place + ".frames");
  if (const Json* e = List(item, "events")) ReadEvents(clip, *e, place + ".events");
  if (const Json* t = List(item, "toggles")) ReadToggles(clip, *t, place + ".toggles");
  // Called once the frames, events and toggles are in, and before the clip is stored. A bad key
  // has been left out by then, but does not cost the clip.
  clip.Finish();
  // The index is taken before push_back, so it is the position the clip gets.
  clipIndex_.emplace(name, out_->clips_.size());
  out_->clips_.push_back(std::move(clip));
}

// Made on first need and shared by the states without a clip, so a controller holds at most one.
// It is not entered in clipIndex_, so no state can reach it by name. An index is kept rather than
// a pointer because the clip list may still grow and move its elements.
std::size_t ControllerLoader::EmptyClip() {
  if (!emptyClip_) {
    emptyClip_ = out_->clips_.size();
    AnimationClip clip("", kEmptyClipLength);
    clip.Finish();
    out_->clips_.push_back(std::move(clip));
  }
  return *emptyClip_;
}

std::optional<double> ControllerLoader::ReadKeyTime(const AnimationClip& clip, const Json& item,
                                                    const std::string& place) {
  const auto time = Number(Member(item, "time"));
  // The tolerance admits a time that rounding has put just outside the clip; the clamp below then
  // pulls it to 0 or to the length, so stored times lie within the clip.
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
    // A time out of range has been logged by ReadKeyTime already, so the frame is dropped without
    // a second message.
    if (const auto time = ReadKeyTime(clip, list[i], at)) clip.AddFrame({*time, *sprite});
  }
}

void ControllerLoader::ReadEvents(AnimationClip& clip, const Json& list, const std::string& place) {
  for (std::size_t i = 0; i < list.size(); ++i) {
    const std::string at = Item(place, i);
    EventKey key;
    // A missing name and one that is not text both become empty here, so the one test below covers
    // them along with "".
    key.event.function = String(Member(list[i], "function")).value_or("");
    if (key.event.function.empty()) {
      Bad(at, "needs a \"function\" name");
      continue;
    }
    if (!ReadArgument(list[i], key.event)) {
      Bad(at, "takes at most one argument (int, float, string or bool) of the right kind");
      continue;
    }
    if (const auto time = ReadKeyTime(clip, list[i], at)) {
      key.time = *time;
      // The key is moved only after its time is known to be good; nothing reads it afterwards.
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
    // A missing path is allowed and means the animator's own object. A path of another type must
    // be refused here, or value_or("") below would quietly turn it into that same object and the
    // key would switch the wrong thing.
    if (!value || (path != nullptr && !path->is_string())) {
      Bad(at, "needs a true/false \"value\" and a text \"path\"");
      continue;
    }
    // The target text has been checked above, so whatever is not "collider" is "active".
    const ToggleKind kind = *target == "collider" ? ToggleKind::Collider : ToggleKind::Active;
    if (const auto time = ReadKeyTime(clip, item, at)) {
      clip.AddToggle(*time, {String(path).value_or(""), kind}, *value);
    }
  }
}

}  // namespace engine
