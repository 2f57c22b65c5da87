#pragma once
// The finisher timing slider on "ActiveBusass": a dial runs once along a track with a good and a
// perfect zone; a tap on its tap box (child 1) stops it and grades the tap as a `TimingGrade`,
// which the fighter turns into the finisher's outcome. A dial that runs out is a failure.
//
// Children: 0 the visible slider ("Slider": 0..4 the track and the zones, 6 the handle area with
// the handle as its child 0), 1 the tap box, off while idle.
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/math.h"

namespace engine {
class BoxCollider2D;
class Image;
class Slider;
}  // namespace engine
class AudioManager;
class Player;

// The grade of a finisher tap; also the colour index of the grade display.
namespace TimingGrade {
inline constexpr int kPerfect = 0;
inline constexpr int kGood = 1;
inline constexpr int kBad = 2;
}  // namespace TimingGrade

// `currentAttackToComeOut`: the finisher the running slider grades.
namespace FinisherCode {
inline constexpr int k360Kick = 0;
inline constexpr int kSweep = 1;
inline constexpr int kTripleKick = 2;
inline constexpr int kBullehPa = 3;
inline constexpr int kDemon = 4;
}  // namespace FinisherCode

class ActiveBusass : public engine::Component {
 public:
  void OnEnable() override;
  void Update() override;

  // Opens the slider with a key ("360KICK", "SWEEP", "TRIPLEKICK", "BULLEHPA", "DEMON").
  void ActivateSlider(std::string prevAtk);
  // The finisher tap from the touch zones.
  void GetPress();
  // The tap box's object and collider together, at once.
  void TurnColliderOn(bool turnTo);
  // The collider's enabled flag only, 0.3 s later.
  engine::Routine TurnCollOn(bool _On);
  void VisualRepresentaysh(int i);
  engine::Routine FadeOut();
  void EndLogic();
  void EndLogicBad();
  void SetupAreas();
  void SetupAreasTripleKick();

  engine::Ref<AudioManager> audioManager;
  engine::Ref<engine::Slider> slider;
  engine::Ref<engine::Object> sliderGO;
  engine::Ref<engine::Image> backgroundArea, goodArea, perfectArea, perfectArea2, perfectArea3;
  engine::Ref<engine::Object> handleGO;
  engine::Ref<engine::Image> handleImage;
  engine::Ref<engine::Object> touchCollGO;
  engine::Ref<engine::BoxCollider2D> touchCollider;
  engine::Ref<Player> player;

  bool startTimer = false;
  bool sliderActive = false;
  int startingGoodPrcnt = 0, endGoodPrcnt = 0, startingPerfectPrcnt = 0, endPerfectPrcnt = 0;
  int startingTrip1 = 0, endTrip1 = 0, startingTrip2 = 0, endTrip2 = 0, startingTrip3 = 0, endTrip3 = 0;
  bool goodOnOne = false, goodOnTwo = false, goodOnThree = false;
  bool checkSlider1 = false, checkSlider = false, checkSlider2 = false;
  int currentAttackToComeOut = 0;
  engine::Color blueColor{9 / 255.0f, 104 / 255.0f, 178 / 255.0f, 1};
  float dialMoveSpeed = 0.75f;

  // Calls that cross from other components (the finisher taps); tests read it.
  std::vector<std::string> calls;

 private:
  void FindParts();
  // Insets one zone over start% .. end% of the 160-unit track.
  static void PlaceZone(const engine::Ref<engine::Image>& zone, int startPercent, int endPercent);
  static void CollapseZone(const engine::Ref<engine::Image>& zone);
  void ResetVisuals();
  void StopDial();
  void Click(int times);
  int Grade(float v) const;
  void TripleKickPress(float v);
  void StartCollSwitch(bool on);
  bool found_ = false;
  engine::RoutineHandle fade_;
  std::vector<engine::RoutineHandle> collSwitches_;
};
