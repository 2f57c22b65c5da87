/*
 * Owns the opponent's state objects and steps the current one each frame. Awake() builds them,
 * looks up the bag, fighter, UI and obstacle manager, and starts in the tutorial or the intro.
 * After that, calls from outside tune the difficulty, load special moves or ask a state object to
 * switch. currentState borrows from the unique_ptr members, so a state object must not be replaced
 * while it is current. Calls such as AttackMode() use those members directly and need Awake() to
 * have run.
 */
#include "opponent/state_pattern_enemy.h"

#include "common/bag_names.h"
#include "common/call_record.h"
#include "common/current_exam.h"
#include "common/save_keys.h"
#include "common/scene_names.h"
#include "common/tags.h"
#include "engine/core/log.h"
#include "engine/platform/random.h"
#include "engine/render/sprite_renderer.h"
#include "engine/store/prefs.h"
#include "fight/tutorial_state.h"
#include "fight/ui_manager.h"
#include "fighter/player.h"
#include "opponent/attack_state.h"
#include "opponent/attack_state2.h"
#include "opponent/bag.h"
#include "opponent/end_state.h"
#include "opponent/hurt_state.h"
#include "opponent/idle_state.h"
#include "opponent/intro_state.h"
#include "opponent/obstacle_state.h"
#include "opponent/rage_state.h"
#include "opponent/rock_state.h"
#include "opponent/stun_state.h"
#include "stage/rocket_phase_manager.h"

namespace {
constexpr const char* kOwner = "StatePatternEnemy";
constexpr int kFirstObstacleHitsMin = 10;
constexpr int kFirstObstacleHitsEnd = 20;  // exclusive
constexpr int kMoreObstacleHitsMin = 12;
constexpr int kMoreObstacleHitsEnd = 22;  // exclusive
constexpr int kToRock = 3;
constexpr int kToRage = 4;
constexpr int kBackToNormal = 5;
constexpr const char* kColourProperty = "_Color";

// The score bands that raise the opponent as the fight's score climbs. A band without its own
// pace value or attack pace leaves the one reached before.
constexpr int kUnchanged = -1;
constexpr float kDurationUnchanged = -1;
struct ScoreBand {
  int fromScore;
  int bagDifficulty;
  int cpuDifficulty;
  int speedTier;
  int firstAttack;
  int lastAttack;
  float stateDuration;
};
// Rows must stay in ascending fromScore, because BandOf() keeps the last match.
constexpr std::array<ScoreBand, 6> kScoreBands = {{
    {20, 2, 2, 1, 0, 24, kDurationUnchanged},
    {36, 3, 3, 2, 0, 31, 0.7f},
    {48, 4, kUnchanged, 3, 16, 32, 0.8f},
    {58, 5, kUnchanged, 4, 16, 32, 0.8f},
    {78, 6, kUnchanged, 5, 16, 43, 0.8f},
    {96, 7, kUnchanged, 6, 16, 43, 0.8f},
}};

// Returns the highest band whose threshold is met: 50 passes 20, 36 and 48 and gives the 48 row,
// while 19 gives null. The pointer refers to the constant table, so it stays valid.
const ScoreBand* BandOf(int score) {
  const ScoreBand* reached = nullptr;
  for (const ScoreBand& band : kScoreBands) {
    if (score >= band.fromScore) reached = &band;
  }
  return reached;
}

// Move-list keys in scan order, with the special-move set each one adds.
struct MoveKeySet {
  std::string_view key;
  int set;
};
// Different keys may share a set: kExam6, kExam9 and kExam10 all add set 10.
constexpr std::array<MoveKeySet, 16> kMoveKeySets = {{
    {BagMoveKey::kRock, 3},
    {BagMoveKey::kRage, 2},
    {BagMoveKey::kDef, 1},
    {BagMoveKey::kDef2, 4},
    {BagMoveKey::kExam1, 5},
    {BagMoveKey::kExam3, 7},
    {BagMoveKey::kExam4, 8},
    {BagMoveKey::kExam6, 10},
    {BagMoveKey::kExam6Phase2, 20},
    {BagMoveKey::kExam7, 11},
    {BagMoveKey::kExam7Phase2, 21},
    {BagMoveKey::kExam9, 10},
    {BagMoveKey::kExam9Phase2, 22},
    {BagMoveKey::kExam10, 10},
    {BagMoveKey::kExam10Phase2, 23},
    {BagMoveKey::kExam10Phase3, 24},
}};
}  // namespace

// Defined here, where the state classes are complete: the header only forward-declares them, and
// unique_ptr needs the full type to delete its object.
StatePatternEnemy::StatePatternEnemy() = default;
StatePatternEnemy::~StatePatternEnemy() = default;

void StatePatternEnemy::Awake() {
  prefs().SetInt(SaveKeys::kDoingExam, DoingExamCode::kFight);
  idleState = std::make_unique<IdleState>(*this);
  attackState = std::make_unique<AttackState>(*this);
  attackState2 = std::make_unique<AttackState2>(*this);
  rockState = std::make_unique<RockState>(*this);
  rageState = std::make_unique<RageState>(*this);
  stunState = std::make_unique<StunState>(*this);
  hurtState = std::make_unique<HurtState>(*this);
  introState = std::make_unique<IntroState>(*this);
  tutorialState = std::make_unique<TutorialState>(*this);
  endState = std::make_unique<EndState>(*this);
  obstacleState = std::make_unique<ObstacleState>(*this);
  if (engine::Object* owner = FindWithTag(ObjectTag::kBag)) bag = owner->GetComponent<Bag>();
  if (engine::Object* owner = FindWithTag(ObjectTag::kPlayer)) player = owner->GetComponent<Player>();
  allAttacks = AttackTable::AllAttacks();
  uiManager = FindWithTag(ObjectTag::kUIManager);
  // Found by object name, unlike the three tagged lookups above.
  if (engine::Object* owner = Find(SceneName::kBarrelManager)) obstaclesManager = owner->GetComponent<RocketPhaseManager>();
  attackBool = false;
  // With no saved exam the default kEndless applies, so the fight opens with the intro.
  if (prefs().GetInt(SaveKeys::kCurrentExam, CurrentExam::kEndless) == CurrentExam::kTutorial) {
    currentState = tutorialState.get();
  } else {
    currentState = introState.get();
    introState->tutorialOrEndlessExam = 0;
  }
  hitsUntilObstacleSt8 = random().Range(kFirstObstacleHitsMin, kFirstObstacleHitsEnd);
}

void StatePatternEnemy::Update() {
  if (currentState != nullptr) currentState->UpdateState();
}

// insert() reports true only for a text not seen before, so a lookup that fails every frame still
// logs a single line per object.
void StatePatternEnemy::MissingOnce(const std::string& what) {
  if (missingLogged_.insert(what).second) engine::Log::Info("StatePatternEnemy: no " + what + "; the call is skipped");
}

Bag* StatePatternEnemy::BagOrNull() {
  if (!bag) MissingOnce("Bag tagged \"Bag\"");
  return bag.get();
}
Player* StatePatternEnemy::PlayerOrNull() {
  if (!player) MissingOnce("Player tagged \"Player\"");
  return player.get();
}
// Fetches the component on each call, because only the tagged object is stored; an object that
// lacks a UIManager counts as missing too.
UIManager* StatePatternEnemy::UIManagerOrNull() {
  UIManager* hub = uiManager ? uiManager->GetComponent<UIManager>() : nullptr;
  if (hub == nullptr) MissingOnce("UIManager tagged \"UIManager\"");
  return hub;
}
RocketPhaseManager* StatePatternEnemy::ObstaclesOrNull() {
  if (!obstaclesManager) MissingOnce("RocketPhaseManager on \"BarrelManager\"");
  return obstaclesManager.get();
}

// Awake() does not look rendererFlag up. While it is unset the colour is dropped and the states
// carry on, as no state depends on the flag being shown.
void StatePatternEnemy::ShowColour(engine::Color colour) {
  if (!rendererFlag) {
    MissingOnce("state flag renderer (rendererFlag)");
    return;
  }
  rendererFlag->material().SetColor(kColourProperty, colour);
}

// Applies the whole band reached, and below 20 changes nothing. A score of 60 falls in the 58 row:
// bag difficulty 5, speed tier 4, first attack 16, last attack 32 and duration 0.8, with
// cpuDifficulty left as it was. Repeated calls within a band set the same values and pass the same
// tier to IncreaseSpeed() again.
void StatePatternEnemy::CheckScore(int currentScore) {
  RecordCall(calls, kOwner, "CheckScore", currentScore);
  engine::Log::Info("check score");
  const ScoreBand* band = BandOf(currentScore);
  if (band == nullptr) return;
  Bag* owner = BagOrNull();
  if (owner != nullptr) owner->bagDifficulty = band->bagDifficulty;
  if (band->cpuDifficulty != kUnchanged) cpuDifficulty = band->cpuDifficulty;
  if (owner != nullptr) owner->IncreaseSpeed(band->speedTier);
  startingRangeOfAtks = band->firstAttack;
  endRangeOfAtks = band->lastAttack;
  if (band->stateDuration != kDurationUnchanged) stateDuration = band->stateDuration;
}

void StatePatternEnemy::DoneSpawningBarrels() {
  RecordCall(calls, kOwner, "DoneSpawningBarrels");
  // Added to the old threshold instead of replacing it, so the total keeps climbing: a first draw
  // of 15 and a further 18 give 33.
  hitsUntilObstacleSt8 += random().Range(kMoreObstacleHitsMin, kMoreObstacleHitsEnd);
  if (obstacleState) obstacleState->TransitionBack();
}

void StatePatternEnemy::TurnCollidersOn() {
  if (Bag* owner = BagOrNull()) owner->TurnCollidersOn();
}
void StatePatternEnemy::TurnCollidersOff() {
  if (Bag* owner = BagOrNull()) owner->turnCollidersOff();
}

// Hands over the controls and colliders itself, because a tutorial start bypasses IntroState,
// which does this for a normal fight. The first tutorial action follows once both are on.
void StatePatternEnemy::TutorialStart() {
  RecordCall(calls, kOwner, "TutorialStart");
  engine::Log::Info("tut start in spe");
  if (Player* fighter = PlayerOrNull()) fighter->TurnOn(1);
  if (UIManager* hub = UIManagerOrNull()) hub->TurnMovementColliderON();
  if (Bag* owner = BagOrNull()) owner->TurnCollidersOn();
  tutorialState->GoToAction(1);
}

void StatePatternEnemy::ToEndlessMode() {
  RecordCall(calls, kOwner, "ToEndlessMode");
  currentState = introState.get();
  // 0 makes the intro finish by switching to the attack state.
  introState->tutorialOrEndlessExam = 0;
}

void StatePatternEnemy::AttackMode() {
  RecordCall(calls, kOwner, "AttackMode");
  endState->BackToAttacking();
}

void StatePatternEnemy::SetRocketMode() {
  RecordCall(calls, kOwner, "SetRocketMode");
  attackState2->ableToRocketMode = false;
}

// Adds the special-move set of each known key in the list. The order is that of the table, not of
// the list: kDef followed by kRock calls SetSpecials(3) and then SetSpecials(1). A key listed
// twice adds its set once, and an unknown key adds nothing. attackState2->currentBagType changes
// only if some key matched, whereas currentBag takes the type in any case.
void StatePatternEnemy::SetBagMoves(const std::vector<std::string>& list, int type) {
  std::string joined = "[";
  for (std::size_t k = 0; k < list.size(); ++k) joined += (k == 0 ? "" : " ") + list[k];
  joined += "]";
  RecordCall(calls, kOwner, "SetBagMoves", joined, type);
  for (const MoveKeySet& entry : kMoveKeySets) {
    bool present = false;
    for (const std::string& key : list) present = present || key == entry.key;
    if (!present) continue;
    attackState2->SetSpecials(entry.set);
    attackState2->currentBagType = type;
  }
  currentBag = type;
}

// Codes 3 and 4 leave through the attack state object and 5 through the rage one, whichever state
// is current. Other codes are recorded and otherwise ignored.
void StatePatternEnemy::ChangeBagTypeAndState(int bagStateCode) {
  RecordCall(calls, kOwner, "ChangeBagTypeAndState", bagStateCode);
  switch (bagStateCode) {
    case kToRock:
      attackState2->ToRockState();
      break;
    case kToRage:
      attackState2->ToRageState();
      break;
    case kBackToNormal:
      // RageState has no override, so this runs the shared EnemyStateBase version.
      rageState->ToAttackState2();
      break;
    default:
      break;
  }
}

void StatePatternEnemy::WaitForNextSpecial(int i) {
  RecordCall(calls, kOwner, "WaitForNextSpecial", i);
  attackState2->WaitNextSpecial(i);
}

void StatePatternEnemy::HitsTakenAndGiven(int playerTakenAddition, int bagTakenAddition) {
  hitsPlayerTook += playerTakenAddition;
  hitsBagTook += bagTakenAddition;
  // Doubles at most once per call: a jump from 0 to 30 hits raises 12 to 24, and the next call
  // moves on to 48.
  if (hitsBagTook >= hitsUntilStareDown) hitsUntilStareDown *= 2;
  attackState->UpdateHits();
}

// The default counts only when the key is absent. A stored value other than 1 reads as false, even
// where the default is true.
bool StatePatternEnemy::GetBool(engine::Prefs& prefs, std::string_view name, bool defaultValue) {
  if (!prefs.HasKey(name)) return defaultValue;
  return prefs.GetInt(name, 0) == 1;
}
bool StatePatternEnemy::GetBool(engine::Prefs& prefs, std::string_view name) { return GetBool(prefs, name, false); }
void StatePatternEnemy::SetBool(engine::Prefs& prefs, std::string_view name, bool booleanValue) {
  prefs.SetInt(name, booleanValue ? 1 : 0);
}
