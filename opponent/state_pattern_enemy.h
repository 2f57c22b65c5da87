#pragma once
// The opponent's decision maker, on the object tagged "Bag": one object per state, the current one
// stepped each frame; the bag's events are handed to whichever state runs.
#include <array>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/math.h"
#include "opponent/attack_sequence.h"
#include "opponent/attack_table.h"
#include "opponent/i_enemy_state.h"

namespace engine {
class SpriteRenderer;
class Prefs;
}  // namespace engine
class AttackState;
class AttackState2;
class Bag;
class EndState;
class HurtState;
class IdleState;
class IntroState;
class ObstacleState;
class Player;
class RageState;
class RocketPhaseManager;
class RockState;
class StunState;
class TutorialState;
class UIManager;

class StatePatternEnemy : public engine::Component {
 public:
  StatePatternEnemy();
  ~StatePatternEnemy() override;

  void Awake() override;
  void Update() override;

  // Calls from the score, the obstacle director, the tutorial and the bag's hand-overs.
  void CheckScore(int currentScore);
  void DoneSpawningBarrels();
  void TurnCollidersOn();
  void TurnCollidersOff();
  void TutorialStart();
  void ToEndlessMode();
  void AttackMode();
  void SetRocketMode();
  void SetBagMoves(const std::vector<std::string>& list, int type);
  void ChangeBagTypeAndState(int bagStateCode);
  void WaitForNextSpecial(int i);

  // Events from the bag, handed to the running state.
  void Hurt();
  void Hurt(int i);
  void HurtDone();
  void AtkDone();
  void BlockingDone();
  void InterruptedAttack();
  void PunishAttack();
  void ChangeSeqNr();
  void ResetHurt();
  void PlayerGotHurt();
  void PlayerHurtDuringRage();
  void RhythmBroken();
  void PlayerAttackingDone();

  // Hooks for buttons and animation events; no code of ours calls them.
  void AttackON() { attackBool = !attackBool; }
  void TransitionToObstacleOK(bool value) { transitionToObstacleOK = value; }
  void HitsTakenAndGiven(int playerTakenAddition, int bagTakenAddition);
  void BagKOd(int) {}
  void ToggleTutorial() {}
  void Interrupt() {}

  // Settings helpers over integer entries (1 true, 0 false).
  static bool GetBool(engine::Prefs& prefs, std::string_view name, bool defaultValue);
  static bool GetBool(engine::Prefs& prefs, std::string_view name);
  static void SetBool(engine::Prefs& prefs, std::string_view name, bool booleanValue);

  // The state colour flag (a developer aid).
  void ShowColour(engine::Color colour);

  // The cast, looked up where used; a missing one is logged once and the call skipped.
  Bag* BagOrNull();
  Player* PlayerOrNull();
  UIManager* UIManagerOrNull();
  RocketPhaseManager* ObstaclesOrNull();

  std::unique_ptr<IdleState> idleState;
  std::unique_ptr<AttackState> attackState;
  std::unique_ptr<AttackState2> attackState2;
  std::unique_ptr<RockState> rockState;
  std::unique_ptr<RageState> rageState;
  std::unique_ptr<StunState> stunState;
  std::unique_ptr<HurtState> hurtState;
  std::unique_ptr<IntroState> introState;
  std::unique_ptr<TutorialState> tutorialState;
  std::unique_ptr<EndState> endState;
  std::unique_ptr<ObstacleState> obstacleState;
  IEnemyState* currentState = nullptr;

  engine::Ref<Bag> bag;
  engine::Ref<Player> player;
  engine::Ref<engine::Object> uiManager;
  engine::Ref<RocketPhaseManager> obstaclesManager;
  engine::Ref<engine::SpriteRenderer> rendererFlag;

  std::array<AttackSequence, AttackTable::kEntries> allAttacks;
  float introDuration = 3;  // seconds the intro holds before the ready step
  int cpuDifficulty = 1;
  bool attackBool = false;
  int hitsUntilObstacleSt8 = 10;
  // The slice of the attack table the older attacking state draws from, and a pace no state
  // reads; both set by the score bands.
  int startingRangeOfAtks = 0;
  int endRangeOfAtks = 8;
  float stateDuration = 0.6f;
  float idleDuration = 0;  // seconds
  int bagAttacksTaken = 0;
  bool transitionToObstacleOK = true;
  int currentBag = 0;
  bool tauntBool = false;
  int hitsPlayerTook = 0;
  int hitsBagTook = 0;
  int hitsUntilStareDown = 12;

  std::vector<std::string> calls;

 private:
  void MissingOnce(const std::string& what);
  std::set<std::string> missingLogged_;
};
