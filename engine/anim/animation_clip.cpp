/*
 * Collects a clip's sprite, event and toggle keys and answers what holds at a given time. Keys may
 * be added in any order; Finish sorts them and builds the cue list. The lookups stop early at a
 * key's time, so they are right only after Finish.
 */
#include "engine/anim/animation_clip.h"

#include <algorithm>

namespace engine {

void AnimationClip::AddToggle(double time, const ToggleTargetPath& target, bool value) {
  // Keys for the same path and kind share one slot: targets A, B, A get indices 0, 1, 0. The index
  // is taken before push_back, which can invalidate the iterator.
  auto it = std::find(targets_.begin(), targets_.end(), target);
  const auto index = static_cast<std::size_t>(it - targets_.begin());
  if (it == targets_.end()) targets_.push_back(target);
  toggles_.push_back({time, index, value});
}

void AnimationClip::Finish() {
  auto byTime = [](const auto& a, const auto& b) { return a.time < b.time; };
  std::stable_sort(frames_.begin(), frames_.end(), byTime);
  std::stable_sort(events_.begin(), events_.end(), byTime);
  std::stable_sort(toggles_.begin(), toggles_.end(), byTime);
  // Cues hold positions in toggles_ and events_, so they are built only after both are sorted.
  cues_.clear();
  for (std::size_t i = 0; i < toggles_.size(); ++i) cues_.push_back({toggles_[i].time, ClipCue::Kind::Toggle, i});
  for (std::size_t i = 0; i < events_.size(); ++i) cues_.push_back({events_[i].time, ClipCue::Kind::Event, i});
  // Toggles were added first, so a stable sort keeps them ahead of events at the same time.
  std::stable_sort(cues_.begin(), cues_.end(), byTime);
}

const std::string* AnimationClip::SpriteAt(double t) const {
  if (frames_.empty()) return nullptr;
  const std::string* shown = &frames_.front().sprite;
  for (const SpriteKey& f : frames_) {
    // A key at 0.5 already counts at t = 0.4999995.
    if (f.time - kTimeEpsilon > t) break;
    shown = &f.sprite;
  }
  return shown;
}

std::optional<bool> AnimationClip::ToggleValueAt(std::size_t target, double t) const {
  std::optional<bool> value;
  for (const ToggleKey& k : toggles_) {
    if (k.time - kTimeEpsilon > t) break;
    if (k.target == target) value = k.value;
  }
  return value;
}

std::size_t AnimationClip::FirstCueFrom(double t) const {
  std::size_t i = 0;
  while (i < cues_.size() && cues_[i].time + kTimeEpsilon < t) ++i;
  return i;
}

}  // namespace engine
