#pragma once
// One clip of an animator state: sprite frames, events and keyed toggles over a length in
// seconds. Immutable once its controller has loaded.
//
// Contract:
// - 0.001 s <= length <= 60 s (the loader refuses anything else); every key time lies in [0, length].
// - frames, events and toggles are sorted by time (listed order among equal times).
// - cues() merges events and toggle keys in the order they are played: by time, toggles before
//   events at the same time, so an event handler sees what the clip keys for that moment.
#include <cstddef>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/animation_event.h"

namespace engine {

enum class ToggleKind { Collider, Active };

struct SpriteKey {
  double time = 0;
  std::string sprite;
};

struct EventKey {
  double time = 0;
  AnimationEvent event;
};

// A child path relative to the animator's object ("" = the object itself) and what is switched.
struct ToggleTargetPath {
  std::string path;
  ToggleKind kind = ToggleKind::Collider;
  bool operator==(const ToggleTargetPath&) const = default;
};

struct ToggleKey {
  double time = 0;
  std::size_t target = 0;  // index into targets()
  bool value = false;
};

struct ClipCue {
  enum class Kind { Toggle, Event };
  double time = 0;
  Kind kind = Kind::Event;
  std::size_t index = 0;  // into toggles() or events()
};

class AnimationClip {
 public:
  // Matches the event rule: a key is reached once clip time >= its time - kTimeEpsilon.
  static constexpr double kTimeEpsilon = 1e-6;

  AnimationClip() = default;
  AnimationClip(std::string name, double length) : name_(std::move(name)), length_(length) {}

  void AddFrame(SpriteKey key) { frames_.push_back(std::move(key)); }
  void AddEvent(EventKey key) { events_.push_back(std::move(key)); }
  void AddToggle(double time, const ToggleTargetPath& target, bool value);
  // Sorts the keys and builds the cue list; call once after the last Add.
  void Finish();

  const std::string& name() const { return name_; }
  double length() const { return length_; }
  const std::vector<SpriteKey>& frames() const { return frames_; }
  const std::vector<EventKey>& events() const { return events_; }
  const std::vector<ToggleKey>& toggles() const { return toggles_; }
  const std::vector<ToggleTargetPath>& targets() const { return targets_; }
  const std::vector<ClipCue>& cues() const { return cues_; }

  // The sprite shown at clip time t (the first frame before any is reached); null without frames.
  const std::string* SpriteAt(double t) const;
  // The value the clip keys for a target at time t (its latest key reached); none before the first.
  std::optional<bool> ToggleValueAt(std::size_t target, double t) const;
  // Index of the first cue at or after time t: where a state entered at t starts playing cues.
  std::size_t FirstCueFrom(double t) const;

 private:
  std::string name_;
  double length_ = 1;
  std::vector<SpriteKey> frames_;
  std::vector<EventKey> events_;
  std::vector<ToggleKey> toggles_;
  std::vector<ToggleTargetPath> targets_;
  std::vector<ClipCue> cues_;
};

}  // namespace engine
