#pragma once
// The training bag's controller. This header carries what the other subsystems call and write;
// the reactions, defence and attacks join it in bag_<concern>.cpp files.
#include <array>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/prefab.h"
#include "opponent/attack_sequence.h"
#include "fight/stat.h"

namespace engine {
class Animator;
class SpriteRenderer;
}  // namespace engine
class AudioManager;
class BagSpriteChange;
class BarScript;
class DropManager;
class ExamRequirements;
class FXManager;
class FlashWhite;
class LevelManager;
class MoveCam;
class Player;
class PlayerSkills;
class RhythmBar;
class Score;
class ShadowManager;
class StatePatternEnemy;
class UIManager;
class touchExamples;

class Bag : public engine::Component {
 public:
  // Reports of the fighter's moves.
  void PlayerDoingAtkType(int atkType);
  void PlayerAtkTypeDone(int atkType);
  void PlayerHurt(int i);  // 2 a hard hurt of the fighter starts, 1 a light one

  // Direct effects of the fighter's specials.
  void ClashAttack(int i);
  void Grabbed620();
  void GrabSucces();
  void HurtDemon(int i);
  void ActivateShui();
  float HurtSpeed() const { return hurtSpeed; }
  void HurtSpeed(float value);

  // Colliders, health and damage.
  void TurnCollidersOn();
  void turnCollidersOff();
  void SetHealth();
  void SetPlayerDamage(float amount);

  // Rhythm and stun.
  void SetBagRhythmStatus(int bagRhythmStatus);
  void RhythmBroken();

  // Mode hand-overs: tutorial, obstacle phase and revive.
  void TellSpeReadyTutorial();
  void TellSpeTutorialStart();
  void LowPunchTutorial();
  void TutorialToEndless();
  void TellSpeReadyToTransish();
  void ToAttackStateFromObstacleState();
  void BackInAttackMode();

  // Knock-out, respawn and stone armour.
  void SpawnNewBag();
  void StoneBreak();

  // Mode and type.
  int examOrEndless = 0;
  bool tutorialON = false;
  int bagType = 0;
  bool bagKO = false;
  bool gameOverBool = false;
  bool obstacleMode = false;
  bool rageMode = false;

  // Health and damage.
  Stat health;
  Stat rockHealth;
  float playerDamage = 1;
  float hurtSpeed = 1;
  bool nextHitTransition = false;
  bool breakOutTutorial = false;
  int wallBreaksForChallenge = 0;
  int demonLandedForChallenge = 0;

  // Difficulty and rhythm.
  int bagDifficulty = 1;
  int maxRhythmMeter = 100;
  bool brokenRhythm = false;
  bool rhythmDanger = false;

  std::vector<std::string> calls;

  // ---- Controller core: set-up, type, moves, speed tiers, gloves ----
  void Start() override;
  void SetBagMoves(int type);
  void SetExamMoves(int examNr);
  void SetExamMoves(const std::string& toSet);
  void SetPhase2Exam();
  void SetFinalPhase();
  void SetBagType(int i);
  void SetOverlapGraphics(int i);
  void ChangeSpritesAgn(int i);
  void IncreaseSpeed(int i);
  void PinkGlovesByPowerUp();
  void UpdatePinkGlovesByDiff(int diff);
  void UpdatePinkGlovesByDiffInRage(int diff);
  void TurnPinkGlovesColor(float value);
  void TransitionExamObstacleMode(int mode);
  void GrabbedLogic();
  // The wall-break threshold for a share of t percent, in single precision.
  static int WallBreakAmount(float maximum, int t);

  bool RhythmDanger() const { return rhythmDanger; }
  void RhythmDanger(bool value) { rhythmDanger = value; }
  bool BrokenRhythm() const { return brokenRhythm; }
  void BrokenRhythm(bool value) { brokenRhythm = value; }
  int BagDifficulty() const { return bagDifficulty; }
  void BagDifficulty(int value) { bagDifficulty = value; }
  bool BreakOutTutorial() const { return breakOutTutorial; }
  void BreakOutTutorial(bool value) { breakOutTutorial = value; }
  bool ObstacleMode() const { return obstacleMode; }
  void ObstacleMode(bool value) { obstacleMode = value; }
  bool ArmoredAtk() const { return armoredAtk; }
  void ArmoredAtk(bool value) { armoredAtk = value; }
  bool DoingSupPunch() const { return doingSupPunch; }
  void DoingSupPunch(bool value) { doingSupPunch = value; }
  bool DoingDropKick() const { return doingDropKick; }
  void DoingDropKick(bool value) { doingDropKick = value; }
  bool DoNextAtk() const { return doNextAtk; }
  void DoNextAtk(bool value) { doNextAtk = value; }
  bool DoNextAtk2() const { return doNextAtk2; }
  void DoNextAtk2(bool value) { doNextAtk2 = value; }
  bool DoLastAtk() const { return doLastAtk; }
  void DoLastAtk(bool value) { doLastAtk = value; }
  int WallBreaksForChallenge() const { return wallBreaksForChallenge; }
  void WallBreaksForChallenge(int value) { wallBreaksForChallenge = value; }
  int DemonLandedForChallenge() const { return demonLandedForChallenge; }
  void DemonLandedForChallenge(int value) { demonLandedForChallenge = value; }
  bool Interrupted() const { return interrupted; }
  bool doNextAtk = false;
  bool doNextAtk2 = false;
  bool doLastAtk = false;

  // ---- Hurt entries, blocks and punishes (reached from the receiving boxes) ----
  void HurtHigh();
  void HurtHigh2();
  void HurtAirAtk();
  void HurtLow();
  void HurtLow2();
  void HurtSwept();
  void HurtJuggleUp();
  void HurtHeavyKick();
  void HurtWallBounce();
  void HurtHardWallBounce();
  void HurtTwistKD();
  void HurtTwistKDUnblockable();
  void OTGHurt();
  void OneInchPunchHurt();
  void GuardBreak();
  void SuccesfullBlock(int levelOfAttack);
  void Punished();
  void AttackPunished();
  bool punished = false;
  bool PunishFramesBool = false;

  // ---- Hit reactions ----
  struct Reaction;  // one row of the reaction table
  void IdleOutOfHurt();
  void ResetHitHigh();
  void HurtLowReset(float resetTime);
  void ResetHurtBool();
  void ResetJuggle();
  void GetBackUp();
  void ChangeHurtSpeed();
  void ChangeHurtSpeed2();
  void SetDemonFalse();
  void KOLogic();
  // Maximum health and wall threshold for a level.
  void ChangeLevel(int levelInt);
  void SpawnItem();
  void SpawnEndTutorialItem();
  void WallCheck();
  void StageLogic();
  void RemoveLevel();
  void moveTestMO(float speed);

  bool hurtBl = false;
  bool HurtHighBool = false;
  bool HurtHighLongBool = false;
  bool HurtLowBool = false;
  bool HurtLowBoolLong = false;
  bool HurtJuggleBool = false;
  bool ResetHitHighBool = false;
  bool HurtTwistBool = false;
  bool HurtSweptBool = false;
  bool HurtSlammedBool = false;
  bool HurtWallBounceBool = false;
  bool HurtHardWallBounceBool = false;
  bool HurtWallBreakBool = false;
  bool HurtGutPunchBool = false;
  bool Hurt620 = false;
  bool HurtBrokenJuggle = false;
  bool hurtDemon = false;
  bool JuggleState = false;
  bool guardBroken = false;
  int juggleCount = 0;
  int juggleUpCount = 0;
  bool isAttacking = false;
  bool armoredAtk = false;
  bool doingSupPunch = false;
  bool doingDropKick = false;
  bool doingAttack = false;
  bool doingSeq = false;
  bool interrupted = false;
  bool rhythmBroken = false;
  int rhythmMeter = 0;

  // Services, found at set-up.
  engine::Ref<ExamRequirements> examRequirements;
  engine::Ref<StatePatternEnemy> spEnemy;
  engine::Ref<AudioManager> audioManager;
  engine::Ref<DropManager> dropManager;
  engine::Ref<FXManager> fxManager;
  engine::Ref<LevelManager> levelManager;
  engine::Ref<Score> score;
  engine::Ref<UIManager> uiManager;
  engine::Ref<ShadowManager> shadowManagement;
  engine::Ref<MoveCam> cameraToMove;
  engine::Ref<RhythmBar> rhythmBarScr;
  engine::Ref<BarScript> healthBarObj;
  engine::Ref<FlashWhite> flashWhite;
  engine::Ref<engine::SpriteRenderer> glow2;
  engine::Ref<Player> playerInstance;
  engine::Ref<PlayerSkills> playerSkills;
  engine::Ref<::touchExamples> touchExamples;

  // Body and scene objects.
  engine::Prefab bodyPrimeGO;
  engine::Ref<engine::Object> bagSpawnerObjectParent;
  engine::Ref<engine::Object> bagBodyGO;
  engine::Ref<engine::Animator> bodyAnimator;
  engine::Ref<engine::Animator> thinkBoxAnimator;
  engine::Ref<BagSpriteChange> bagSprites;
  engine::Ref<engine::Object> touchColliders;
  std::array<engine::Ref<engine::SpriteRenderer>, 2> parryGloves;
  engine::Ref<engine::Object> spriteOverlaysDefault;
  engine::Ref<engine::Object> spriteOverlaysRage;
  engine::Ref<engine::Object> spriteOverlaysRock;
  engine::Ref<engine::Object> spriteOverlaysStone;
  engine::Ref<engine::Object> startMarker;
  engine::Ref<engine::Object> endMarker;

  // Mode, type and moves.
  std::vector<std::string> moveList;  // duplicates are meaningful: keep every entry
  int previousEnemyType = 0;
  int respawns = 8000;
  int timesRespawned = 0;
  int examBagIndex = 0;
  int level = 1;
  int currentLevel = 1;
  bool rockUp = false;

  // Knock-out climb back to full health.
  float regenHealthSpeed = 100;
  bool regenHealthBoolFromKO = false;

  // Health, wall and stage bookkeeping.
  int healthTakenAway = 0;
  int wallBreakHealthPercent = 30;
  int wallBreakHealthAmnt = 0;
  int WallHP = 3;
  int defaultWallHP = 0;
  int currentStage = 0;
  int currentStagePos = 2;
  int currentStageX = 0;
  int currentStageN = 0;
  int wallbreaksToHappen = 2;
  float speedWallBreak = 20;

  // Speed.
  float waitTillCounter = 0.1f;  // seconds before a counter-attack
  float juggleSpeed = 0.6f;
  float bagStartupSpeed = 0.8f;

  // Hit-stop slots, seconds.
  float timeToFreeze1 = 0.08f;
  float timeToFreeze2 = 0.09f;
  float timeToFreeze3 = 0.04f;

 private:
  void FindServices();
  void FindFightServices();
  void MakeBody();
  void ReadMode();
  void SetUpHealth();
  void ChooseType();
  void BuildFirstStages();
  void ReadSettings();
  void ChooseIntro();
  void ChooseWallShare();
  void SetGloveAlpha(float alpha);
  engine::Routine SetHealthCor();
  engine::Routine AttackPunishedCor();

  // bag_stage.cpp
  engine::Routine CarryCor(engine::Vec3 from, engine::Vec3 to, float speed);

 public:
  // --- stage carry (bag_stage.cpp) ---
  // Puts the bag at "pos2" plus its start position; free for an animation event to call.
  void MoveBag();
  // Applies a level raised from outside the knock-out: its maximum health and wall threshold.
  void changeDifficultyAccordingToLevel();
  // The bag's position at set-up.
  engine::Vec3 currentPosition;

 private:

  // bag_knockout.cpp
  void ExamKOLogic();
  void OtherLogic();
  void StopClimb();
  void StartClimb(engine::Routine climb);
  void SpawnTwoItems(int i);
  engine::Routine KOLogicCor();
  engine::Routine ExamKOCor();
  engine::Routine ExamRespawn();
  // The stand-up both respawns share: jump back in, climb the health back, clear the knock-out.
  void StandUpAfterKO(engine::Routine climb);
  engine::Routine RegenHealthFromKOCor();
  engine::Routine RegenHealthFromKOCor(int _exam);
  engine::Routine SpawnTwoItemsCor(int i);
  engine::RoutineHandle regenClimb_;

  // bag_reactions.cpp
  engine::Routine ReactionCor(const Reaction* row);
  engine::Routine ResetHitHighCor();
  engine::Routine HurtWallBreakCor();
  engine::Routine Hurt620Cor();
  engine::Routine ResetHurtAnimBased();
  engine::Routine ResetHurtBlAtIdle();
  engine::Routine GuardBrokenCor();
  engine::Routine SpawnEndTutorialItemCor();
  engine::Routine HurtLowResetCor(float resetTime);
  engine::Routine ResetHurtBoolCor();
  engine::Routine ResetJuggleCor();
  engine::Routine GetBackUpCor();
  engine::Routine ChangeHurtSpeedCor(float firstWait, float secondWait);
  engine::Routine ShuiCor();
  void StartHigh(int variant);
  void StartLow(int variant);
  void StartReaction(int which);
  void HurtStoned(bool high);
  void WallPassage();
  void StageAdvance();
  bool BodyIdle() const;
  void BodyTrigger(std::string_view name);
  void BodyFloat(std::string_view name, float value);
  void Sound(int which);
  void Freeze(float seconds);
  void Meter(float amount);
  void AddScore();
  void TakeDamage(float factor);
  void ShowHealth();
  bool LowHealthAndKnockOut();
  void Rhythm(int amount);
  void PunishCheck();
  bool Reeling() const;
  // Logs once per name, for a reference the scene did not provide.
  void MissingOnce(const std::string& what);
  std::set<std::string> missingLogged_;
 public:
  // ---- Defence and counters (bag_defence.cpp, bag_guards.cpp) ----
  void BlockHigh();
  void BlockLow();
  void BlockJumpPunch();
  void BlockMP();
  void BlockMK();
  void BlockHP();
  void BlockHK();
  void BlockAllMethodPrime();
  void BlockHighOff();
  void BlockLowOff();
  void BlockingFalse();
  void Dodge();
  void Dodge(int kind);
  void MoveBack();
  void PopOff();
  void Punishable(bool open);
  void PunishedFalse();
  void RightParryd();
  void LeftParryd();
  void LowParryd();
  void SupPunch();
  void DropKick();
  void ResetBlockHigh();
  void ReleaseBlock(int typeBlock, float seconds);
  engine::Routine BlockUntilHit();
  bool timeToBlock = false;
  bool dodgeOnTwo = false;
  bool dodgeHeavies = false;
  bool dodgeOnThree = false;
  bool blockNuppercut = false;
  bool firstLight = false;
  bool gotHitHigh = false;
  bool gotHitLow = false;
  float startingRegenSpeed = 4;

  // ---- Attack execution (bag_attacks.cpp, bag_feint.cpp) ----
  void SequencedAtk(AttackSequence sequence);
  void MemoryAtk(int number);
  void MemoryAtkRock(int number);
  void UppercutTrickery();
  void Grab();
  void BagAttacking(bool inAtk) { doingAttack = inAtk; }
  void TransitionOutAttack();
  void MemoryNext() { goForMemoryAttack = true; }
  void NextUpper() { nextUpperBool = true; }
  void TellSPEAtkDone();
  void ChangeUppercutCharge();
  int ReturnRandomBesides(int i);
  void TurnOffQuesH();
  void StopLocalCoroutine2Atk();
  engine::Routine GrabCor();
  engine::Routine UppercutTricky();
  bool doingSingleAttack = false;
  bool doingDoubleAttack = false;
  bool doingTripleAttack = false;
  bool transitOutAttack = false;
  bool transitionToSecond = false;
  bool transitionToThird = false;
  bool doubleAttackFinished = false;
  bool finishMultiAttack = false;
  bool goForMemoryAttack = false;
  bool nextUpperBool = false;

  // ---- Mode hand-overs the state machine reaches (bag_handovers.cpp) ----
  void TransitionObstacleMode();
  void TransitionBackIn();
  void ReturnToFight();
  void SwitchRageOn();
  void SwitchRageOff();
  void ClobberingTime();
  void Celebrate();

  // ---- Mode hand-overs: the timed sequences behind them (bag_handovers.cpp) ----
  void NoTransishObstacle();
  bool tutorialPunch = false;

 private:
  engine::Routine TransitionObstacleModeCor();
  engine::Routine ExamObstacleModeCor(int exam);
  engine::Routine NoTransishObstacleCor();
  engine::Routine ClobberingCor();
  engine::Routine LowPunchTutorialCor();
  engine::Routine ReturnToFightCo();
  engine::Routine CelebrationTransition();
  engine::Routine DabTransition();
  // Holds until the body shows the state; a bag without a body passes at once (logged).
  engine::Routine WaitForBodyState(std::string state);
  engine::RoutineHandle clobbering_;

 public:

 private:
  // bag_guards.cpp, bag_attacks.cpp
  engine::Routine GuardCor(int which);
  engine::Routine DodgeCor(int kind);
  engine::Routine CounterCor(bool low);
  engine::Routine PunishableCor();
  engine::Routine ClashAttackCor(int i);
  engine::Routine ParrydCor(std::string_view param);
  engine::Routine GrabReset();
  engine::Routine SingleAttack(std::string a);
  engine::Routine DoubleAttack(std::string a, std::string b);
  engine::Routine TripleAttack(std::string a, std::string b, std::string c);
  engine::Routine QuadrupleAttack();
  engine::Routine AttackInterrupt();
  engine::Routine MemoryAttackCor(int n);
  engine::Routine MemoryRockAttackCor(int n);
  void BodyBool(std::string_view name, bool value);
  // Raises an attack blow's bool, replaying its pose if the body still holds it from a blow of
  // the same name that ended this frame.
  void RaiseBlow(const std::string& name);
  void GuardRhythm(int amount);
  void StartCounter(const char* name, bool low, float delay);
  bool Interrupting() const;
  bool FeintCut() const;
  std::vector<engine::RoutineHandle> doubleAttacks_;
  // The two body bools of the double still running (at most one runs at a time).
  std::string doubleAttackFirst_, doubleAttackSecond_;
  // The single blow still waiting for its clip's end, and the body bool it raised.
  engine::RoutineHandle singleAttack_;
  std::string singleAttackName_;

 public:
  // ---- Stun window, spare bodies and the plain climb (bag_rhythm.cpp, bag_body_swap.cpp) ----
  // Sequences no code starts; a body clip may start them.
  void DestroyBag();
  engine::Routine SPNB();
  engine::Routine RegenHealthCor();
  engine::Routine Reset(float seconds);
  float brokenTimer = 0;  // seconds the stun window has run
  float finalRegenSpeed = 20;
  bool regenHealthBool = false;

 private:
  // A copy of the body template under "emptyForPos", made the bag's body; null (logged) without one.
  engine::Object* PlaceBodyCopy();
  // The endless type after the current one: plain after rage or rock, a drawn rage or rock after plain.
  int NextEndlessType();
  engine::Routine RhythmBrokenCor();
  engine::Routine SetStunnedToFalse();
  void TutorialStun();
  // Any reaction of the bag is still playing.
  bool HurtFlagRaised() const;
  // Ends the stun window: the flags and the stunned pose go; the buttons too when `buttons`.
  void EndStun(bool buttons, bool demonButton);
};
