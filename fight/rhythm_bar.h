#pragma once
// The bag's nine-segment rhythm meter, on the scene object "RhythmBarPrime" (segments are its
// children 0 to 8). Feeds come from the bag; above three quarters of the maximum the bag is in
// danger, at the maximum its rhythm breaks (and the next break needs 10 more). It drains one point
// every 3 s while nothing feeds it; the drain only redraws and never reports to the bag.
#include <array>
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/math.h"

namespace engine {
class Image;
}
class Bag;

class RhythmBar : public engine::Component {
 public:
  static constexpr int kSegments = 9;

  void Start() override;
  void Update() override;  // developer builds: Page Up released feeds the meter

  void UpdateBar(int addToRhythm);
  void SetState(int status);
  void ResetBar();
  void SetBagAllRed();

  int MaxRhythmMeter() const { return maxRhythmMeter; }
  void MaxRhythmMeter(int value) { maxRhythmMeter = value; }
  bool InvulOnGainBar() const { return invulOnGainBar; }
  void InvulOnGainBar(bool value) { invulOnGainBar = value; }

  // The ladder: shows the segments for a fill, two steps per segment (fade, then full colour).
  void SetNumberBarToBool(int barAmount);
  // The colour pass and the only status report to the bag.
  void SetBarColors();
  void SetOthersOff(int barToKeepOn);
  void AllBarsEmpty();

  int maxRhythmMeter = 100;  // the bag writes its own at fight start
  int rhythmMeter = 0;
  bool invulOnGainBar = false;  // while set, gains neither recolour nor report to the bag
  bool broken = false;
  bool drainingBarBl = false;
  bool canDrain = true;
  bool duringPause = false;

  std::array<engine::Ref<engine::Image>, kSegments> allBars;
  // The same nine segments, one field each, as the scene editor shows them.
  engine::Ref<engine::Image> bar1, bar2, bar3, bar4, bar5, bar6, bar7, bar8, bar9;
  engine::Ref<Bag> bag;

  engine::Color greenColor = engine::Color::FromBytes(142, 248, 0, 255);
  engine::Color yellowColor = engine::Color::FromBytes(248, 213, 0, 255);
  engine::Color redColor = engine::Color::FromBytes(248, 0, 0, 255);
  engine::Color greenFadeColor = engine::Color::FromBytes(105, 168, 18, 255);
  engine::Color yellowFadeColor = engine::Color::FromBytes(248, 213, 0, 128);
  engine::Color redFadeColor = engine::Color::FromBytes(248, 0, 0, 128);

  std::vector<std::string> calls;

 private:
  engine::Routine DrainBar();
  engine::Routine PauseExecution(float timeToPause);
  engine::Routine GradualAllRed();
  void Show(int segment, bool on);  // segment 1..9
  void Paint(int segment, engine::Color color);
  engine::Color BandColor(int segment) const;
  engine::Color BandFadeColor(int segment) const;
  void ReportToBag(int status);
};
