/*
 * Maps animation event names to handlers that flip flags on the `Player` or call one of its
 * operations. Two tables drive it, one for events with an int phase and one for events without an
 * argument; `Awake` registers a callback per row, and `Accepts` answers from the same rows without
 * needing an instance. When an event fires, its argument kind is checked first, then the handler
 * asks `Acting` for the player and does nothing on null. `OnEnable` looks that player up, so
 * handlers that fire earlier have no effect unless `player` was already set.
 */
#include "fighter/player_anim_events.h"

#include <array>
#include <climits>
#include <string>
#include <utility>

#include "common/scene_names.h"
#include "engine/core/log.h"
#include "fighter/player.h"

namespace {
using IntEvent = void (PlayerAnimEvents::*)(int);
using PlainEvent = void (PlayerAnimEvents::*)();

// The bounds are read by `Accepts` alone; dispatch passes any int on, and the handler itself
// ignores phases it doesn't know. A new case in a handler therefore needs its row widened too, or
// `Accepts` goes on refusing that phase.
struct IntRow {
  std::string_view name;
  IntEvent handler;
  int lowest;  // the phases with an effect, INT_MIN..INT_MAX for "any"
  int highest;
};

constexpr int kAny = INT_MIN;
constexpr int kAll = INT_MAX;

// The size is part of the type: a row too many fails to compile, while a row too few leaves an
// entry with an empty name and a null handler that `Awake` would still register. `Grab620` and
// `TwistDodge` are unbounded because their final else takes any value besides 0 and 1.
const std::array<IntRow, 21> kIntEvents{{
    {"Cancellable", &PlayerAnimEvents::Cancellable, kAny, kAll},
    {"LP", &PlayerAnimEvents::LP, 0, 3},
    {"LK", &PlayerAnimEvents::LK, 0, 3},
    {"MP", &PlayerAnimEvents::MP, 0, 4},
    {"MK", &PlayerAnimEvents::MK, 0, 3},
    {"HP", &PlayerAnimEvents::HP, 0, 3},
    {"HK", &PlayerAnimEvents::HK, 0, 3},
    {"SpinKick", &PlayerAnimEvents::SpinKick, 0, 3},
    {"Sweep", &PlayerAnimEvents::Sweep, 0, 3},
    {"RisingP", &PlayerAnimEvents::RisingP, 0, 3},
    {"Grab620", &PlayerAnimEvents::Grab620, kAny, kAll},
    {"TwistDodge", &PlayerAnimEvents::TwistDodge, kAny, kAll},
    {"WindmillFromKipUP", &PlayerAnimEvents::WindmillFromKipUP, 0, 1},
    {"DP", &PlayerAnimEvents::DP, 0, 1},
    {"ShortJump", &PlayerAnimEvents::ShortJump, 0, 1},
    {"NunchakuLP", &PlayerAnimEvents::NunchakuLP, 0, 3},
    {"NunchakuLK", &PlayerAnimEvents::NunchakuLK, 0, 3},
    {"NunchakuSwipeUp", &PlayerAnimEvents::NunchakuSwipeUp, 0, 3},
    {"NunchakuSwipeDown", &PlayerAnimEvents::NunchakuSwipeDown, 0, 3},
    {"DemonStart", &PlayerAnimEvents::DemonStart, kAny, kAll},
    {"ThrowObject", &PlayerAnimEvents::ThrowObject, kAny, kAll},
}};

const std::array<std::pair<std::string_view, PlainEvent>, 9> kPlainEvents{{
    {"EndDuck", &PlayerAnimEvents::EndDuck},
    {"TwistKick", &PlayerAnimEvents::TwistKick},
    {"ParryDone", &PlayerAnimEvents::ParryDone},
    {"ThrowNunchakuDone", &PlayerAnimEvents::ThrowNunchakuDone},
    {"SpawnFB", &PlayerAnimEvents::SpawnFB},
    {"SpawnFBorNah", &PlayerAnimEvents::SpawnFBorNah},
    {"ThrowBall", &PlayerAnimEvents::ThrowBall},
    {"Idle", &PlayerAnimEvents::Idle},
    {"ThrowNunchaku", &PlayerAnimEvents::ThrowNunchaku},
}};

void WrongArgument(const engine::Object& object, std::string_view name) {
  engine::Log::Info("PlayerAnimEvents on '" + object.name + "': event '" + std::string(name) +
                    "' with the wrong kind of argument, ignored");
}
}  // namespace

void PlayerAnimEvents::Awake() {
  for (const IntRow& row : kIntEvents) {
    // The row is captured by value, so the callback doesn't depend on the loop variable. The name
    // inside is a view of a string literal, which lives as long as the program.
    OnAnimationEvent(std::string(row.name), [this, row](const engine::AnimationEvent& event) {
      // This check runs before `Acting`, so a mismatched event is logged from the head and belt
      // copies as well as from the body.
      if (event.arg != engine::AnimationEvent::Arg::Int) return WrongArgument(gameObject(), row.name);
      (this->*row.handler)(event.intParameter);
    });
  }
  for (const auto& [name, handler] : kPlainEvents) {
    OnAnimationEvent(std::string(name), [this, name, handler](const engine::AnimationEvent& event) {
      if (event.arg != engine::AnimationEvent::Arg::None) return WrongArgument(gameObject(), name);
      (this->*handler)();
    });
  }
}

void PlayerAnimEvents::OnEnable() {
  if (playerLookedUp_) return;
  // Set before the search, so a failed lookup is logged once and not repeated on later enables.
  playerLookedUp_ = true;
  if (engine::Object* prime = Find(SceneName::kPlayerPrime)) player = prime->GetComponent<Player>();
  if (!player)
    engine::Log::Info("PlayerAnimEvents on '" + gameObject().name + "': no Player on 'Player_prime'");
}

// The first row with a matching name decides. `MP` with 4 gives true, `LP` with 4 gives false,
// `LP` without a phase gives false, and `Idle` with 0 gives false because a plain event must carry
// no argument.
bool PlayerAnimEvents::Accepts(std::string_view function, std::optional<int> phase) {
  for (const IntRow& row : kIntEvents) {
    if (row.name == function) return phase && *phase >= row.lowest && *phase <= row.highest;
  }
  for (const auto& [name, handler] : kPlainEvents) {
    if (name == function) return !phase;
  }
  return false;
}

// Handlers go through here, so silencing a copy rests on its object's name alone. Null also covers
// a body whose player was not found.
Player* PlayerAnimEvents::Acting() const {
  if (gameObject().name != SceneName::kPlayerSprite) return nullptr;
  return player.get();
}

void PlayerAnimEvents::Cancellable(int i) {
  if (Player* p = Acting()) p->cancelable = i != 0;
}

// Phase 1 swaps the rapid punch for the follow-ups and opens both cancel flags, 2 shuts
// `cancelable` and marks the MP queue done, and 3 ends the move. `doingLP` is left alone here;
// `IdlingPrime` clears it.
void PlayerAnimEvents::LP(int i) {
  Player* p = Acting();
  if (p == nullptr) return;
  switch (i) {
    case 0:
      p->rapidPunch = true;
      p->shuiCancelable = false;
      break;
    case 1:
      p->ableTo2LP = true;
      p->rapidPunch = false;
      p->ableToMP = true;
      p->cancelable = true;
      p->shuiCancelable = true;
      break;
    case 2:
      p->MPqueueDone = true;
      p->cancelable = false;
      break;
    case 3:
      p->ableToMP = false;
      p->finishedLP = true;
      p->doing2LP = false;
      break;
    default:
      break;
  }
}

// Follows the pattern of `LP`, except that `shuiCancelable` opens at 0 and shuts at 1, so the two
// can't share one body as they stand.
void PlayerAnimEvents::LK(int i) {
  Player* p = Acting();
  if (p == nullptr) return;
  switch (i) {
    case 0:
      p->rapidKick = true;
      p->shuiCancelable = true;
      break;
    case 1:
      p->ableTo2LK = true;
      p->shuiCancelable = false;
      p->rapidKick = false;
      p->ableToMK = true;
      p->cancelable = true;
      break;
    case 2:
      p->MKqueueDone = true;
      p->cancelable = false;
      break;
    case 3:
      p->ableToMK = false;
      p->finishedLK = true;
      p->doing2LK = false;
      break;
    default:
      break;
  }
}

// Phase numbers are labels, not a guaranteed order. Phase 4 opens the heavy follow-ups and 3 shuts
// them, so a clip has to fire 4 before 3; the other way round they would stay open after the move.
void PlayerAnimEvents::MP(int i) {
  Player* p = Acting();
  if (p == nullptr) return;
  switch (i) {
    case 0:
      p->doingMP = true;
      p->ableToLK = true;
      p->shuiCancelable = false;
      break;
    case 1:
      p->cancelable = true;
      p->shuiCancelable = true;
      break;
    case 2:
      p->HKqueueDone = true;
      p->HPqueueDone = true;
      p->cancelable = false;
      break;
    case 3:
      p->ableToHP = false;
      p->ableToHK = false;
      p->doingMP = false;
      p->finishedMP = true;
      break;
    case 4:
      p->ableToHK = true;
      p->ableToLK = false;
      p->ableToHP = true;
      break;
    default:
      break;
  }
}

// The heavy follow-ups open together with the cancel in phase 1, where `MP` uses a separate phase
// 4.
void PlayerAnimEvents::MK(int i) {
  Player* p = Acting();
  if (p == nullptr) return;
  switch (i) {
    case 0:
      p->shuiCancelable = false;
      break;
    case 1:
      p->ableToHP = true;
      p->shuiCancelable = true;
      p->ableToHK = true;
      p->cancelable = true;
      break;
    case 2:
      p->HKqueueDone = true;
      p->HPqueueDone = true;
      p->cancelable = false;
      break;
    case 3:
      p->ableToHK = false;
      p->ableToHP = false;
      p->doingMK = false;
      p->finishedMK = true;
      break;
    default:
      break;
  }
}

// `shuiCancelable` runs opposite to `StrikePhase`, open at 0 and shut at 1, which is why this
// handler has its own switch.
void PlayerAnimEvents::HP(int i) {
  Player* p = Acting();
  if (p == nullptr) return;
  switch (i) {
    case 0:
      p->doingHP = true;
      p->shuiCancelable = true;
      break;
    case 1:
      p->cancelable = true;
      p->shuiCancelable = false;
      break;
    case 2:
      p->cancelable = false;
      break;
    case 3:
      p->ableToHP = false;
      p->doingHP = false;
      p->finishedHP = true;
      break;
    default:
      break;
  }
}

// Phase 3 falls to the default because its flags differ per move; each caller handles it after
// this returns.
void PlayerAnimEvents::StrikePhase(int i) {
  Player* p = Acting();
  if (p == nullptr) return;
  switch (i) {
    case 0:
      p->shuiCancelable = false;
      break;
    case 1:
      p->cancelable = true;
      p->shuiCancelable = true;
      break;
    case 2:
      p->cancelable = false;
      break;
    default:
      break;
  }
}

// With 1, `StrikePhase` opens the cancels and the test below returns; with 3, `StrikePhase`
// changes nothing and the three flags below end the move.
void PlayerAnimEvents::HK(int i) {
  StrikePhase(i);
  Player* p = Acting();
  if (p == nullptr || i != 3) return;
  p->ableToHK = false;
  p->doingHK = false;
  p->finishedHK = true;
}

void PlayerAnimEvents::SpinKick(int i) {
  StrikePhase(i);
  Player* p = Acting();
  if (p == nullptr || i != 3) return;
  p->ableTo4P = false;
  p->doing4P = false;
  p->finished4P = true;
}

void PlayerAnimEvents::Sweep(int i) {
  StrikePhase(i);
  Player* p = Acting();
  if (p == nullptr || i != 3) return;
  p->ableTo4K = false;
  p->doing4K = false;
  p->finished4K = true;
}

// Phases 0 to 2 treat the cancel flags as `StrikePhase` does, with `doingRisingP` raised at 0 and
// dropped at 3.
void PlayerAnimEvents::RisingP(int i) {
  Player* p = Acting();
  if (p == nullptr) return;
  switch (i) {
    case 0:
      p->shuiCancelable = false;
      p->doingRisingP = true;
      break;
    case 1:
      p->shuiCancelable = true;
      p->cancelable = true;
      break;
    case 2:
      p->cancelable = false;
      break;
    case 3:
      p->doingRisingP = false;
      break;
    default:
      break;
  }
}

// Any phase besides 0 and 1, such as 2 or -1, ends the grab and leaves `cancelable` as it was.
void PlayerAnimEvents::Grab620(int i) {
  Player* p = Acting();
  if (p == nullptr) return;
  if (i == 0)
    p->cancelable = false;
  else if (i == 1)
    p->cancelable = true;
  else
    p->doing620 = false;
}

void PlayerAnimEvents::TwistDodge(int i) {
  Player* p = Acting();
  if (p == nullptr) return;
  if (i == 0)
    p->twistKickWindow = true;
  else if (i == 1)
    p->twistKickWindow = false;
  else
    p->doingTwist = false;
}

void PlayerAnimEvents::WindmillFromKipUP(int i) {
  Player* p = Acting();
  // Without the range test, a phase of 2 would shut `cancelable`, since the assignment below
  // treats anything but 0 as false.
  if (p == nullptr || (i != 0 && i != 1)) return;
  p->cancelable = i == 0;
}

void PlayerAnimEvents::DP(int i) {
  Player* p = Acting();
  if (p == nullptr || (i != 0 && i != 1)) return;
  // The sense is the reverse of `WindmillFromKipUP`: 1 opens the flag and 0 shuts it.
  p->shuiCancelable = i == 1;
}

void PlayerAnimEvents::ShortJump(int i) {
  Player* p = Acting();
  if (p == nullptr || (i != 0 && i != 1)) return;
  p->duringShortJump = i == 1;
}

// `finished` is a pointer to member that tells which move's flag phase 3 raises, so four events
// share one body. The cancel window is open during phase 1 and shut by 0, 2 and 3; a phase outside
// 0 to 3 returns early and leaves the window untouched.
void PlayerAnimEvents::Nunchaku(int i, bool Player::*finished) {
  Player* p = Acting();
  if (p == nullptr || i < 0 || i > 3) return;
  p->ableToCancelNunchaku = i == 1;
  if (i == 3) p->*finished = true;
}

void PlayerAnimEvents::NunchakuLP(int i) { Nunchaku(i, &Player::finishedNLP); }
void PlayerAnimEvents::NunchakuLK(int i) { Nunchaku(i, &Player::finishedNLK); }
void PlayerAnimEvents::NunchakuSwipeUp(int i) { Nunchaku(i, &Player::finishedNSU); }
void PlayerAnimEvents::NunchakuSwipeDown(int i) { Nunchaku(i, &Player::finishedNSD); }

void PlayerAnimEvents::DemonStart(int i) {
  // The number goes through unchecked, which matches the unbounded row in the table.
  if (Player* p = Acting()) p->DemonHits(i);
}

// The phase picks nothing: the fighter throws whatever it holds.
void PlayerAnimEvents::ThrowObject(int /*i*/) {
  if (Player* p = Acting()) p->ThrowObject();
}

void PlayerAnimEvents::EndDuck() {
  if (Player* p = Acting()) p->endDuck = true;
}

// Despite its name, the event marks the end of the kick; it doesn't start one.
void PlayerAnimEvents::TwistKick() {
  if (Player* p = Acting()) p->doingTwistKick = false;
}

void PlayerAnimEvents::ParryDone() {
  if (Player* p = Acting()) p->doingParry = false;
}

void PlayerAnimEvents::ThrowNunchakuDone() {
  Player* p = Acting();
  if (p == nullptr) return;
  engine::Log::Info("THROWING DONE IN PL AN EV");
  p->throwingDone = true;
}

void PlayerAnimEvents::SpawnFB() {
  if (Player* p = Acting()) p->SpawnFireball();
}

void PlayerAnimEvents::SpawnFBorNah() {
  if (Player* p = Acting()) p->BullehPaRBTimeToSpawnObj();
}

void PlayerAnimEvents::ThrowBall() {
  if (Player* p = Acting()) p->ThrowBallObject();
}

void PlayerAnimEvents::Idle() {
  // `IdlingPrime` raises `idling` and drops the `doing` flags it lists, but it leaves the `ableTo`
  // permissions and `cancelable` as the last events set them.
  if (Player* p = Acting()) p->IdlingPrime();
}

void PlayerAnimEvents::ThrowNunchaku() {
  if (Player* p = Acting()) p->ThrowNunchakuObj();
}
