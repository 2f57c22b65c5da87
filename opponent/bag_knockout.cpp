// The bag's knock-out and its way back: the endless respawn as the next type, the exam phases and
// the passed exam, the item drops and the climb back to full health.
#include <string>
#include <utility>

#include "common/bag_names.h"
#include "common/call_record.h"
#include "engine/anim/animator.h"
#include "engine/core/log.h"
#include "engine/time/time.h"
#include "fight/exam_requirements.h"
#include "fight/rhythm_bar.h"
#include "fight/ui_manager.h"
#include "fighter/player.h"
#include "opponent/bag.h"
#include "opponent/bag_sprite_change.h"
#include "opponent/bar_script.h"
#include "opponent/state_pattern_enemy.h"
#include "presentation/audio_manager.h"

namespace {
// Takes the bag from zero health to its next life or to the end of the exam. KOLogic marks it down
// and splits by mode: endless play goes through KOLogicCor, which picks the next type, while
// ExamKOLogic starts either ExamRespawn for a further phase or ExamKOCor when no respawn is left.
// Both respawns drop items, wait, and meet in StandUpAfterKO, which starts the health climb. At
// most one climb is kept, in regenClimb_, and bagKO blocks a second knock-out while the bag is
// down.
constexpr int kEndlessMode = 0;
constexpr float kItemsAfterKO = 1.4f;     // seconds down before the first item
constexpr float kRespawnAfterItems = 2.2f;
constexpr float kCelebrateAfter = 2.2f;
constexpr float kItemGap = 0.7f;
constexpr int kThreeItems = 3;
constexpr float kLevelHealthStep = 0.1f;  // share of the base health added per level
constexpr float kBaseHealth = 100;
constexpr float kClimbSpeedCap = 250;
constexpr float kClimbSpeedAfter = 200;
constexpr float kExamPassedHurtSpeed = 0.5f;
constexpr int kExam6 = 6;
constexpr int kExam7 = 7;
constexpr int kExam9 = 9;
constexpr int kExam10 = 10;
constexpr float kExam10SecondHealth = 40;
constexpr float kExam10ThirdHealth = 200;
constexpr float kExamPhaseHealth = 140;
}  // namespace

void Bag::KOLogic() {
  RecordCall(calls, "Bag", "KOLogic");
  if (bagKO) {
    // Every caller checks this too; a second entry would stack a second respawn.
    engine::Log::Info("KOLogic: the bag is already down");
    return;
  }
  if (examOrEndless != kEndlessMode) {
    ExamKOLogic();
    return;
  }
  // A climb from the previous knock-out would otherwise refill the downed bag and lift it up.
  StopClimb();
  engine::Log::Info("KO");
  bagKO = true;
  BodyBool(BagBodyParam::kStunned, false);
  BodyBool(BagBodyParam::kBagKO, true);
  // The level rises first, because ChangeLevel sizes the new maximum from it and the climb later
  // reads it for its speed.
  ++level;
  ChangeLevel(level);
  StartRoutine(KOLogicCor());
}

engine::Routine Bag::KOLogicCor() {
  engine::Log::Info("SPNB -- ");
  co_await engine::Wait(kItemsAfterKO);
  // The drops run in their own routine, so the second item falls 0.7 s into the next wait. The bag
  // is down for 1.4 + 2.2 = 3.6 s in all.
  SpawnTwoItems(0);
  co_await engine::Wait(kRespawnAfterItems);
  // OtherLogic must come before the overlay call, which reads the bagType it has just chosen.
  OtherLogic();
  StandUpAfterKO(RegenHealthFromKOCor());
  SetOverlapGraphics(bagType);
}

void Bag::StandUpAfterKO(engine::Routine climb) {
  BodyTrigger(BagBodyParam::kJumpIn);
  StartClimb(std::move(climb));
  if (rhythmBarScr) rhythmBarScr->ResetBar();
  BodyBool(BagBodyParam::kBagKO, false);
  // The bag counts as up at once, while its health is still climbing. It can therefore be knocked
  // out again mid-climb, which is why both knock-out paths stop the climb first.
  bagKO = false;
}

// Each level adds 10 to a base of 100. At level 5 the maximum is 150; with wallBreakHealthPercent
// at 25 the share is 37.5, cut to 37, so wallBreakHealthAmnt becomes 113. The amount is thus the
// health left once that share is gone.
void Bag::ChangeLevel(int levelInt) {
  const float maximum = (1 + static_cast<float>(levelInt) * kLevelHealthStep) * kBaseHealth;
  health.MaxVal(maximum);
  const float share = static_cast<float>(wallBreakHealthPercent) / 100.0f * maximum;
  wallBreakHealthAmnt = static_cast<int>(maximum) - static_cast<int>(share);
}

void Bag::OtherLogic() {
  const int next = NextEndlessType();
  // One draw feeds the moves, sprites and state machine alike, so they all agree on the new type.
  bagType = previousEnemyType = next;
  SetBagMoves(next);
  if (bagSprites) bagSprites->ChangeSprites(next);
  else MissingOnce("the body's BagSpriteChange");
  if (spEnemy) spEnemy->BagKOd(next);
}

void Bag::ExamKOLogic() {
  StopClimb();
  engine::Log::Info("does this happen?");
  bagKO = true;
  BodyBool(BagBodyParam::kStunned, false);
  BodyBool(BagBodyParam::kBagKO, true);
  ++level;
  ChangeLevel(level);
  BodyBool(BagBodyParam::kBagKO, true);
  engine::Log::Info("exam ko");
  // Tested before any phase is counted: zero means this knock-out passes the exam, and the method
  // returns without a respawn.
  if (respawns == 0) {
    BodyBool(BagBodyParam::kBagKOExam, true);
    if (uiManager) uiManager->QueueKOScreen();
    StartRoutine(ExamKOCor());
    return;
  }
  // Counted before the switch, so the first respawn sees 1. With the count starting at 0, exam 10
  // leaves one respawn after its first knock-out and none after its second, and the third passes
  // it. Exams 6, 9 and 7 have a single extra phase.
  ++timesRespawned;
  engine::Log::Info("exam ko next = " + std::to_string(examOrEndless));
  std::string key;
  switch (examOrEndless) {
    case kExam6:
      respawns = 0;
      key = "secondPhaseExam6";
      break;
    case kExam7:
      respawns = 0;
      key = "secondPhaseExam7";
      break;
    case kExam9:
      respawns = 0;
      key = "secondPhaseExam9";
      break;
    case kExam10:
      if (timesRespawned == 2) {
        respawns = 0;
        key = "thirdPhaseExam10";
      } else if (timesRespawned == 1) {
        respawns = 1;
        key = "secondPhaseExam10";
      }
      break;
    default:
      break;
  }
  SetExamMoves(key);
  StartRoutine(ExamRespawn());
}

engine::Routine Bag::ExamRespawn() {
  engine::Log::Info("exam respawn here");
  co_await engine::Wait(kItemsAfterKO);
  SpawnTwoItems(0);
  co_await engine::Wait(kRespawnAfterItems);
  engine::Log::Info("timesRespawned" + std::to_string(timesRespawned) + "examBagIndex" + std::to_string(0));
  // The type comes from the exam and the number of respawns so far, which ExamKOLogic has already
  // raised for this phase.
  const int t = ExamRequirements::BagType(examOrEndless, timesRespawned);
  SetBagMoves(t);
  ChangeSpritesAgn(t);
  if (spEnemy) spEnemy->BagKOd(t);
  // The argument is evaluated first, so the phase's maximum health is in place before the bag
  // stands up and the climb begins.
  StandUpAfterKO(RegenHealthFromKOCor(examOrEndless));
  bagType = ExamRequirements::NthBagType(examOrEndless, timesRespawned);
  engine::Log::Info("bagtype on respawn:: " + std::to_string(bagType));
  SetOverlapGraphics(bagType);
}

// The bag stays down here: nothing lowers bagKO or starts a climb, so a later KOLogic call returns
// early. Hurt animations run at half speed for the first 1.4 s, the fighter celebrates at 3.6 s,
// and the celebration screen is queued at 5.8 s.
engine::Routine Bag::ExamKOCor() {
  BodyFloat(BagBodyParam::kHurtSpeed, kExamPassedHurtSpeed);
  co_await engine::Wait(kItemsAfterKO);
  BodyFloat(BagBodyParam::kHurtSpeed, 1);
  SpawnTwoItems(0);
  if (audioManager) audioManager->PlayCompletedExamSound();
  if (uiManager) uiManager->SetAchievableBeltColor(examOrEndless + 1);
  co_await engine::Wait(kRespawnAfterItems);
  if (playerInstance) playerInstance->Celebrate();
  else MissingOnce("the fighter");
  co_await engine::Wait(kCelebrateAfter);
  if (uiManager) {
    uiManager->QueueCelebrationScreen();
    uiManager->UpdateFinalValues();
  } else {
    MissingOnce("the UIManager");
  }
}

// Harmless when no climb is running. Dropping the handle and lowering the flag leaves the next
// StartClimb with a clean state.
void Bag::StopClimb() {
  if (regenClimb_.running()) StopRoutine(regenClimb_);
  regenClimb_ = {};
  regenHealthBoolFromKO = false;
}

void Bag::StartClimb(engine::Routine climb) {
  StopClimb();
  regenClimb_ = StartRoutine(std::move(climb));
}

// Not a coroutine itself: it sets the maximum at the moment of the call and hands back the plain
// climb. It replaces the value ChangeLevel set, and it relies on respawns already being lowered
// for the new phase, giving 40 and then 200 in exam 10 and 140 in the others.
engine::Routine Bag::RegenHealthFromKOCor(int _exam) {
  if (_exam == kExam10 && respawns == 1) health.MaxVal(kExam10SecondHealth);
  else if (_exam == kExam10 && respawns == 0) health.MaxVal(kExam10ThirdHealth);
  else health.MaxVal(kExamPhaseHealth);
  return RegenHealthFromKOCor();
}

engine::Routine Bag::RegenHealthFromKOCor() {
  const float multiplier = static_cast<float>(level) * 2;
  regenHealthBoolFromKO = true;
  while (regenHealthBoolFromKO) {
    const float dt = time().deltaTime;
    // The speed compounds, faster at higher levels. At level 3 the multiplier is 6, so a speed of
    // 50 with a 0.02 s frame becomes 56 and adds 1.12 health. It has to start above zero, since
    // zero would never grow, and the last step may carry it past 250.
    if (regenHealthSpeed < kClimbSpeedCap) regenHealthSpeed += regenHealthSpeed * multiplier * dt;
    if (health.CurrentVal() != health.MaxVal()) health.CurrentVal(health.CurrentVal() + regenHealthSpeed * dt);
    if (health.MaxVal() <= health.CurrentVal()) {
      bagKO = false;
      // The speed is kept between climbs, so the next one starts from 200 rather than from the
      // slower beginning.
      regenHealthSpeed = kClimbSpeedAfter;
      regenHealthBoolFromKO = false;
    }
    // The bar keeps the old maximum until the climb ends, so this share may pass 1; the bar clamps.
    if (healthBarObj) healthBarObj->fillAmount = BarScript::Share(health.CurrentVal(), healthBarObj->MaxValue(), "health");
    co_await engine::NextFrame();
  }
  // Reached one frame after the health is full; from here the bar measures its share against the
  // new maximum.
  if (healthBarObj) healthBarObj->MaxValue(health.MaxVal());
}

void Bag::SpawnTwoItems(int i) { StartRoutine(SpawnTwoItemsCor(i)); }
engine::Routine Bag::SpawnTwoItemsCor(int i) {
  SpawnItem();
  co_await engine::Wait(kItemGap);
  SpawnItem();
  // Only 3 asks for a third item; the knock-out routines pass 0 and get two.
  if (i == kThreeItems) {
    co_await engine::Wait(kItemGap);
    SpawnItem();
  }
}
