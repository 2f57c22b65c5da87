// The bag's set-up for the stored mode, its type, move list, speed tiers and glove tints.
#include <algorithm>
#include <array>
#include <string>

#include "common/bag_names.h"
#include "common/codes.h"
#include "common/current_exam.h"
#include "common/save_keys.h"
#include "common/scene_names.h"
#include "common/tags.h"
#include "engine/anim/animator.h"
#include "engine/core/log.h"
#include "engine/platform/random.h"
#include "engine/render/sprite_renderer.h"
#include "engine/store/prefs.h"
#include "fight/exam_requirements.h"
#include "fight/rhythm_bar.h"
#include "fight/score.h"
#include "fight/ui_manager.h"
#include "fighter/player.h"
#include "fighter/player_skills.h"
#include "fighter/touch_examples.h"
#include "opponent/bag.h"
#include "opponent/bag_sprite_change.h"
#include "opponent/bar_script.h"
#include "opponent/state_pattern_enemy.h"
#include "presentation/audio_manager.h"
#include "presentation/flash_white.h"
#include "presentation/fx_manager.h"
#include "presentation/move_cam.h"
#include "presentation/shadow_manager.h"
#include "stage/drop_manager.h"
#include "stage/level_manager.h"

namespace {
constexpr float kRockHealthMax = 10;
constexpr int kTypeDrawEnd = 3;  // endless draws 0, 1 or 2: never the stone form
constexpr int kIntroDrawEnd = 2;
constexpr int kWallShareMin = 30;  // percent of the health kept when the wall may break
constexpr int kWallShareEnd = 66;
// Positions among the children of the overlap graphics object, so reordering them in the scene
// changes which renderers get tinted.
constexpr int kGloveChildA = 5;
constexpr int kGloveChildB = 6;
// The tutorial's currentStage, although its first background is 0.
constexpr int kTutorialStageCount = 1;

struct SpeedTier {
  float speed;
  float waitTillCounter;  // negative: unchanged
};
// Indexed by the argument of IncreaseSpeed(). The first two tiers leave waitTillCounter as it is.
constexpr std::array<SpeedTier, 7> kSpeedTiers = {{
    {0.9f, -1},
    {0.95f, -1},
    {1.0f, 0.2f},
    {1.1f, 0.2f},
    {1.2f, 0.1f},
    {1.3f, 0.1f},
    {1.5f, 0},
}};
// Entry 0 belongs to difficulty 1: the gloves start fully visible and are gone at difficulty 6.
constexpr std::array<float, 6> kGloveAlphaByDiff = {1, 1, 0.7f, 0.45f, 0.2f, 0};
constexpr std::array<float, 6> kGloveAlphaByDiffInRage = {0.4f, 0.3f, 0.2f, 0.1f, 0, 0};

// First background kind of each pair of exams; the second background is the next kind.
int FirstBackground(int mode) {
  // Must come before the ranges below, since none of them returns 0. As an example of those, exam
  // 5 gives 3, so its two backgrounds are 3 and 4.
  if (mode == CurrentExam::kTutorial) return 0;
  if (mode >= 0 && mode <= 2) return 1;
  if (mode <= 4) return 2;
  if (mode <= 6) return 3;
  if (mode <= 8) return 4;
  return 5;
}

bool KnownMode(int mode) {
  return (mode >= 0 && mode <= CurrentExam::kLastBelt) || mode == CurrentExam::kTutorial;
}
// These three get the default type and an obstacle set-up in ChooseType(), and SetExamMoves() has
// no key for them.
bool ObstacleExam(int mode) { return mode == 2 || mode == 5 || mode == 8; }

// The pointer carries no length, so the keys must be null-terminated. The stone form has no key
// and gives null, which Start() takes as nothing to add.
const char* TypeKey(int type) {
  switch (type) {
    case BagTypeCode::kRock:
      return BagMoveKey::kRock.data();
    case BagTypeCode::kRage:
      return BagMoveKey::kRage.data();
    case BagTypeCode::kDefault:
      return BagMoveKey::kDef.data();
    default:
      return nullptr;
  }
}

// Passes null through, so a failed Find() ends as a null component and the caller needs just one
// check.
template <class T>
T* ComponentOf(engine::Object* object) {
  return object != nullptr ? object->GetComponent<T>() : nullptr;
}
}  // namespace

// The text itself is the key: repeats are dropped, but two wordings for the same object are each
// logged once.
void Bag::MissingOnce(const std::string& what) {
  if (!missingLogged_.insert(what).second) return;
  engine::Log::Warn("Bag: no " + what);
}

// Gives the damage the bag must have taken before its wall may break; t is the percentage still
// left at that point. For a maximum of 100 and t = 30 the share is -0.3, taken is -30 and the
// result is 70. Fractions are cut off.
int Bag::WallBreakAmount(float maximum, int t) {
  // Kept as separate single-precision steps so no target fuses them.
  const float share = static_cast<float>(t) / -100.0f;
  const float taken = share * maximum;
  const float amount = maximum + taken;
  return static_cast<int>(amount);
}

// The order matters. The body and services come first because health, sprites and move lists write
// to them; the mode comes before health and type, which depend on it; the type comes before
// sprites, moves and overlays. FindFightServices() must precede BuildFirstStages(), which needs
// levelManager, and SetUpHealth() must precede ChooseWallShare(), which reads the maximum.
void Bag::Start() {
  examRequirements = ComponentOf<ExamRequirements>(Find(SceneName::kExamRequirements));
  if (!examRequirements) MissingOnce("\"ExamRequirements\"");
  bagSpawnerObjectParent = Find(BagSceneName::kEmptyForPos);
  if (!bagSpawnerObjectParent) MissingOnce("\"emptyForPos\"");
  MakeBody();
  FindServices();
  ReadMode();
  respawns = ExamRequirements::Respawns(examOrEndless);
  SetUpHealth();
  ChooseType();
  previousEnemyType = bagType;
  if (bagSprites) bagSprites->ChangeSprites(bagType);
  // Endless and the tutorial pick moves by bag type, the exams by their number.
  if (examOrEndless == CurrentExam::kEndless || examOrEndless == CurrentExam::kTutorial) {
    SetBagMoves(bagType);
  } else {
    SetExamMoves(examOrEndless);
  }
  if (bagSprites) bagSprites->bagType = bagType;
  FindFightServices();
  gameOverBool = false;
  BuildFirstStages();
  currentStagePos = 2;
  currentStageX = 0;
  // Copies the value BuildFirstStages() has just set, so it cannot move above that call.
  currentStageN = currentStage;
  ReadSettings();
  ChooseIntro();
  // SetExamMoves() adds exam keys only, so in an exam the type's own key comes from here. It is
  // appended after spEnemy was handed the list.
  if (const char* key = TypeKey(bagType)) moveList.emplace_back(key);
  ChooseWallShare();
  currentPosition = transform().position();
  startMarker = Find(BagSceneName::kPos1);
  endMarker = Find(BagSceneName::kPos2);
  if (!startMarker) MissingOnce("\"pos1\"");
  if (!endMarker) MissingOnce("\"pos2\"");
  if (shadowManagement) shadowManagement->bagGO = bagBodyGO;
  spriteOverlaysDefault = Find(BagSceneName::kDefaultOverlays);
  spriteOverlaysRage = Find(BagSceneName::kRageOverlays);
  spriteOverlaysRock = Find(BagSceneName::kRockOverlays);
  spriteOverlaysStone = Find(BagSceneName::kStoneOverlays);
  SetOverlapGraphics(bagType);
  IncreaseSpeed(0);
  if (uiManager) uiManager->SetExamOrEndlessForRestart(examOrEndless);
  PinkGlovesByPowerUp();
}

// Without a body it leaves bodyAnimator null; BodyIdle() then reports idle and the trigger helpers
// do nothing, so the fight's sequences still finish.
void Bag::MakeBody() {
  engine::Object* body = PlaceBodyCopy();
  if (body == nullptr) return;
  bodyAnimator = body->GetComponent<engine::Animator>();
  if (!bodyAnimator) MissingOnce("animator on the body");
  // The boxes live on the copy so its clips can key them; the scene cannot point there in advance.
  if (!touchColliders) {
    if (engine::Transform* boxes = body->transform().Find(BagSceneName::kBagColliders)) {
      touchColliders = &boxes->gameObject();
    } else {
      MissingOnce("\"BagColliders\" on the body");
    }
  }
}

void Bag::FindServices() {
  engine::Object* fighter = Find(SceneName::kPlayerPrime);
  playerInstance = ComponentOf<Player>(fighter);
  playerSkills = ComponentOf<PlayerSkills>(fighter);
  if (!playerInstance) MissingOnce("Player on \"Player_prime\"");
  if (!playerSkills) MissingOnce("PlayerSkills on \"Player_prime\"");
  touchExamples = ComponentOf<::touchExamples>(Find(SceneName::kTouchExamples));
  if (!touchExamples) MissingOnce("\"touchExamples\"");
  thinkBoxAnimator = ComponentOf<engine::Animator>(Find(BagSceneName::kThinkBox));
  if (!thinkBoxAnimator) MissingOnce("animator on \"thinkBox\"");
  spEnemy = GetComponent<StatePatternEnemy>();
  if (!spEnemy) MissingOnce("StatePatternEnemy on the bag");
  flashWhite = GetComponentInChildren<FlashWhite>();
  if (!flashWhite) MissingOnce("FlashWhite on the bag");
  // One more than the starting value, because StageAdvance() refills WallHP from this and then
  // takes one off.
  defaultWallHP = WallHP + 1;
  healthBarObj = ComponentOf<BarScript>(Find(BagSceneName::kBagHealth));
  if (!healthBarObj) MissingOnce("BarScript on \"BagHealth\"");

  engine::Object* overlays = Find(BagSceneName::kOverlapGraphics);
  // Both slots are written even when a child or its renderer is absent; the slot is then null and
  // SetGloveAlpha() skips it.
  for (int k = 0; k < 2; ++k) {
    const int index = k == 0 ? kGloveChildA : kGloveChildB;
    engine::Transform* child = overlays != nullptr ? overlays->transform().GetChild(index) : nullptr;
    parryGloves[static_cast<std::size_t>(k)] =
        child != nullptr ? child->gameObject().GetComponent<engine::SpriteRenderer>() : nullptr;
    if (!parryGloves[static_cast<std::size_t>(k)]) {
      MissingOnce("glove renderer at child " + std::to_string(index) + " of \"OverlapGraphics\"");
    }
  }
}

// Each lookup may fail: the pointer stays null, one warning is logged, and the users of these
// services test before calling.
void Bag::FindFightServices() {
  fxManager = ComponentOf<FXManager>(Find(SceneName::kFXManager));
  audioManager = ComponentOf<AudioManager>(Find(SceneName::kAudioManager));
  dropManager = ComponentOf<DropManager>(Find(SceneName::kDropManager));
  shadowManagement = ComponentOf<ShadowManager>(Find(SceneName::kShadowManager));
  score = ComponentOf<Score>(Find(SceneName::kScore));
  levelManager = ComponentOf<LevelManager>(Find(SceneName::kStages));
  cameraToMove = ComponentOf<MoveCam>(FindWithTag(ObjectTag::kCameraDolly));
  glow2 = ComponentOf<engine::SpriteRenderer>(Find(BagSceneName::kGlow2));
  uiManager = FindObjectOfType<UIManager>();
  rhythmBarScr = ComponentOf<RhythmBar>(Find(SceneName::kRhythmBarPrime));
  if (!fxManager) MissingOnce("FXManager on \"FXManager\"");
  if (!audioManager) MissingOnce("AudioManager on \"AudioManager\"");
  if (!dropManager) MissingOnce("DropManager on \"DropManager\"");
  if (!shadowManagement) MissingOnce("ShadowManager on \"ShadowManager\"");
  if (!score) MissingOnce("Score on \"Score\"");
  if (!levelManager) MissingOnce("LevelManager on \"Stages\"");
  if (!cameraToMove) MissingOnce("MoveCam tagged \"cameraDolly\"");
  if (!glow2) MissingOnce("renderer on \"glow2\"");
  if (!uiManager) MissingOnce("UIManager");
  if (!rhythmBarScr) MissingOnce("RhythmBar on \"RhythmBarPrime\"");
  if (rhythmBarScr) rhythmBarScr->MaxRhythmMeter(maxRhythmMeter);
}

// A first run stores endless as the mode. An unknown stored number is replaced for this fight
// only; the saved value is not rewritten.
void Bag::ReadMode() {
  engine::Prefs& store = prefs();
  if (!store.HasKey(SaveKeys::kCurrentExam)) store.SetInt(SaveKeys::kCurrentExam, CurrentExam::kEndless);
  examOrEndless = store.GetInt(SaveKeys::kCurrentExam, CurrentExam::kEndless);
  if (!KnownMode(examOrEndless)) {
    engine::Log::Warn("Bag: unknown mode " + std::to_string(examOrEndless) +
                      " in \"CurrentExam\"; fighting endless");
    examOrEndless = CurrentExam::kEndless;
  }
}

// Takes the maximum from the mode and starts the bag at full health. It also looks up bagSprites
// on the body, which Start() uses right after the type is chosen.
void Bag::SetUpHealth() {
  const float maximum = static_cast<float>(ExamRequirements::BagHealth(examOrEndless));
  health.MaxVal(maximum);
  health.CurrentVal(maximum);
  health.Initialize();
  if (healthBarObj) healthBarObj->MaxValue(maximum);
  bagSprites = bagBodyGO ? bagBodyGO->GetComponent<BagSpriteChange>() : nullptr;
  if (bagBodyGO && !bagSprites) MissingOnce("BagSpriteChange on the body");
  rockHealth.Initialize();
  rockHealth.MaxVal(kRockHealthMax);
  rockHealth.CurrentVal(kRockHealthMax);
  if (healthBarObj) healthBarObj->MaxRockHealthValue(kRockHealthMax);
}

void Bag::ChooseType() {
  if (examOrEndless == CurrentExam::kEndless) {
    // The upper end is exclusive, so 3 yields 0, 1 or 2.
    bagType = random().Range(0, kTypeDrawEnd);
  } else if (ObstacleExam(examOrEndless)) {
    TransitionExamObstacleMode(examOrEndless);
    bagType = BagTypeCode::kDefault;
  } else if (examOrEndless == CurrentExam::kTutorial) {
    bagType = BagTypeCode::kDefault;
    // From here on the reactions skip score, rhythm and the wall tally.
    tutorialON = true;
  } else {
    bagType = ExamRequirements::BagType(examOrEndless, 0);
  }
}

// Builds two neighbouring backgrounds, so there is already one to break through to: exam 3 gets
// kinds 2 and 3 at positions 0 and 1, and currentStage becomes 2. Without a level manager nothing
// here happens, including the player's tutorial switch.
void Bag::BuildFirstStages() {
  if (!levelManager) return;
  if (examOrEndless == CurrentExam::kTutorial) {
    if (playerInstance) playerInstance->SetTutorial(true);
  }
  const int first = FirstBackground(examOrEndless);
  const std::string parent(SceneName::kStages);
  const std::string title(BagSceneName::kStageTitle);
  levelManager->CreateLevel(parent, title, first, 0);
  levelManager->CreateLevel(parent, title, first + 1, 1);
  currentStage = examOrEndless == CurrentExam::kTutorial ? kTutorialStageCount : first;
}

// Writes the defaults for absent keys, so that later readers find a value. Only the demon count is
// read back here.
void Bag::ReadSettings() {
  engine::Prefs& store = prefs();
  if (!store.HasKey(SaveKeys::kCurrentDamage)) store.SetInt(SaveKeys::kCurrentDamage, 1);
  if (!store.HasKey(SaveKeys::kCurrentLuck)) store.SetInt(SaveKeys::kCurrentLuck, 1);
  if (!store.HasKey(SaveKeys::kDemonLanded)) store.SetInt(SaveKeys::kDemonLanded, 0);
  demonLandedForChallenge = store.GetInt(SaveKeys::kDemonLanded, 0);
}

void Bag::ChooseIntro() {
  // Drawn before the animator check, so the random sequence advances equally with or without a
  // body. 1 selects the first intro and 0 the second.
  const int intro = random().Range(0, kIntroDrawEnd);
  if (!bodyAnimator) return;
  bodyAnimator->SetBool(intro == 1 ? BagBodyParam::kIntro1 : BagBodyParam::kIntro2, true);
}

void Bag::ChooseWallShare() {
  // The end is exclusive, so the share runs from 30 to 65 percent.
  const int t = random().Range(kWallShareMin, kWallShareEnd);
  wallBreakHealthPercent = t;
  wallBreakHealthAmnt = WallBreakAmount(health.MaxVal(), t);
}

// Appends to the list and keeps what is there. The default type adds its second set if the first
// is already listed; the stone form adds nothing. spEnemy then gets the whole list with the
// current bagType, not with the argument.
void Bag::SetBagMoves(int type) {
  if (type == BagTypeCode::kDefault) {
    const bool hasDef = std::find(moveList.begin(), moveList.end(), BagMoveKey::kDef) != moveList.end();
    moveList.emplace_back(hasDef ? BagMoveKey::kDef2 : BagMoveKey::kDef);
  } else if (type == BagTypeCode::kRage) {
    moveList.emplace_back(BagMoveKey::kRage);
  } else if (type == BagTypeCode::kRock) {
    moveList.emplace_back(BagMoveKey::kRock);
  }
  if (spEnemy) spEnemy->SetBagMoves(moveList, bagType);
}

void Bag::SetExamMoves(int examNr) {
  engine::Log::Info("exam nr " + std::to_string(examNr));
  switch (examNr) {
    case 1:
      moveList.emplace_back(BagMoveKey::kExam1);
      break;
    case 3:
      moveList.emplace_back(BagMoveKey::kExam3);
      break;
    case 4:
      moveList.emplace_back(BagMoveKey::kExam4);
      break;
    case 6:
      moveList.emplace_back(BagMoveKey::kExam6);
      break;
    case 7:
      moveList.emplace_back(BagMoveKey::kExam7);
      break;
    case 9:
      moveList.emplace_back(BagMoveKey::kExam9);
      break;
    case 10:
      moveList.emplace_back(BagMoveKey::kExam10);
      break;
    // Numbers without a key of their own still reach the call below, so spEnemy gets the list
    // unchanged.
    default:
      break;
  }
  if (spEnemy) spEnemy->SetBagMoves(moveList, bagType);
}

// Adds a phase's moves on top of the earlier ones, whereas SetPhase2Exam() empties the list first.
// An unknown name adds nothing, but the list is still passed on.
void Bag::SetExamMoves(const std::string& toSet) {
  engine::Log::Info("set exam moves " + toSet);
  if (toSet == "secondPhaseExam6") moveList.emplace_back(BagMoveKey::kExam6Phase2);
  if (toSet == "secondPhaseExam7") moveList.emplace_back(BagMoveKey::kExam7Phase2);
  if (toSet == "secondPhaseExam9") moveList.emplace_back(BagMoveKey::kExam9Phase2);
  if (toSet == "secondPhaseExam10") moveList.emplace_back(BagMoveKey::kExam10Phase2);
  if (toSet == "thirdPhaseExam10") moveList.emplace_back(BagMoveKey::kExam10Phase3);
  if (spEnemy) spEnemy->SetBagMoves(moveList, bagType);
}

void Bag::SetPhase2Exam() {
  engine::Log::Info("phase 2");
  moveList.clear();
  moveList.emplace_back(BagMoveKey::kExam6Phase2);
  if (spEnemy) spEnemy->SetBagMoves(moveList, bagType);
}

// Empties the bag's own list without notifying spEnemy.
void Bag::SetFinalPhase() { moveList.clear(); }

// Codes outside the range from default to stone are ignored and the current type stays. Sprites
// and overlays are not touched; they have their own calls.
void Bag::SetBagType(int i) {
  if (i < BagTypeCode::kDefault || i > BagTypeCode::kStone) return;
  bagType = i;
  if (spEnemy) spEnemy->ChangeBagTypeAndState(i);
}

void Bag::SetOverlapGraphics(int i) {
  if (i < BagTypeCode::kDefault || i > BagTypeCode::kStone) return;
  // The order must match the type codes, since the position is compared with the requested type:
  // that group is switched on and the other three off.
  const std::array<engine::Ref<engine::Object>*, 4> groups = {&spriteOverlaysDefault, &spriteOverlaysRage,
                                                              &spriteOverlaysRock, &spriteOverlaysStone};
  for (std::size_t k = 0; k < groups.size(); ++k) {
    if (*groups[k]) {
      (*groups[k])->SetActive(static_cast<int>(k) == i);
    } else {
      MissingOnce("overlay group " + std::to_string(k));
    }
  }
}

void Bag::ChangeSpritesAgn(int i) {
  if (bagSprites) bagSprites->ChangeSprites(i);
}

// Sets an absolute tier rather than adding to the speed, so a lower number slows the bag down.
// Tier 3 gives speed 1.1 and a wait of 0.2. Going from tier 6 back to 0 restores speed 0.9 but
// leaves waitTillCounter at 0. Numbers outside 0 to 6 do nothing.
void Bag::IncreaseSpeed(int i) {
  if (i < 0 || i >= static_cast<int>(kSpeedTiers.size())) return;
  const SpeedTier& tier = kSpeedTiers[static_cast<std::size_t>(i)];
  if (bodyAnimator) {
    bodyAnimator->SetFloat(BagBodyParam::kBagStartupSpeed, tier.speed);
    bodyAnimator->SetFloat(BagBodyParam::kTransitionSpeed, tier.speed);
  }
  if (tier.waitTillCounter >= 0) waitTillCounter = tier.waitTillCounter;
}

void Bag::SetGloveAlpha(float alpha) {
  for (auto& glove : parryGloves) {
    // Replaces the whole colour with white at the given alpha, so any other tint on the renderer
    // is lost.
    if (glove) glove->color = engine::Color{1, 1, 1, alpha};
  }
}

// Fully visible with the skill and invisible without it, or when no PlayerSkills was found.
void Bag::PinkGlovesByPowerUp() { SetGloveAlpha(playerSkills && playerSkills->pinkParry ? 1.0f : 0.0f); }

// Difficulties count from 1 and the table from 0, so difficulty 3 reads entry 2, which is 0.7.
// Outside 1 to 6 the gloves keep their last alpha.
void Bag::UpdatePinkGlovesByDiff(int diff) {
  if (diff < 1 || diff > static_cast<int>(kGloveAlphaByDiff.size())) return;
  SetGloveAlpha(kGloveAlphaByDiff[static_cast<std::size_t>(diff - 1)]);
}

// Same lookup in the fainter table: difficulty 3 gives 0.2 here, and from 5 on the gloves are
// invisible.
void Bag::UpdatePinkGlovesByDiffInRage(int diff) {
  if (diff < 1 || diff > static_cast<int>(kGloveAlphaByDiffInRage.size())) return;
  SetGloveAlpha(kGloveAlphaByDiffInRage[static_cast<std::size_t>(diff - 1)]);
}

void Bag::TurnPinkGlovesColor(float value) { SetGloveAlpha(value); }

