// Creation, first enabling, the intro and its skip, the control switches and the tutorial's hold
// on the fighter.
#include <string>

#include "common/call_record.h"
#include "common/current_exam.h"
#include "common/save_keys.h"
#include "common/scene_index.h"
#include "common/scene_names.h"
#include "common/tags.h"
#include "engine/core/log.h"
#include "engine/platform/random.h"
#include "engine/platform/scene_manager.h"
#include "engine/store/prefs.h"
#include "fight/score.h"
#include "fighter/player.h"
#include "fighter/player_anim_names.h"
#include "fighter/player_skills.h"
#include "opponent/bag.h"

namespace {
constexpr float kSkipDelay = 0.4f;  // seconds before a skip tap may also cut the intro animation
constexpr int kIntroCount = 3;
constexpr int kTutorialIntro = 1;
constexpr int kTutorialCount = -1;  // shell and assist counts shown while the tutorial runs
constexpr int kAssistLevelFollowUp = 2;
constexpr int kAssistLevelPlain = 1;
constexpr int kTurnOnFight = 1;
constexpr int kTurnOnWithdraw = 0;
}  // namespace

// Reads the saved exam first, because OnEnable picks the intro and the counts by tutorialOn.
// HasKey goes before GetInt, so a store without the key is not taken for the tutorial. A missing
// bag or score object leaves its reference as it was, and the hurt code checks both before use.
void Player::Awake() {
  engine::Prefs& store = prefs();
  if (store.HasKey(SaveKeys::kCurrentExam) && store.GetInt(SaveKeys::kCurrentExam) == CurrentExam::kTutorial) {
    tutorialOn = true;
  }
  if (sceneManager().activeSceneIndex() == SceneIndex::kFight) {
    inVSMode = true;
    if (engine::Object* bagObject = FindWithTag(ObjectTag::kBag)) bag = bagObject->GetComponent<Bag>();
    if (engine::Object* scoreObject = Find(SceneName::kScore)) score = scoreObject->GetComponent<Score>();
  } else {
    inVSMode = false;
  }
  isInIntro = true;
  tempEndMarker = endMarker;
  FindHud();
  HideButtonsOnStart();
  FindServices();
  targetCombo1Ar = {};
  currentPosition = transform().position();
  // A first run writes the 0 back, so the key exists from then on.
  if (store.HasKey(SaveKeys::kKicksPracticed)) {
    kicksPracticed = store.GetInt(SaveKeys::kKicksPracticed);
  } else {
    kicksPracticed = 0;
    store.SetInt(SaveKeys::kKicksPracticed, 0);
  }
}

void Player::OnEnable() {
  // Set-up happens on the first enabling only. A fighter switched off and on again keeps its
  // meters, counts and stance instead of replaying the intro.
  if (firstEnableDone_) return;
  firstEnableDone_ = true;
  int intro = random().Range(1, kIntroCount + 1);
  if (tutorialOn) {
    tutorialGoAhead = false;
    intro = kTutorialIntro;
  }
  PlayIntro(intro);
  UpdateExBar();
  if (playerSkills) {
    nunchakuMeter = playerSkills->MaxNunchakuMeterAmount();
    maxNunchakuMeter = playerSkills->MaxNunchakuMeterAmount();
  } else {
    engine::Log::Info("Player: no PlayerSkills on the fighter; skills stay at their defaults");
  }
  skipIntro = false;
  StartRoutine(AbleToSkipMethod());
  if (playerSkills) {
    powerUpExtraHealth = playerSkills->ExtraHeartActive();
    flaskLevel = playerSkills->FlaskLevel();
  }
  // The counts are read before the button texts are written from them, and both flask and shield
  // levels are in place before the clamp, which must come before SetShieldLevel uses the result.
  TakeCountsFromSkills();
  SetAmountInTextForPowerups();
  if (playerSkills) shieldLevel = playerSkills->ShieldLevel();
  ClampConsumableLevels();
  SetShieldLevel();
  HideShell();
  TakeAssistLevel();
  currentPosition = transform().position();
  // This block comes after the skills are read, so the tutorial's values win over the bought ones.
  // Moved higher up, TakeCountsFromSkills and TakeAssistLevel would overwrite the -1 counts and
  // the assist level of 0.
  if (tutorialOn) {
    engine::Log::Info("set to -1");
    shellUnlocked = false;
    damageBuffUnlocked = false;
    shellAmount = kTutorialCount;
    assistAmount = kTutorialCount;
    assistLevel = 0;
    // The buttons show what the fighter holds, so the tutorial's counts read "-1".
    SetAmountInTextForPowerups();
  }
  UpdateSpeechBoxes();
  if (playerSkills && playerSkills->AutoFillActive()) StartRoutine(AutoGainMeter());
}

// Without a PlayerSkills component the present counts stay. TutorialToEndless calls this again to
// replace the tutorial's -1 with the real amounts.
void Player::TakeCountsFromSkills() {
  if (!playerSkills) return;
  assistAmount = playerSkills->AssistAmount();
  shellAmount = playerSkills->ShieldAmount();
  damageBuffAmount = playerSkills->FlaskAmount();
}

// Level 2 turns the follow-up on and level 1 turns it off. With another level, such as 0, the
// follow-up setting stays as it was.
void Player::TakeAssistLevel() {
  if (!playerSkills) return;
  assistLevel = playerSkills->AssistLevel();
  if (assistLevel == kAssistLevelFollowUp) SetAssistFollowUp(true);
  if (assistLevel == kAssistLevelPlain) SetAssistFollowUp(false);
}

// Numbers outside 1 to 3 start no intro. The third also needs its sounds started here, as a
// routine beside the animation.
void Player::PlayIntro(int i) {
  switch (i) {
    case 1: SetAnimBool(FighterAnim::kIntro1, true); break;
    case 2: SetAnimBool(FighterAnim::kIntro2, true); break;
    case 3:
      SetAnimBool(FighterAnim::kIntro3, true);
      StartRoutine(PlayNunchakuSoundsMultiple2());
      break;
    default: break;
  }
}

engine::Routine Player::AbleToSkipMethod() {
  co_await engine::Wait(kSkipDelay);
  ableToSkip = true;
}

// An early tap still raises skipIntro, but the animation is cut only once AbleToSkipMethod has
// raised ableToSkip. A tap at 0.2 s therefore leaves the intro playing, while one at 0.5 s
// triggers the cut.
void Player::SkipIntro() {
  Record("SkipIntro");
  skipIntro = true;
  if (ableToSkip) SetAnimTrigger(FighterAnim::kIntroSkip);
}

void Player::SkipReset() {
  Record("SkipReset");
  if (introCollider) {
    introCollider->SetActive(false);
  } else {
    engine::Log::Info("Player: no introCollider to hide");
  }
}

// Whatever the argument, controlsBool goes up. 1 then allows the basic moves and ends the intro, 0
// forbids the same moves, and another number such as 5 leaves them alone. ReviveCor uses 1 to hand
// the moves back.
void Player::TurnOn(int i) {
  Record("TurnOn", i);
  controlsBool = true;
  if (i != kTurnOnFight && i != kTurnOnWithdraw) return;
  const bool on = i == kTurnOnFight;
  if (on) isInIntro = false;
  ableToLP = on;
  ableToLK = on;
  ableToParry = on;
  ableToJump = on;
  ableToRoll = on;
  ableToCharge = on;
  ableToDuck = on;
  ableToShortJump = on;
}

// Changes the flag alone. The counts, levels and intro that go with leaving the tutorial are set
// by TutorialToEndless.
void Player::SetTutorial(bool trueFalse) {
  RecordCall(calls, "Player", "SetTutorial", trueFalse);
  tutorialOn = trueFalse;
  engine::Log::Info(std::string("tutorial On = ") + (trueFalse ? "True" : "False"));
}

// Lifts the tutorial's hold without a new scene. From the first line on, a light hurt costs health
// again. The levels are reread, clamped and applied in the same order as in OnEnable.
void Player::TutorialToEndless() {
  Record("TutorialToEndless");
  SetTutorial(false);
  PlayIntro(kTutorialIntro);
  tutorialGoAhead = true;
  nunchakuMeter = maxNunchakuMeter;
  TakeCountsFromSkills();
  if (playerSkills) {
    flaskLevel = playerSkills->FlaskLevel();
    shieldLevel = playerSkills->ShieldLevel();
  }
  ClampConsumableLevels();
  SetShieldLevel();
  TakeAssistLevel();
  UpdateSpeechBoxes();
}

void Player::SetStats(int _shuiMeter, int ableSpecial, int _controlsBl, bool _speechBoxes) {
  RecordCall(calls, "Player", "SetStats", _shuiMeter, ableSpecial, _controlsBl, _speechBoxes);
  exMeter = _shuiMeter;
  UpdateExBar();
  // A 1 allows the combo special, but a 0 does not take it away. The controls argument works both
  // ways, and a value other than 0 or 1 keeps the current state.
  if (ableSpecial == 1) ableComboSpecial = true;
  if (_controlsBl == 0 || _controlsBl == 1) controlsBool = _controlsBl == 1;
  tutorialGoAhead = _speechBoxes;
}
