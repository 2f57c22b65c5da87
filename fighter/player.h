#pragma once
// The player's fighter: one per fight scene, on "Player_prime", tagged "Player".
//
// The whole state is flat named fields, grouped by family, so that every step list of the input
// dispatch reads against them line by line. The work is split by concern:
//   player_core.cpp     creation, first enabling, intro, control switches, tutorial
//   player_hud.cpp      what creation finds in the scene, and the power-up button texts
//   player_anim.cpp     the three lockstep animation controllers
//   player_input.cpp    pressPunch, pressKick
//   player_parry.cpp    parries, swipes, pickups and block holds
//   player_buffer.cpp   queued light attacks, the swipe motion buffer, demon digits, flag groups
//   player_stubs.cpp    moves and services that later work fills in; for now they record
#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/prefab.h"

namespace engine {
class Animator;
class BoxCollider2D;
class Image;
class Sprite;
class SpriteRenderer;
class Text;
}  // namespace engine

class ActiveBusass;
class AudioManager;
class Bag;
class ChargeBall;
class FXManager;
class FlashWhite;
class FreezeFrameManager;
class PlayerHealth;
class PlayerSkills;
class Score;
class UIManager;

class Player : public engine::Component {
 public:
  void Awake() override;
  void OnEnable() override;

  // --- intro and control switches ---
  void PlayIntro(int i);
  engine::Routine AbleToSkipMethod();
  void SkipIntro();
  void SkipReset();
  void TurnOn(int i);
  void SetTutorial(bool trueFalse);
  void TutorialToEndless();
  void SetStats(int _shuiMeter, int ableSpecial, int _controlsBl, bool _speechBoxes);

  // --- entry points of the touch zones ---
  void pressPunch();
  void pressKick();
  void ParryL();
  void ParryLow();
  void ParryR();
  void SwipeUp();
  void SwipeDown();
  void SwipeLeft();
  void SwipeRight();
  void MediumKick();
  void BallPickup();
  void StickPickup();
  void BlockWithNunchaku();
  void BlockMethodRelease();
  void blockMethod();

  // --- queues and the swipe motion buffer ---
  engine::Routine QueuePunch();
  engine::Routine QueueKick();
  engine::Routine SwipedDownCor();
  engine::Routine SwipedLeftCor();
  engine::Routine SwipedRight();
  engine::Routine SetMotion(int i);

  // --- flag groups used by the moves and the animation events ---
  void SetAllAtksBool(bool setToThis);
  void TurnOffAbleCombosPastLight();
  void TurnOffAllAbleTos();
  void AbleToLPThrough4K(bool _setTo);
  void DoingAllNormalsOff();
  void ResetAbleBools();
  void TriggerMovement(bool trueFalse);
  void IdlingPrime();

  // --- power-up buttons ---
  void SetAmountInTextForPowerups();

  // --- power-ups, consumables and the shell (player_powerups.cpp) ---
  void SpeechBoxes();
  engine::Routine AnimatingSpeechBoxesTimeCor();
  void DeactivatePowerupButtons();
  void AssistCall();
  void DamageBuff();
  engine::Routine DamageBuffCor();
  engine::Routine DamageBuff2Cor();
  engine::Routine HealGlow();
  void ShieldUp();
  engine::Routine ShieldUpCoroutine();
  void ShieldThrow();
  engine::Routine ShieldThrowCor();
  void SwitchShield(int i);
  void UpdateSkillAmounts();
  // --- the nunchaku stance (player_nunchaku.cpp) ---
  void SwitchMode();
  void UpdateNunchakuBar();
  void CheckNunchakuAction();
  void ThrowNunchaku();
  void CatchNunchaku();
  engine::Routine NunchakuCatch();
  void DroppedNunchaku();
  engine::Routine PlayNunchakuSoundsMultiple();
  // The flying nunchaku a throw leaves the hands as.
  engine::Prefab thrownNunchaku;

  // Clamps the stored shell and flask levels the fighter copied to what the game has.
  void ClampConsumableLevels();
  // Shell pictures by level (index level - 1).
  std::vector<std::shared_ptr<const engine::Sprite>> shieldSprAr;

  // --- moves filled in by later work (they record their name for now) ---
  engine::Routine LightPunchCor();
  engine::Routine SecondLightPunchCor();
  engine::Routine LightKickCor();
  engine::Routine SecondLightKickCor();
  engine::Routine MediumKickCor();
  engine::Routine TwistDodgeKickFollowup();
  engine::Routine DPFollowUp();
  engine::Routine NunchakuLightPunch();
  engine::Routine NunchakuLightKick();
  engine::Routine NunchakuSwipeUp();
  engine::Routine NunchakuSwipeDown();
  engine::Routine NunchakuThrowCor();
  engine::Routine NunchakuParry();
  engine::Routine JumpingPunchCor();
  engine::Routine JumpKickCor();
  engine::Routine RisingPCor();
  engine::Routine WindmillSu();
  engine::Routine Windmill();
  engine::Routine ParryLCoroutine();
  engine::Routine ParryLowCoroutine();
  engine::Routine ParryCoroutine();
  engine::Routine ShieldSwitchCor(int i);
  engine::Routine OTGFromShortJumpCor();
  engine::Routine SweepFromTwist();
  engine::Routine Grab620Cor();
  engine::Routine TwistDodgeCor();
  engine::Routine StickPickupCor();
  engine::Routine PlayNunchakuSoundsMultiple2();
  void BullehPa();
  void StunAtk();
  void AirParry();
  void Jump2();
  void ShortJump();
  void Duck();
  void KipUp();
  void ThrowObjectInHands();
  void UpdateExBar();
  engine::Routine AutoGainMeter();
  void SetShieldLevel();
  void UpdateSpeechBoxes();
  void HeavyBtnReleased();
  void HeavyBtnReleased2();

  // Nunchaku stance and victory pose.
  void NormalStance(int i);
  void DeactivateNunchaku();
  void Celebrate();

  // Be-water and rhythm-break finishers (the last two bound to the HUD buttons).
  void ShuiDone();
  void BullehPaRhythmBreak();
  void DemonRhythmBreak();

  // Hurt entry points called by strike sources (`PlayerHurtProtocol`).
  void KOmethod1();
  void LightKOmethod();
  void NoKOmethod();
  void SuccesfullBlock(int levelOfAttack);
  void SuccesfullParry();
  void RealBackParry();
  void SuccesfullGrab620();
  void Revive();

  // Pickups and consumables.
  void AddHealth(int amount);
  void GetItem(int type);
  void AddToSkill(std::string skill, int amount);
  void GainMeter(float multiplier);
  void ItemClickAudio();

  // Stage moves: the camera rig's dash and the obstacle phase's roll back and in.
  void MovePlayer3();
  engine::Routine WaitToMove();
  void MoveBack();
  void RollBackIn();
  engine::Routine MoveForwCo();
  void ReturnToFight();
  void WaitForReadySignal();

  // --- the three lockstep animation controllers ---
  void SetAnimBool(std::string_view name, bool value);
  void SetAnimTrigger(std::string_view name);
  // The body controller's base layer only.
  bool BodyInState(std::string_view state) const;

  // --- properties ---
  int PlayerHealth() const { return playerHealth; }
  void PlayerHealth(int value) { playerHealth = value; }
  // `playerDmg` is read through this; the setter deliberately ignores writes.
  int PlayerDmg() const { return playerDmg; }
  void PlayerDmg(int /*value*/) {}
  bool Cancelable() const { return cancelable; }
  void Cancelable(bool v) { cancelable = v; }
  bool ShuiCancelable() const { return shuiCancelable; }
  void ShuiCancelable(bool v) { shuiCancelable = v; }
  bool GuardBreakIsActive() const { return guardBreakIsActive; }
  void GuardBreakIsActive(bool v) { guardBreakIsActive = v; }
  bool AbleComboSpecial() const { return ableComboSpecial; }
  void AbleComboSpecial(bool v) { ableComboSpecial = v; }
  bool Jumping() const { return jumping; }
  void Jumping(bool v) { jumping = v; }
  bool Idling() const { return idling; }
  void Idling(bool v) { idling = v; }
  bool DoingRisingP() const { return doingRisingP; }
  void DoingRisingP(bool v) { doingRisingP = v; }
  bool ThrowingNunchaku() const { return throwingNunchaku; }
  void ThrowingNunchaku(bool v) { throwingNunchaku = v; }
  bool ThrowingDone() const { return throwingDone; }
  void ThrowingDone(bool v) { throwingDone = v; }
  bool Doing620() const { return doing620; }
  void Doing620(bool v) { doing620 = v; }
  bool RapidPunch() const { return rapidPunch; }
  void RapidPunch(bool v) { rapidPunch = v; }
  bool RapidKick() const { return rapidKick; }
  void RapidKick(bool v) { rapidKick = v; }
  bool DoingTwist() const { return doingTwist; }
  void DoingTwist(bool v) { doingTwist = v; }
  bool DoingTwistKick() const { return doingTwistKick; }
  void DoingTwistKick(bool v) { doingTwistKick = v; }
  bool TwistKickWindow() const { return twistKickWindow; }
  void TwistKickWindow(bool v) { twistKickWindow = v; }
  bool DoingParry() const { return doingParry; }
  void DoingParry(bool v) { doingParry = v; }
  bool JumpingPunchWindow() const { return jumpingPunchWindow; }
  void JumpingPunchWindow(bool v) { jumpingPunchWindow = v; }
  bool EndDuck() const { return endDuck; }
  void EndDuck(bool v) { endDuck = v; }
  bool AbleToDemon() const { return ableToDemon; }
  void AbleToDemon(bool v) { ableToDemon = v; }
  bool ChargingHeavy() const { return chargingHeavy; }
  void ChargingHeavy(bool v) { chargingHeavy = v; }
  bool ChargingHeavy2() const { return chargingHeavy2; }
  void ChargingHeavy2(bool v) { chargingHeavy2 = v; }
  int ShellAmount() const { return shellAmount; }
  void ShellAmount(int v) { shellAmount = v; }
  int AssistAmount() const { return assistAmount; }
  void AssistAmount(int v) { assistAmount = v; }
  int DamageBuffAmount() const { return damageBuffAmount; }
  void DamageBuffAmount(int v) { damageBuffAmount = v; }
  bool DuringShortJump() const { return duringShortJump; }
  void DuringShortJump(bool v) { duringShortJump = v; }
  int KicksPracticed() const { return kicksPracticed; }
  void KicksPracticed(int v) { kicksPracticed = v; }

  // --- health and hurt ---
  int playerHealth = 6;  // half hearts
  int playerDmg = 1;
  bool hurtBool = false;
  bool hurtKO = false;
  float hurtTimer = 0;
  bool KnockOutBool = false;
  bool gameOverBool = false;
  bool grabbed = false;
  float amplitudeKO = 0.35f;
  float durationKO = 0.5f;

  // --- mode and intro ---
  bool tutorialOn = false;
  bool tutorialGoAhead = true;
  bool inVSMode = true;
  bool isInIntro = false;
  bool ableToSkip = false;
  bool skipIntro = false;
  bool controlsBool = false;
  bool doneCelebrating = false;
  bool speechBoxesBusyAnimating = false;
  bool SpecialOff = false;

  // --- action permissions ---
  bool ableToLP = false, ableTo2LP = false, ableToLK = false, ableTo2LK = false;
  bool ableToMP = false, ableToHP = false, ableTo4P = false;
  bool ableToMK = false, ableToHK = false, ableTo4K = false;
  bool ableToNLP = false, ableToNLK = false, ableToNSU = false, ableToNSD = false, ableToNSP = false;
  bool ableToParry = false, ableToJump = false, ableToShortJump = false, ableToRoll = false;
  bool ableToDuck = false, ableToCharge = false, ableToDemon = false, ableToRisingP = false;
  bool ableComboSpecial = true;

  // --- move in progress ---
  bool doingNormal = false, doingLP = false, doing2LP = false, doingMP = false, doingHP = false;
  bool doing4P = false, doingLK = false, doing2LK = false, doingMK = false, doingHK = false;
  bool doing4K = false, doingNLP = false, doingNLK = false, doingNSU = false, doingNSD = false;
  bool doingNSP = false, doingSpecial = false, doingSuper = false, doingRisingP = false;
  bool doingWindmill = false, doingBullehPa = false, doing620 = false, doingStunAtk = false;
  bool doingTwist = false, doingTwistKick = false, doingTwistSweep = false, twisting = false;
  bool twistFollowUp = false, doingDP = false, doingJP = false, doingJK = false, doingParry = false;
  bool doingOTG = false, doingStickPickup = false, throwingNunchaku = false, throwingDone = false;
  bool idling = false, jumping = false, jumpTimerCountDown = false, duringShortJump = false;
  bool ducking = false, endDuck = false, kippingUp = false, rolling = false, dashing = false;
  bool parryingLeft = false, parryingRight = false, parryingLow = false, blockingBool = false;
  bool shielded = false, inNunchakuMode = false, nunchakuStance = false, inStance = false;
  bool inSpecial = false, beWater = false, activatedWater = false;

  // --- combo and cancel windows ---
  bool cancelable = false, shuiCancelable = false, ableToCancel = false;
  bool rapidPunch = false, rapidKick = false, twistKickWindow = false, jumpingPunchWindow = false;
  bool grab620Window = false, ableToCancelNunchaku = false, guardBreakIsActive = false;

  // --- queued inputs ---
  bool queueLP = false, queueMP = false, queueHP = false, queueLK = false, queueMK = false;
  bool queueHK = false;
  bool MPqueueDone = false, MKqueueDone = false, HPqueueDone = false, HKqueueDone = false;
  int queuedPunch = 0;
  int queuedKick = 0;

  // --- finished flags ---
  bool finishedLP = false, finishedLK = false, finishedMP = false, finishedMK = false;
  bool finishedHP = false, finishedHK = false, finished4P = false, finished4K = false;
  bool finishedNLP = false, finishedNLK = false, finishedNSU = false, finishedNSD = false;

  // --- combo bookkeeping ---
  int startersDone = 0;
  int endersDone = 0;
  bool setThisBool = true;
  std::array<int, 3> targetCombo1Ar{};

  // --- swipe motion buffer ---
  bool swipedDown = false, swipedLeft = false, swipedRight = false;
  bool downBack = false, downForward = false, backForward = false;

  // --- demon input ---
  bool recordingDemon = false;
  bool demonRequirements = false;
  int demonInputIndex = 1;
  int demonInputArrayNr = 0;

  // --- meters ---
  int exMeter = 0;  // 0..300
  float meterMultiplier = 1;
  float exBarAmount1 = 0, exBarAmount2 = 0, exBarAmount3 = 0;
  int currentToDrainBar = 1;
  int nunchakuMeter = 0;
  int maxNunchakuMeter = 0;
  float nunchakuMultiplier = 0.1f;
  float shieldMeter = 100;
  bool shieldThrow = false;

  // --- heavy charge ---
  bool chargingHeavy = false, chargingHeavy2 = false, justChargedDown = false, justChargedUp = false;
  bool waitForHeavyRecharge = false;
  float heavyTimer = 0, heavyTimer2 = 0;
  bool heavyReleased2 = false;
  float speedToChargeHeavy = 1.2f;
  bool letGo = true;
  int heavyAttackInt = 1;
  bool chargeCurrent = false, emptyingInProgress = false, emptyingInProgressUp = false;

  // --- power-ups and consumables ---
  int shellAmount = 0;
  int assistAmount = 0;
  int damageBuffAmount = 0;
  int shieldLevel = 1;
  int assistLevel = 0;
  int flaskLevel = 0;
  bool shellUnlocked = false, damageBuffUnlocked = false, powerUpExtraHealth = false;
  float shieldDuration = 3;
  int ObjectToThrow = 0;
  int objToSpawnForRB = 0;

  // --- stage movement ---
  engine::Ref<engine::Object> startMarker, endMarker, jumpMarker1, jumpMarker2, jumpMarker3;
  engine::Ref<engine::Object> tempEndMarker;  // the same object as `endMarker`, not a copy of it
  float jumpHeight = 0;
  float jumpSpeed = 1;
  // The running full jump, so a stage dash can stop it before it lands at the old stage spot.
  engine::RoutineHandle jump2Routine;
  bool passedFirstMarker = false;
  engine::Vec3 currentPosition;
  engine::Vec3 positionBeforeMove;
  float speedToDash = 20;

  // --- counters ---
  int kicksPracticed = 0;

  // --- editor references and art ---
  engine::Ref<engine::Object> introCollider;
  std::vector<std::shared_ptr<const engine::Sprite>> throwableSprites;
  engine::Ref<engine::SpriteRenderer> throwableObj;
  engine::Color defaultC = engine::Color::white();

  // --- found at creation ---
  engine::Ref<Bag> bag;
  engine::Ref<Score> score;
  engine::Ref<engine::Animator> playerAnimator, headAnimator, beltAnimator, animator;
  engine::Ref<engine::Object> playerHurtboxL, playerHurtboxR;
  engine::Ref<engine::Object> assistBtn, shieldBtn, nunchakuBtn, stunBtn, damageBuffBtn;
  engine::Ref<engine::Text> assistAmountTxt, shieldAmountTxt, stunAmountTxt, damageBuffAmountTxt;
  engine::Ref<engine::Image> assistImg, shieldImg, nunchakuImg, stunImg, damageBuffImg;
  engine::Ref<engine::Image> nunchakuBarInBtn;
  engine::Ref<engine::Object> ChargeBase;
  engine::Ref<engine::Image> ChargeHeavyBase, ChargeHeavyBall, ChargeHeavyBall2, ChargeHeavyBall3;
  engine::Ref<ChargeBall> ChargeBallScr, ChargeBall1, ChargeBall2, ChargeBall3;
  engine::Ref<UIManager> uiManager;
  engine::Ref<AudioManager> audioManager;
  engine::Ref<FreezeFrameManager> freezeManager;
  engine::Ref<FXManager> fxManager;
  engine::Ref<PlayerSkills> playerSkills;
  engine::Ref<FlashWhite> flashWhite;
  engine::Ref<engine::Animator> assistAnim;
  engine::Ref<engine::SpriteRenderer> shieldGO;
  engine::Ref<engine::Image> exBar1, exBar2, exBar3;
  engine::Ref<engine::Animator> exBar1Anim, exBar2Anim, exBar3Anim;
  engine::Ref<engine::Object> nunchakuObj, shellUIObj;
  engine::Ref<engine::Image> nunchakuBar, shieldBar;
  engine::Ref<engine::SpriteRenderer> damageBuffSpr, healGlowSpr, waterGlowSpr;
  engine::Ref<::PlayerHealth> playerHealthGO;
  engine::Ref<ActiveBusass> activeBA;
  engine::Ref<engine::Object> smokePositionGO;

  // The calls other subsystems make on the fighter, every move started and every stand-in
  // service call, in order; tests read it.
  std::vector<std::string> calls;

  // --- tap targets ---
  // The entry points' gate, for the taps on obstacles that start a move past the entry points.
  bool InputLocked() const { return ControlsLocked(); }

 private:
  void FindHud();
  void FindServices();
  void HideButtonsOnStart();
  void TakeCountsFromSkills();
  void TakeAssistLevel();
  void HideShell();
  void SetAssistFollowUp(bool value);
  void Record(std::string_view op);
  void Record(std::string_view op, int arg);
  void Note(std::string_view op);
  // Demon digits land in base ten from the units up; see player_buffer.cpp for the cap.
  void AddDemonDigit(int digit);
  // The single gate of the entry points that need the controls.
  bool ControlsLocked() const;
  // Starts a move sequence at most once per entry-point call.
  void StartMove(engine::Routine (Player::*move)());
  // ParryL, ParryLow and ParryR share one list; they differ in the flag, the sequence and the shell.
  void Parry(bool Player::*flag, engine::Routine (Player::*sequence)(), bool blockedByShell);
  // Shows `throwableSprites[level]` on `throwableObj`; an index the list lacks shows nothing.
  void ShowThrowable(int level);

  // One nunchaku attack: its report code, cost, bool, running and finished flags, and which
  // permissions it takes and gives back.
  struct NunchakuMove {
    int code;
    int cost;
    std::string_view parameter;
    bool Player::*doing;
    bool Player::*finished;
    bool soundAfterWait;
    bool clearsLights;
    bool clearsSwipeDown;
  };
  engine::Routine NunchakuAttack(NunchakuMove move);
  void NunchakuSwingSound();
  // Throws started, and the throw whose nunchaku left the hands.
  int nunchakuThrows_ = 0;
  int nunchakuThrown_ = -1;

  // The shell going down, after its meter ran out or it was thrown.
  void ShellDown();
  float ShellStrength() const;
  engine::Routine ThrowObjectInHandsCor();
  void SetDamage(int damage);
  void EndFlask(int flask);
  // Hides what the hands held once the throw has made its copy.
  void HandsEmpty();
  int flasksDrunk_ = 0;

  // Cleared at the start of each entry point; `StartMove` marks what it started.
  std::vector<engine::Routine (Player::*)()> movesThisCall_;
  // Starts `QueuePunch`, keeping the handle of the one that waits for "Pidle".
  void StartQueuePunch();
  engine::RoutineHandle queuePunchWaiter_;
  bool firstEnableDone_ = false;

  // --- ground normals (player_normals.cpp) and the relay's call-throughs (player_relay_stubs.cpp) ---
 public:
  engine::Routine MediumPunchCor();
  engine::Routine HardPunchCor();
  engine::Routine HardKickCor();
  void TwistKickCombo();
  engine::Routine AttackReset(float time);
  void SpawnFireball();
  void BullehPaRBTimeToSpawnObj();
  void ThrowBallObject();
  void ThrowObject();
  void ThrowNunchakuObj();
  void DemonHits(int i);

 private:
  // The set any of which cuts a running normal short.
  bool NormalInterrupted() const;
  void ReportAtkStart(int code);
  void ReportAtkDone(int code);
  void FreshRoute();
  void CountKick();
  // Writes a move's bool on the three controllers, saying so when one of them is missing.
  void SetMoveBool(std::string_view name, bool value);

  // --- damage intake, knock-out and revive (player_damage*.cpp), heavy charge (player_heavy.cpp),
  //     the parries' sequences (player_parry_moves.cpp) ---
 public:
  void Update() override;
  // The hard-hurt sequence itself: no armour, no sound, no hurt-box test.
  engine::Routine KOmethod();
  void Grabbed();
  void ActivateSecretStuff();
  engine::Routine CompleteCharge(int topOrBottom);
  engine::Routine EmptyingHeavyDown();
  engine::Routine EmptyingHeavyUp();
  engine::Routine FadeChargeHolder();
  engine::Routine SpinKickCor();
  engine::Routine SweepCor();
  void HeavyHeldDown();
  void HeavyHeldDown2();
  void ResetHeavyAttack();
  engine::Routine FadeIn();
  engine::Routine ReleaseHeavyBtn();
  engine::Routine RealBackParryCor();
  // Moves later work fills in (they record their name for now).
  void DoInstantDP2();
  void RC();
  void Super();
  void YinYang();
  void NunchakuStance();
  // Raised from the knock-out's first step until the revive has the fighter standing again.
  bool KnockOutRunning() const { return knockOutRunning_; }

 private:
  enum class HurtKind { Hard, Light, Stagger };
  engine::Routine LightKOmethodCor();
  engine::Routine NoKOmethodCor();
  engine::Routine FinalKOMethod();
  engine::Routine ResetHurt(float time);
  engine::Routine ActivateHurtBoxes(float timeToDeactivate);
  engine::Routine GrabbedCouroutine();
  engine::Routine ReviveCor();
  engine::Routine SecretStuffCor();
  engine::Routine GroundParry(bool Player::*flag, std::string_view trigger);
  // A hard, light or stagger hit counts only while the left hurt box's object is active.
  bool HurtBoxesUp();
  void ClearHurtMoveFlags(bool alsoShortJump);
  void StartHurtCommon(HurtKind kind);
  void RecoverFromHurt(HurtKind kind);
  void RefreshHearts();
  bool HitStartsNothing(std::string_view entry);
  void ChargeBlock(bool charging, bool& justCharged, float& timer, const engine::Ref<engine::Image>& ball,
                   const engine::Ref<ChargeBall>& flash, int tutorialAction, void (Player::*release)());
  void Release(bool& charging, const engine::Ref<engine::Image>& ball, bool running, float& timer,
               engine::Routine (Player::*heavy)(), int completion, const engine::Ref<ChargeBall>& flash,
               bool emptying, engine::Routine (Player::*empty)());
  engine::Routine Emptying(bool Player::*inProgress, engine::Ref<engine::Image> ball);
  void MissingOnce(std::string_view what);
  bool knockOutRunning_ = false;
  // Counts knock-outs, so a knock-out's end-screen wait that outlives it stays silent.
  int knockOutSerial_ = 0;
  std::vector<std::string> missingLogged_;

  // --- stage moves: the dash after a wall break, the rolls around an obstacle run, the ready
  //     handshake and the victory pose (player_stage.cpp) ---
 public:
  engine::Routine moveTestMO(float speedToMove);
  engine::Routine MoveBackCo();
  engine::Routine WaitForReadyCor();
  engine::Routine ReturnToFightCo();

 private:
  // Where the fighter stands relative to a stage marker: its feet on the floor line, left of the bag.
  engine::Vec3 StageSpot(const engine::Ref<engine::Object>& marker) const;
  // In stance with more than one charge, a stage move ends back in the stance pose.
  bool NunchakuFollowUp() const;
  engine::Routine WaitForBodyIdle();
  engine::Routine MoveAlong(engine::Vec3 from, engine::Vec3 to, float speed);
  // The rolls' shared body: no movement permissions, the roll to the spot plus `fromSpot` (from
  // where the fighter stands, or from the spot itself), the stance pose, the settle, permissions back.
  engine::Routine RollAndSettle(bool fromHere, engine::Vec3 fromSpot, float settle);
  // A dash that starts in the air ends the full jump where it is, as its landing would.
  void CutJumpShort();
  // The dash from its wind-up to the controls coming back; a second break meanwhile joins it.
  engine::RoutineHandle dash_;
  // --- jumps, aerials, duck and kip-up (player_jumps.cpp); the finisher's outcomes and the
  //     rhythm breaks (player_rhythm_breaks.cpp) ---
 public:
  engine::Routine Jump2Coroutine();
  engine::Routine JumpTimer();
  engine::Routine ShortJumpCor();
  engine::Routine DuckCoroutine();
  engine::Routine KipUpCoroutine();
  void OTGFromShortJump();
  // Only waits; nothing starts it.
  engine::Routine JumpKick();
  // The outcome of a finisher tap: grade i (`TimingGrade`) for finisher code j.
  void TimedAttack(int i, int j);
  engine::Routine TurnTouchOnForRhythmBreak();
  void FailBullehPaRhythmBreak();
  void FailDemonRhythmBreak();
  // The rhythm-break fireball, placed by the throw's "SpawnFBorNah" event.
  engine::Prefab fireBallRB;

 private:
  // True at "Pidle", and also with no body controller, so a scene without one cannot hold a move.
  bool BackAtIdle() const;
  // Moves the fighter between two jump markers at `speed` and waits; a missing marker or
  // movement service skips the leg with a log line.
  engine::Routine JumpLeg(engine::Ref<engine::Object> from, engine::Ref<engine::Object> to, float speed);
  void PutBackBeforeJump();
  // The seven basic actions the rhythm breaks take and give back.
  void SetBreakPermissions(bool on);
  void ShowBreakButtons(bool guardBreak, bool demon);
  void FinisherTapZone(bool on);
  // --- special moves (player_specials*.cpp), the EX meter and its meter moves (player_meter*.cpp) ---
 public:
  engine::Routine DoInstantDP();
  engine::Routine GrabSuccesfullCor();
  // No caller in code; a button or clip event may start the dodge through it.
  void TwistDodge();
  engine::Routine TwistDodgeKickCor();
  engine::Routine StunAtkCor();
  // No caller in code; a button or clip event may start the catch through it.
  void CatchNThrow();
  engine::Routine CatchCor();
  engine::Routine ThrowCor();
  engine::Routine ThrowFBCor(int _ojbToSpawn);
  void ThrowFightStick();
  void YinYangBtn();
  void ExMove();
  engine::Routine ActivateWater();
  void DrainWater();
  engine::Routine SuperMove();
  // No caller in code; a button or clip event may start the finisher through it.
  void Demon();
  engine::Routine DemonCor();
  engine::Routine CheckDemonInputs();
  void SetDemonInputs(int _input);

  // Templates set in the scene: the meter fireball, the assist's fight stick and the burst that
  // the recovery cancel leaves behind (`freezeFX` is the burst object be-water shows and hides).
  engine::Prefab fireBall;
  engine::Prefab fightStickPref;
  engine::Prefab freezeFXPrefab;
  engine::Ref<engine::Object> freezeFX;

 private:
  engine::Routine InstantDP2Cor();
  // True at "Pidle"; a fighter without a body controller counts as idle, so no move hangs on it.
  bool SpecialIdle() const;
  // A trigger takes effect in the frame's animation phase, so the first look is a frame later.
  engine::Routine WaitForIdle();
  void SpendCombo();
  void SwingSound();
  void TutorialReport(int action);
  // Places a copy of `prefab` at the fighter's hands (`currentPosition` + (-0.4, 2, 0)).
  void SpawnAtHands(const engine::Prefab& prefab, std::string_view what);
  // Adds `points` to the meter, refusing a sum beyond int; false when refused.
  bool AddMeter(std::int64_t points);
  void SetFullEX(bool on);
  void BagHurtSpeed(float speed);
  // The super's and the demon's shared first and last steps; the first returns the combo
  // permission to give back.
  bool EnterMeterMove();
  void LeaveMeterMove(bool comboSpecialBefore);
  void SetExBarAnim(const engine::Ref<engine::Animator>& bar, bool full);
  void SetCover(const engine::Ref<engine::Image>& image, float cover);
};
