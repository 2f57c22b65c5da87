/*
 * Finds the scene's parts, slides the flap out and signals the bag twice, with a wait before each
 * signal. From then on a step stores its code in actionToDo, a matching report raises
 * rightCommandDone, and the step's waiter, which polls that flag, completes the step. The ending
 * shows its title for a while, slides the flap in and switches the bag and then the fighter to
 * endless mode. Parts that were not found are skipped at each use.
 */
#include "fight/tutorial_manager.h"

#include <array>

#include "common/hud_names.h"
#include "common/scene_names.h"
#include "common/tags.h"
#include "engine/anim/animator.h"
#include "engine/core/log.h"
#include "engine/input/input.h"
#include "engine/ui/image.h"
#include "fight/ui_manager.h"
#include "fighter/player.h"
#include "opponent/bag.h"
#include "presentation/audio_manager.h"

namespace {
constexpr float kReadyWait = 2;           // s from the flap sliding out to the bag's readiness
constexpr float kStartWait = 2;           // s from the bag's readiness to step 1
constexpr float kWaterCooldown = 8;       // s the be-water stance counts as recent
constexpr float kCompleteSettle = 0.4f;   // s, then kCompleteShown: the "COMPLETE" flap's time
constexpr float kCompleteShown = 2;
constexpr int kCompleteCode = 33;

struct FlapColour {
  const char* title;
  engine::Color colour;
};
// "NUNCHUCKS" is missing on purpose: that step keeps the bag-of-tricks colour.
constexpr std::array<FlapColour, 9> kFlapColours = {{
    {"MOVEMENT", {0.5f, 0.3f, 0.2f, 1}},
    {"ATTACKS", {0.82f, 0.05f, 0.15f, 1}},
    {"SPECIALS", {0.56f, 0.18f, 0.54f, 1}},
    {"DEFENDING", {1, 0.48f, 0.95f, 1}},
    {"SHUI", {0.36f, 0.77f, 1, 1}},
    {"BAG OF TRICKS", {0.93f, 0.7f, 0.1f, 1}},
    {"RHYTHM", {0.46f, 0.56f, 0.18f, 1}},
    {"SUPER", {0.32f, 0.32f, 0.32f, 1}},
    {"COMPLETE", {0.35f, 0.85f, 0, 1}},
}};

// Accepts null, so a lookup can be nested straight into it and one null test covers both a missing
// object and a missing component.
template <class T>
T* ComponentOf(engine::Object* object) {
  return object ? object->GetComponent<T>() : nullptr;
}
void Missing(std::string_view what) { engine::Log::Warn("TutorialManager: no " + std::string(what)); }
}  // namespace

void TutorialManager::Start() {
  FindSceneParts();
  StartRoutine(SendReadyTutSignal());
}

void TutorialManager::FindSceneParts() {
  uiManager = ComponentOf<UIManager>(FindWithTag(ObjectTag::kUIManager));
  audioManager = ComponentOf<AudioManager>(Find(SceneName::kAudioManager));
  bag = ComponentOf<Bag>(FindWithTag(ObjectTag::kBag));
  player = ComponentOf<Player>(FindWithTag(ObjectTag::kPlayer));
  if (!uiManager) Missing("HUD hub tagged \"UIManager\"");
  if (!audioManager) Missing("\"AudioManager\"");
  if (!bag) Missing("bag tagged \"Bag\"");
  if (!player) Missing("fighter tagged \"Player\"");
  engine::Object* prime = Find(TutorialName::kPrime);
  // The animator and the flap image both hang on this object, so without it neither can be looked
  // up.
  if (prime == nullptr) return Missing("\"TutorialPrime\"");
  tutorialAnim = prime->GetComponent<engine::Animator>();
  if (!tutorialAnim) Missing("animator on \"TutorialPrime\"");
  engine::Transform* flap = prime->transform().childCount() > 0 ? prime->transform().GetChild(0) : nullptr;
  tutorialFlap = flap ? flap->gameObject().GetComponent<engine::Image>() : nullptr;
  if (!tutorialFlap) Missing("flap image under \"TutorialPrime\"");
}

void TutorialManager::Update() {
  // The keys below jump straight to the ending (8), step 14 (7), step 15 (9) or step 13 (0), and
  // work only in a developer build.
  if (!world().developerBuild()) return;
  if (input().GetKeyUp(engine::Key::Alpha8)) StartRoutine(TransitionToEndlessMode());
  if (input().GetKeyUp(engine::Key::Alpha7)) IndicateRhythm();
  if (input().GetKeyUp(engine::Key::Alpha9)) IndicateSuper();
  if (input().GetKeyUp(engine::Key::Alpha0)) IndicateNunchaku();
}

void TutorialManager::PlayerActionDone(int i) {
  // While step 4 is awaited, a report of 5 changes nothing. A match stays raised until
  // CompleteStep lowers it, so a report that lands between two polls is not lost.
  if (i == actionToDo) rightCommandDone = true;
}

void TutorialManager::ActivatedWater() {
  activatedWater = true;
  StartRoutine(CoolDownWater());
}

engine::Routine TutorialManager::CoolDownWater() {
  co_await engine::Wait(kWaterCooldown);
  // The shui steps refill the meter only while this flag is down, so a player who let the stance
  // lapse without finishing the step gets a full meter to try again.
  activatedWater = false;
}

void TutorialManager::SetStats(int shui, int special, int controls, bool speechBoxes) {
  if (player) player->SetStats(shui, special, controls, speechBoxes);
}

// The counterpart of TutorialFlapIn: this one passes controls as 1 and blanks the flap's text,
// that one passes 0.
void TutorialManager::TutorialFlagOut() {
  if (tutorialAnim) tutorialAnim->SetTrigger(TutorialName::kSlideOut);
  if (player) player->TurnOn(1);
  SetStats(0, 0, 1, false);
  if (uiManager) uiManager->SetTutorialText(" ");
}

void TutorialManager::TutorialFlapIn() {
  if (tutorialAnim) tutorialAnim->SetTrigger(TutorialName::kSlideIn);
  if (player) player->TurnOn(0);
  SetStats(0, 0, 0, false);
}

void TutorialManager::SetSideFlap(std::string toSetTo) {
  if (tutorialAnim) tutorialAnim->SetTrigger(TutorialName::kFlipOpen);
  if (uiManager) uiManager->SetTutorialText(toSetTo);
  if (!tutorialFlap) return;
  for (const FlapColour& entry : kFlapColours) {
    // Compares the text, not the pointers. A title without an entry leaves the colour as the last
    // match set it.
    if (toSetTo == entry.title) tutorialFlap->color = entry.colour;
  }
}

// The bag hears of readiness 2 s after the start and of the tutorial's beginning at 4 s. Step 1 is
// not opened here; TutorialState::GoToAction does that through IndicateSwipeUp.
engine::Routine TutorialManager::SendReadyTutSignal() {
  TutorialFlagOut();
  SetStats(0, 0, 1, false);
  co_await engine::Wait(kReadyWait);
  if (bag) bag->TellSpeReadyTutorial();
  co_await engine::Wait(kStartWait);
  if (bag) bag->TellSpeTutorialStart();
}

engine::Routine TutorialManager::TransitionToEndlessMode() {
  // Set before the waits: 33 matches no step's code, so a report of 1 to 15 during the closing 2.4
  // s no longer raises rightCommandDone.
  actionToDo = kCompleteCode;
  SetSideFlap("COMPLETE");
  co_await engine::Wait(kCompleteSettle);
  co_await engine::Wait(kCompleteShown);
  // This also sets the controls to 0, ahead of both switches to endless mode.
  TutorialFlapIn();
  engine::Log::Info("ENDLESS NOW");
  if (bag) bag->TutorialToEndless();
  if (player) player->TutorialToEndless();
}
