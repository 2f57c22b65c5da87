/*
 * Turns a running point total into lit segments and tells the bag whether its rhythm is clear, in
 * danger or broken. UpdateBar is the way in for points: it changes the total, redraws the ladder,
 * has SetBarColors judge the result and starts DrainBar when no drain is flagged. DrainBar then
 * lowers the total over time, while PauseExecution holds it back through the shared canDrain flag.
 * Start has to run first, as it binds the segments and the bag. Segments are numbered from 1 but
 * stored from index 0.
 */
#include "fight/rhythm_bar.h"

#include <algorithm>
#include <cmath>

#include "common/call_record.h"
#include "common/codes.h"
#include "common/tags.h"
#include "engine/core/log.h"
#include "engine/input/input.h"
#include "engine/ui/image.h"
#include "opponent/bag.h"

namespace {
constexpr const char* kOwner = "RhythmBar";
constexpr float kSteps = 18;           // two ladder steps per segment
constexpr float kDangerShare = 0.75f;  // of the maximum
constexpr int kMaxRaisePerBreak = 10;  // each break makes the next one harder
constexpr float kFeedPause = 2.0f;     // s: a feed while draining holds the drain
constexpr float kBrokenPause = 3.0f;   // s: a feed on a broken meter holds it longer
constexpr float kDrainStep = 3.0f;     // s per drained point, and before the first
constexpr int kDeveloperFeed = 29;
constexpr int kLastGreen = 4;
constexpr int kLastYellow = 7;
// The all-red sweep lights segments 2..9 after these waits (s).
constexpr std::array<float, 8> kSweepWaits = {0.2f, 0.2f, 0.2f, 0.1f, 0.08f, 0.06f, 0.04f, 0.02f};
}  // namespace

void RhythmBar::Start() {
  if (engine::Object* found = FindWithTag(ObjectTag::kBag)) bag = found->GetComponent<Bag>();
  if (!bag) engine::Log::Info("RhythmBar: no bag tagged \"Bag\"; statuses go nowhere");
  for (int i = 0; i < kSegments; ++i) {
    // A missing child or image leaves its entry null, and Show and Paint skip that segment.
    if (i < transform().childCount())
      allBars[i] = transform().GetChild(i)->gameObject().GetComponent<engine::Image>();
    if (!allBars[i]) engine::Log::Info("RhythmBar: segment " + std::to_string(i + 1) + " has no image");
  }
  engine::Ref<engine::Image>* named[kSegments] = {&bar1, &bar2, &bar3, &bar4, &bar5, &bar6, &bar7, &bar8, &bar9};
  for (int i = 0; i < kSegments; ++i) *named[i] = allBars[i];
  ResetBar();
}

void RhythmBar::Update() {
  if (world().developerBuild() && input().GetKeyUp(engine::Key::PageUp)) UpdateBar(kDeveloperFeed);
}

void RhythmBar::Show(int segment, bool on) {
  if (auto& image = allBars[segment - 1]) image->SetEnabled(on);
}

void RhythmBar::Paint(int segment, engine::Color color) {
  if (auto& image = allBars[segment - 1]) image->color = color;
}

engine::Color RhythmBar::BandColor(int segment) const {
  return segment <= kLastGreen ? greenColor : segment <= kLastYellow ? yellowColor : redColor;
}

engine::Color RhythmBar::BandFadeColor(int segment) const {
  return segment <= kLastGreen ? greenFadeColor : segment <= kLastYellow ? yellowFadeColor : redFadeColor;
}

void RhythmBar::SetOthersOff(int barToKeepOn) {
  for (int s = 1; s <= kSegments; ++s) Show(s, s <= barToKeepOn);
}

void RhythmBar::AllBarsEmpty() { SetOthersOff(0); }

void RhythmBar::SetNumberBarToBool(int barAmount) {
  // Zero is handled before the maximum is checked, so the meter can be cleared even when the
  // maximum is not positive.
  if (barAmount == 0) {
    AllBarsEmpty();
    return;
  }
  if (maxRhythmMeter <= 0) {
    engine::Log::Info("RhythmBar: maximum " + std::to_string(maxRhythmMeter) +
                      " is not positive; meter not drawn");
    return;
  }
  // With a maximum of 100, 50 points give 9, an odd step, so segment 5 is on top in its yellow
  // fade.
  const float v = static_cast<float>(barAmount) / static_cast<float>(maxRhythmMeter) * kSteps;
  // Below one step the display stays as it was: with a maximum of 100, 5 points give only 0.9.
  if (!(v >= 1)) return;
  if (v >= kSteps) {
    Show(kSegments, true);
    Paint(kSegments, redColor);
    return;
  }
  // Step k (1..17) shows segment (k + 1) / 2 on top: odd steps in its fade, even in full colour.
  const int step = static_cast<int>(std::floor(v));
  const int top = (step + 1) / 2;
  SetOthersOff(top);
  // Inside the green band a fading top also repaints the segment under it in full.
  if (step % 2 == 1) {
    // Step 5 puts segment 3 on top in its fade, so segment 2, which may still have its own fade
    // from step 3, is made full green.
    if (top > 1 && top <= kLastGreen) Paint(top - 1, greenColor);
    Paint(top, BandFadeColor(top));
  } else {
    if (top <= 2) Paint(1, greenColor);
    Paint(top, BandColor(top));
  }
}

void RhythmBar::SetBarColors() {
  const int m = rhythmMeter;
  const int M = maxRhythmMeter;
  // The danger bound is exclusive: with a maximum of 100, 75 is still clear and 76 is danger.
  if (m<M&& static_cast<float>(m)> kDangerShare * static_cast<float>(M)) {
    ReportToBag(BagRhythmStatus::kDanger);
    broken = false;
  } else if (m < M) {
    ReportToBag(BagRhythmStatus::kClear);
    broken = false;
    for (int s = 1; s <= kSegments; ++s) Paint(s, BandColor(s));
  } else {
    // The total is not lowered on a break. Breaking at 100 raises the maximum to 110, so a
    // following feed of 5 gives 105, which is danger and clears the broken flag.
    maxRhythmMeter += kMaxRaisePerBreak;
    ReportToBag(BagRhythmStatus::kBroken);
    broken = true;
    for (int s = 1; s <= kSegments; ++s) Paint(s, redColor);
  }
}

void RhythmBar::ReportToBag(int status) {
  if (bag) bag->SetBagRhythmStatus(status);
}

void RhythmBar::UpdateBar(int addToRhythm) {
  RecordCall(calls, kOwner, "UpdateBar", addToRhythm);
  // Negative feeds are accepted, but the total stops at 0.
  rhythmMeter = std::max(rhythmMeter + addToRhythm, 0);
  SetNumberBarToBool(rhythmMeter);
  // duringPause allows one hold at a time, so a feed during a hold does not lengthen it.
  if (drainingBarBl && !duringPause) StartRoutine(PauseExecution(kFeedPause));
  // The points are already added and drawn here; what is skipped is the status report, the
  // recolouring and the start of a drain.
  if (invulOnGainBar) return;
  // SetBarColors has not run yet, so broken is the state left by earlier calls: the feed that
  // breaks the meter does not start this longer hold, but a later one can.
  if (broken && !duringPause) StartRoutine(PauseExecution(kBrokenPause));
  SetNumberBarToBool(rhythmMeter);
  SetBarColors();
  if (!drainingBarBl) StartRoutine(DrainBar());
}

engine::Routine RhythmBar::PauseExecution(float timeToPause) {
  duringPause = true;
  canDrain = false;
  co_await engine::Wait(timeToPause);
  canDrain = true;
  duringPause = false;
}

engine::Routine RhythmBar::DrainBar() {
  // This wait comes on top of the one inside the loop, so an undisturbed meter loses its first
  // point after about 6 s and further ones about every 3 s.
  co_await engine::Wait(kDrainStep);
  while (rhythmMeter >= 1) {
    drainingBarBl = true;
    co_await engine::Wait(kDrainStep);
    // A held drain keeps looping and only skips the point, so it carries on by itself once
    // canDrain is set again.
    if (canDrain) rhythmMeter = std::max(rhythmMeter - 1, 0);
    SetNumberBarToBool(rhythmMeter);
    co_await engine::NextFrame();
  }
  canDrain = true;
  drainingBarBl = false;
}

void RhythmBar::ResetBar() {
  RecordCall(calls, kOwner, "ResetBar");
  // Zeroing the total also lets a running DrainBar leave its loop at its next check. The maximum
  // keeps what earlier breaks added.
  rhythmMeter = 0;
  AllBarsEmpty();
  broken = false;
}

void RhythmBar::SetState(int status) {
  RecordCall(calls, kOwner, "SetState", status);
  broken = false;
  // Only status 1 goes on to mark the bag and light all segments, in whatever colours they have;
  // other values just clear the broken flag.
  if (status != 1) return;
  if (bag) bag->brokenRhythm = true;
  SetOthersOff(kSegments);
}

void RhythmBar::SetBagAllRed() {
  RecordCall(calls, kOwner, "SetBagAllRed");
  StartRoutine(GradualAllRed());
}

engine::Routine RhythmBar::GradualAllRed() {
  engine::Log::Info("set to all red");
  // All segments are painted before the first wait, so those already lit turn red at once and the
  // rest appear red over about 0.9 s.
  for (int s = 1; s <= kSegments; ++s) Paint(s, redColor);
  Show(1, true);
  for (int s = 2; s <= kSegments; ++s) {
    // The table needs one wait for each segment after the first, so a change to kSegments must
    // change it too.
    co_await engine::Wait(kSweepWaits[s - 2]);
    Show(s, true);
  }
}
