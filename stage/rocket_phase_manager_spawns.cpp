// The director's spawn routines, lane pickers and random pickers.
#include "common/call_record.h"
#include "engine/core/log.h"
#include "engine/core/object.h"
#include "engine/platform/random.h"
#include "fight/ui_manager.h"
#include "stage/barrel.h"
#include "stage/rocket_phase_manager.h"

namespace {
// Spawn lanes as bits of a routine's accepted set.
constexpr int kGround = 1, kHigh = 2, kMid = 3, kTop = 4;
// Sets bit `side` for each lane: ground, high and mid give 2 + 4 + 8 = 14, and the top lane adds
// 16.
constexpr int Lanes(std::initializer_list<int> sides) {
  int bits = 0;
  for (int side : sides) bits |= 1 << side;
  return bits;
}
constexpr int kAnyLane = Lanes({kGround, kHigh, kMid, kTop});
constexpr int kLaneNotTop = Lanes({kGround, kHigh, kMid});
constexpr int kGroundOnly = Lanes({kGround});
// Must match the offsets table in SpawnDroppingObj, since it is also the bound that guards the
// index.
constexpr int kColumnCount = 3;

// Warning lanes of the HUD.
constexpr int kWarnHigh = 0, kWarnMid = 1, kWarnLow = 2;
constexpr int kParryWarningType = 0;
constexpr int kLanePicks = 5;
constexpr int kStreamCodes = 7;   // 0..6
constexpr int kRepeatCodes = 3;   // a repeat is redrawn among ground, mid and high
constexpr int kExamDraws = 16;
constexpr int kTreeXFromMarker = 4;  // the trunk falls from right of the high marker
}  // namespace

void RocketPhaseManager::WarnOnce(const std::string& text) {
  // insert reports true only for a text not yet in the set, so the whole message is the key: the
  // same gap met at every spawn logs one line, while another template's name logs its own.
  if (warned_.insert(text).second) engine::Log::Warn("RocketPhaseManager: " + text);
}

engine::Object* RocketPhaseManager::SpawnAt(const engine::Prefab& prefab, const char* what, engine::Vec3 at) {
  if (!prefab.valid()) {
    WarnOnce(std::string("no template for ") + what + "; nothing spawned");
    return nullptr;
  }
  // Recorded after the template check, so a missing template leaves no spawn in the record.
  RecordCall(calls, "RocketPhaseManager", "Spawn", prefab.name);
  return Instantiate(prefab, at);
}

engine::Object* RocketPhaseManager::SpawnOnLane(const engine::Prefab& prefab, const char* what, int side,
                                                int lanes) {
  // The range test comes first because shifting by a negative or too large side is undefined. A
  // lane the routine doesn't take is refused without a log line; only missing pieces are reported.
  if (side < kGround || side > kTop || (lanes & (1 << side)) == 0) return nullptr;
  if (!startMarker) {
    WarnOnce("no start marker; lane objects are not spawned");
    return nullptr;
  }
  // The ground lane is the marker's own position and the others are raised from it: with the
  // marker at y = -2, mid is at 1, high at 3.2 and top at 4.8.
  engine::Vec3 at = startMarker->transform().position();
  if (side == kHigh) at += highOffset1;
  if (side == kMid) at += midOffset;
  if (side == kTop) at += highOffset2;
  return SpawnAt(prefab, what, at);
}

// Before the copy's set-up runs, so the copy keeps it instead of drawing its own.
void RocketPhaseManager::SetSpeed(engine::Object* copy, float speed) {
  // Null is an ordinary input here: callers pass SpawnOnLane's result straight in, and that is
  // null for a refused lane or a missing piece.
  if (copy == nullptr) return;
  if (auto* barrel = copy->GetComponent<Barrel>()) {
    barrel->speed = speed;
  } else {
    WarnOnce(copy->name + " has no Barrel to take its speed");
  }
}

void RocketPhaseManager::SpawnBarrel(int side) { SpawnOnLane(barrelObj, "the barrel", side, kGroundOnly); }
// The ground lane whatever the side: the patterns call it with a speed only.
void RocketPhaseManager::SpawnBarrel(int /*side*/, float _speed) {
  SetSpeed(SpawnOnLane(barrelObj, "the barrel", kGround, kGroundOnly), _speed);
}
void RocketPhaseManager::SpawnChair(int side) { SpawnOnLane(chairObj, "the chair", side, kLaneNotTop); }
void RocketPhaseManager::SpawnChair(int side, float _speed) {
  // With a speed the chair may also use the top lane, which the plain form refuses.
  SetSpeed(SpawnOnLane(chairObj, "the chair", side, kAnyLane), _speed);
}
void RocketPhaseManager::SpawnIce(int side) { SpawnOnLane(iceBlockObj, "the ice block", side, kLaneNotTop); }
void RocketPhaseManager::SpawnIce(int side, float _speed) {
  SetSpeed(SpawnOnLane(iceBlockObj, "the ice block", side, kLaneNotTop), _speed);
}
void RocketPhaseManager::SpawnFightStick(int side) {
  SpawnOnLane(fightStickObj, "the fight stick", side, kLaneNotTop);
}
void RocketPhaseManager::SpawnFightStick(int side, float _speed) {
  SetSpeed(SpawnOnLane(fightStickObj, "the fight stick", side, kLaneNotTop), _speed);
}
void RocketPhaseManager::SpawnSlipper(int side) { SpawnOnLane(slipperObj, "the slipper", side, kLaneNotTop); }
void RocketPhaseManager::SpawnDodgeBall(int side) { SpawnOnLane(dodgeBallObj, "the dodge ball", side, kAnyLane); }
void RocketPhaseManager::SpawnDodgeBall(int side, float _speed) {
  SetSpeed(SpawnOnLane(dodgeBallObj, "the dodge ball", side, kAnyLane), _speed);
}
void RocketPhaseManager::SpawnSpecialDodge(float _speed) {
  // The lane is fixed to mid, so a step's lane has no effect on this ball.
  SetSpeed(SpawnOnLane(dodgeBall2Obj, "the special dodge ball", kMid, kAnyLane), _speed);
}
void RocketPhaseManager::SpawnLowDodge() { SpawnOnLane(dodgeBall3Obj, "the low dodge ball", kGround, kAnyLane); }
void RocketPhaseManager::SpawnLowDodge(float _speed) {
  SetSpeed(SpawnOnLane(dodgeBall3Obj, "the low dodge ball", kGround, kAnyLane), _speed);
}
void RocketPhaseManager::SpawnUPUP() { SpawnOnLane(parachuteEdamameObj, "the parachute", kTop, kAnyLane); }

void RocketPhaseManager::SpawnDroppingObj(int side) {
  // Tested before the draw as well as in the typed form, so a bad column uses up no random number.
  if (side < 0 || side >= kColumnCount) return;
  SpawnDroppingObj(random().Range(0, 2), side);
}

// Type comes first and column second; both are ints, so swapped arguments would still compile.
void RocketPhaseManager::SpawnDroppingObj(int type, int side) {
  if (side < 0 || side >= kColumnCount) return;
  if (!highStartMarker) {
    WarnOnce("no high start marker; falling objects are not spawned");
    return;
  }
  // Columns are not in the order of the offset names: with the marker at x = 1, columns 0, 1 and 2
  // lie at 0.2, 4.2 and 7.2.
  const engine::Vec3 offsets[kColumnCount] = {xOffset3, xOffset1, xOffset2};
  const engine::Vec3 at = highStartMarker->transform().position() + offsets[side];
  // Any type other than 0 gives the vase.
  if (type == 0) {
    SpawnAt(droppingIceBlockGO, "the falling ice block", at);
  } else {
    SpawnAt(droppingVaseObj, "the falling vase", at);
  }
}

void RocketPhaseManager::SpawnTree() {
  if (!highStartMarker) {
    WarnOnce("no high start marker; the tree is not spawned");
    return;
  }
  // Only the marker's x counts: the trunk stands on the floor plane whatever the marker's height.
  SpawnAt(fallingTreeObj, "the falling tree", {highStartMarker->transform().position().x + kTreeXFromMarker, 0, 0});
}

void RocketPhaseManager::Warn(int side) {
  // Recorded before the null check, so the warning is noted even when there is no UIManager to
  // show it.
  RecordCall(calls, "RocketPhaseManager", "RocketModeWarning", side);
  if (!uiManager) {
    WarnOnce("no UIManager; lane warnings are not shown");
    return;
  }
  uiManager->RocketModeWarning(side);
}

void RocketPhaseManager::WarnParry(int side) {
  RecordCall(calls, "RocketPhaseManager", "RocketModeWarning", side, kParryWarningType);
  if (!uiManager) {
    WarnOnce("no UIManager; lane warnings are not shown");
    return;
  }
  uiManager->RocketModeWarning(side, kParryWarningType);
}

// The five objects of a lane, by a draw; the ball and the slipper come with the parry warning.
void RocketPhaseManager::PickOnLane(int warning, int lane) {
  // `warning` and `lane` name the same height in two numberings, high being warning 0 and lane 2,
  // so callers must pass a matching pair. The warning goes out before its object, in the same
  // frame.
  switch (random().Range(0, kLanePicks)) {
    case 0: Warn(warning); SpawnChair(lane); break;
    case 1: WarnParry(warning); SpawnDodgeBall(lane); break;
    case 2: Warn(warning); SpawnIce(lane); break;
    case 3: Warn(warning); SpawnFightStick(lane); break;
    default: WarnParry(warning); SpawnSlipper(lane); break;
  }
}

void RocketPhaseManager::SpawnHigh() { PickOnLane(kWarnHigh, kHigh); }
void RocketPhaseManager::SpawnMid() { PickOnLane(kWarnMid, kMid); }

// The exam courses' own order: the slipper and the ice block swap places.
void RocketPhaseManager::SpawnMid(int type) {
  // PerformExamCode draws 0 to 2 only, so the order of the cases decides what a course can send.
  // An unknown type neither warns nor spawns.
  switch (type) {
    case 0: Warn(kWarnMid); SpawnChair(kMid); break;
    case 1: WarnParry(kWarnMid); SpawnDodgeBall(kMid); break;
    case 2: WarnParry(kWarnMid); SpawnSlipper(kMid); break;
    case 3: Warn(kWarnMid); SpawnFightStick(kMid); break;
    case 4: Warn(kWarnMid); SpawnIce(kMid); break;
    default: break;
  }
}

void RocketPhaseManager::SpawnLow() {
  Warn(kWarnLow);
  SpawnBarrel(kGround);
}

int RocketPhaseManager::RandomNumberRet2() {
  // The redraw covers only codes 0 to 2. If the last code was 5 and 5 comes again, the first
  // redraw already differs; if it was 1, the loop goes on until 0 or 2. Start sets the last code
  // to 9, which no draw equals, so the first pick stands.
  int r = random().Range(0, kStreamCodes);
  while (r == lastRandomInt) r = random().Range(0, kRepeatCodes);
  return r;
}

int RocketPhaseManager::RandomNumberRet3() {
  // Sixteen draws into the seven codes, weighted as the exam courses want them.
  constexpr int kBucketOf[kExamDraws] = {0, 0, 0, 1, 1, 1, 2, 2, 2, 3, 3, 3, 4, 5, 5, 6};
  // Codes 0 to 3 own three draws each, 5 has two, 4 and 6 one: draw 12 gives code 4, draw 13 code
  // 5. A repeat falls back to codes 0 to 2, as in the stream.
  int bucket = kBucketOf[random().Range(0, kExamDraws)];
  while (bucket == lastRandomInt) bucket = random().Range(0, kRepeatCodes);
  return bucket;
}

void RocketPhaseManager::PerformStreamCode(int code) {
  // Not the exam's code table: here 3 is the parachute, while PerformExamCode uses 3 for column 2
  // or the short pattern. Codes 4, 5 and 6 become columns 0, 1 and 2, with ice or vase drawn
  // there.
  switch (code) {
    case 0: SpawnLow(); break;
    case 1: SpawnMid(); break;
    case 2: SpawnHigh(); break;
    case 3: SpawnUPUP(); break;
    default: SpawnDroppingObj(code - 4); break;
  }
}
