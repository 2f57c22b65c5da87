/*
 * Runs the state machine once per Tick: first a state change, then the clip's time with the cues
 * it passes, then the sprite for the new time. Cues and target writes run outside code that may
 * change the state or destroy the animator. Enter therefore raises generation_, and the steps that
 * run such code return false once StillPlaying fails; callers must then return without touching a
 * member.
 */
#include "engine/anim/animator.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <utility>

#include "engine/core/object.h"
#include "engine/core/sprite_frame_sink.h"

namespace engine {
namespace {

// A frame that wraps a looping clip more often than this raises the cues of these loops only:
// a tiny clip at a huge speed must not stall the frame.
constexpr int kMaxLoopsPerTick = 8;
// Longest clip step of one frame, in seconds, so the loop counter stays far from overflowing.
constexpr double kMaxStepSeconds = 3600;
// Play() beyond this many loops starts at this many.
constexpr double kMaxNormalisedTime = 1e6;
// Later than any cue time, so FireDue with it raises what is left of the loop, including a cue
// exactly at the clip's end.
constexpr double kEndOfLoop = std::numeric_limits<double>::infinity();

}  // namespace

// Static because the animator may already be gone: self is tested before anything is read through
// it. A changed generation means that another Enter has taken over.
bool Animator::StillPlaying(const Self& self, std::uint64_t generation) {
  return self && self->generation_ == generation && self->running();
}

// local_ runs on past the end of a clip that does not loop, so that exit times above 1 can be
// reached; here it is cut to the length, which holds the last pose.
double Animator::clipTime() const { return currentLoops_ ? local_ : std::min(local_, currentLength_); }

void Animator::Tick(float scaledDt) {
  // A handler may swap the controller; the one being played stays alive until the Tick ends.
  const std::shared_ptr<const AnimatorController> controller = controller_;
  const bool restart = std::exchange(restartPending_, false);
  if (!controller || !controller->defaultState()) {
    if (restart) LeaveAllTargets();
    return;
  }
  if (!TakeStateChange(*controller, restart)) return;
  if (!Advance(*controller, scaledDt)) return;
  ShowSprite(controller->clipOf(controller->states()[*current_]));
}

bool Animator::TakeStateChange(const AnimatorController& controller, bool restart) {
  if (pendingPlay_) {
    // Copied and cleared before Enter, so a request made by a handler during Enter is not wiped. A
    // pending play also takes the place of the restart and of this Tick's transition test.
    const PendingPlay play = *pendingPlay_;
    pendingPlay_.reset();
    return Enter(controller, play.state, play.normalizedTime);
  }
  if ((restart || !current_) && !Enter(controller, *controller.defaultState(), 0)) return false;
  const AnimatorTransition* transition = ChooseTransition(controller);
  if (transition == nullptr) return true;
  // Cleared before Enter, so a trigger that an event handler sets on entry survives for a later
  // Tick.
  ConsumeTriggers(*transition);
  return Enter(controller, transition->to, 0);
}

const AnimatorTransition* Animator::ChooseTransition(const AnimatorController& controller) const {
  // Time since the state began, over its loops. With a 0.5 s clip, one loop done and local_ at
  // 0.2, this is 0.7 s, so an exitTime of 1.3 (0.65 s) has been reached.
  const double seconds = static_cast<double>(loops_) * currentLength_ + local_;
  for (const AnimatorTransition& t : controller.transitions()) {
    const bool fromAny = t.from == AnimatorTransition::kAnyState;
    // The any-state test comes first because -1 cast to size_t would be a huge index.
    if (!fromAny && static_cast<std::size_t>(t.from) != *current_) continue;
    if (fromAny && !t.canTransitionToSelf && t.to == *current_) continue;
    if (t.exitTime && seconds < *t.exitTime * currentLength_ - AnimationClip::kTimeEpsilon) continue;
    const auto holds = [this](const AnimatorCondition& c) { return ConditionHolds(c); };
    // An empty condition list holds, so a transition with only an exitTime is taken as soon as
    // that time is reached.
    if (std::all_of(t.conditions.begin(), t.conditions.end(), holds)) return &t;
  }
  return nullptr;
}

bool Animator::ConditionHolds(const AnimatorCondition& c) const {
  if (c.parameter >= parameters_.size()) return false;
  const ParameterValue& v = parameters_[c.parameter];
  const ParameterType type = controller_->parameters()[c.parameter].type;
  const bool isInt = type == ParameterType::Int;
  switch (c.mode) {
    case AnimatorCondition::Mode::IsTrue: return v.flag;
    case AnimatorCondition::Mode::IsFalse: return !v.flag;
    case AnimatorCondition::Mode::Equals: return v.integer == c.intThreshold;
    case AnimatorCondition::Mode::Greater: return isInt ? v.integer > c.intThreshold : v.real > c.floatThreshold;
    case AnimatorCondition::Mode::Less: return isInt ? v.integer < c.intThreshold : v.real < c.floatThreshold;
  }
  return false;
}

// Clears just the triggers this transition tested; others stay set. The indexes need no check
// here, as ConditionHolds has refused those out of range.
void Animator::ConsumeTriggers(const AnimatorTransition& transition) {
  for (const AnimatorCondition& c : transition.conditions) {
    if (controller_->parameters()[c.parameter].type == ParameterType::Trigger) parameters_[c.parameter].flag = false;
  }
}

bool Animator::Enter(const AnimatorController& controller, std::size_t stateIndex, double normalizedTime) {
  ++generation_;
  const AnimatorState& state = controller.states()[stateIndex];
  const AnimationClip& clip = controller.clipOf(state);
  current_ = stateIndex;
  currentName_ = state.name;
  currentLength_ = clip.length();
  currentLoops_ = state.loop;
  const double at = std::min(normalizedTime, kMaxNormalisedTime);
  // A looping state started at 2.25 with a 0.4 s clip gets loops_ 2 and local_ 0.1. Without
  // looping, loops_ is 0 and local_ 0.9, which clipTime() cuts to 0.4.
  loops_ = currentLoops_ ? static_cast<std::int64_t>(std::floor(at)) : 0;
  local_ = (at - static_cast<double>(loops_)) * currentLength_;
  const double t = clipTime();
  // Targets are set before events fire, so a handler for an event at the entry time sees the
  // objects as the clip keys them.
  if (!SwitchTargets(clip, t)) return false;
  nextCue_ = clip.FirstCueFrom(t);
  return FireDue(clip, t, /*eventsOnly=*/true);
}

double Animator::StepLength(const AnimatorController& controller, float scaledDt) {
  const AnimatorState& state = controller.states()[*current_];
  double multiplier = static_cast<double>(speed) * state.speed;
  // The factors multiply: speed 1, state speed 1.5 and a parameter of 0.5 turn a frame of 0.02 s
  // into a step of 0.015 s.
  if (state.speedParameter && *state.speedParameter < parameters_.size()) {
    multiplier *= parameters_[*state.speedParameter].real;
  }
  const double step = static_cast<double>(scaledDt) * multiplier;
  if (!std::isfinite(step) || step < 0) {
    WarnOnce("speed", Context() + "state '" + state.name + "' has a negative or non-finite speed; held still");
    return 0;
  }
  return std::min(step, kMaxStepSeconds);
}

bool Animator::Advance(const AnimatorController& controller, float scaledDt) {
  const AnimationClip& clip = controller.clipOf(controller.states()[*current_]);
  const double step = StepLength(controller, scaledDt);
  if (step <= 0) return true;
  local_ += step;
  if (!currentLoops_) return FireDue(clip, clipTime(), false);
  // Needs a length above 0 to end. With length 0.1 and local_ at 0.27, two passes finish two loops
  // and leave 0.07, whose cues the last FireDue raises.
  for (int wraps = 0; local_ >= currentLength_; ++wraps) {
    if (wraps < kMaxLoopsPerTick && !FireDue(clip, kEndOfLoop, false)) return false;
    nextCue_ = 0;
    local_ -= currentLength_;
    ++loops_;
    // After the eighth loop the remaining whole loops are only counted, in one division, and their
    // cues are dropped. Rounding may leave local_ just outside the clip, hence the reset to 0.
    if (wraps + 1 >= kMaxLoopsPerTick && local_ >= currentLength_) {
      const double skipped = std::floor(local_ / currentLength_);
      loops_ += static_cast<std::int64_t>(skipped);
      local_ -= skipped * currentLength_;
      if (local_ < 0 || local_ >= currentLength_) local_ = 0;
    }
  }
  return FireDue(clip, local_, false);
}

bool Animator::FireDue(const AnimationClip& clip, double time, bool eventsOnly) {
  const Self self(this);
  const std::uint64_t generation = generation_;
  const std::vector<ClipCue>& cues = clip.cues();
  while (nextCue_ < cues.size() && cues[nextCue_].time - AnimationClip::kTimeEpsilon <= time) {
    // nextCue_ moves on before the cue runs, so a cue is not raised again if its handler changes
    // the animator.
    const ClipCue cue = cues[nextCue_++];
    if (cue.kind == ClipCue::Kind::Event) {
      FireEvent(clip.events()[cue.index].event);
    } else if (!eventsOnly) {
      ApplyToggle(clip.toggles()[cue.index]);
    } else {
      continue;  // entering a state has already set what it keys at that time
    }
    if (!StillPlaying(self, generation)) return false;
  }
  return true;
}

void Animator::FireEvent(const AnimationEvent& event) {
  Object& object = gameObject();
  if (!object.HasAnimationEventHandler(event.function)) {
    WarnOnce("event:" + event.function, Context() + "no handler for animation event '" + event.function + "'");
    return;
  }
  object.DispatchAnimationEvent(event);
}

void Animator::ShowSprite(const AnimationClip& clip) {
  const std::string* sprite = clip.SpriteAt(clipTime());
  // Without a sprite at this time the last one stays. An unchanged name is not sent again, even
  // across a state change.
  if (sprite == nullptr || *sprite == lastSprite_) return;
  lastSprite_ = *sprite;
  const auto& components = gameObject().components();
  for (std::size_t i = 0; i < components.size(); ++i) {
    if (auto* sink = dynamic_cast<SpriteFrameSink*>(components[i].get())) sink->ShowFrame(lastSprite_);
  }
}

}  // namespace engine
