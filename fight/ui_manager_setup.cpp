// Scene start of the HUD hub: it finds the HUD's pieces by name, tag and child index and shows
// the stored progress. A piece the scene lacks is named in the log once and the operations that
// need it do nothing, so a trimmed scene still fights. Those notes are plain information: test
// scenes of other subsystems hold a bare hub on purpose.
#include <algorithm>
#include <array>
#include <string>

#include "common/codes.h"
#include "common/current_exam.h"
#include "common/experience_table.h"
#include "common/hud_names.h"
#include "common/save_keys.h"
#include "common/scene_index.h"
#include "common/scene_names.h"
#include "common/tags.h"
#include "engine/core/log.h"
#include "engine/platform/scene_manager.h"
#include "engine/store/prefs.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "fight/belt_colors.h"
#include "fight/player_name.h"
#include "fight/score.h"
#include "fight/tutorial_manager.h"
#include "fight/ui_manager.h"
#include "fighter/player.h"
#include "fighter/player_skills.h"
#include "fighter/touch_examples.h"
#include "opponent/bag.h"
#include "presentation/audio_manager.h"
#include "presentation/move_cam.h"
#include "progression/player_stats.h"

namespace {
// Black experience texts read on the white bar only.
constexpr engine::Color kTextOnWhiteBelt = engine::Color::black();
// Used for any belt other than white, where SetExperienceBar paints both experience texts.
constexpr engine::Color kTextOnColouredBelt = engine::Color::white();

// The warning images are the hub's own children from this index on, first images then seconds.
constexpr int kFirstWarningChild = 2;
constexpr int kPowerupIconChild = 0;
// Highest id that UsablePowerup lets through; raising it also needs a matching entry in
// powerupImages, or SpriteAt returns null for the new id.
constexpr int kLastPowerupId = PowerupId::kFastLearner;
constexpr int kSecretStuffInactiveSprite = 1;
// Stars pop in this child order of "StarsHolder".
constexpr std::array<int, 3> kStarChildren = {0, 2, 1};
// Put before the experience cap, so a cap of 500 reads "/ 500" beside the current amount.
constexpr std::string_view kMaxExpPrefix = "/ ";

// Writes the default into the store when the key is missing, so the key exists after the call; a
// value already stored is never changed.
int ReadCreating(engine::Prefs& prefs, std::string_view key, int defaultValue) {
  if (!prefs.HasKey(key)) prefs.SetInt(key, defaultValue);
  return prefs.GetInt(key, defaultValue);
}

// A stored power-up outside 0..9 shows as the empty slot.
int UsablePowerup(int stored) {
  // Both ends are inclusive: 9 is kept, while -1 or 10 is logged and becomes the empty slot. The
  // store itself is not corrected, so the same warning returns at the next scene start.
  if (stored >= PowerupId::kEmpty && stored <= kLastPowerupId) return stored;
  engine::Log::Warn("UIManager: power-up " + std::to_string(stored) + " is not a power-up, shown as empty");
  return PowerupId::kEmpty;
}

// Accepts a null label, so callers can pass the result of FindLabel straight in without a check of
// their own.
void SetLabel(const engine::Ref<engine::Text>& label, const std::string& text) {
  if (label) label->text = text;
}
}  // namespace

// The order matters. FindServices comes first because later steps read playerStats, playerSkills
// and currentName. WriteTexts finds the two experience labels and ReadProgress the bar, belt and
// experience, all of which SetExperienceBar then uses; run earlier, it would find no labels to
// colour and no bar to fill.
void UIManager::Start() {
  FindServices();
  FindFightOnly();
  WriteTexts();
  ReadProgress();
  SetExperienceBar();
  WirePowerupIcons();
  // Only the fight scene saves the underlay's colour; elsewhere, or without an image on it, tmp3
  // keeps its earlier value.
  if (sceneManager().activeSceneIndex() == SceneIndex::kFight && underlay) {
    if (auto* image = underlay->GetComponent<engine::Image>()) tmp3 = image->color;
  }
  WireWarningImages();
  WireButtons();
  StartModeAndBonuses();
  FindEndScreen();
}

// Wraps Find with a log line for a miss. It still returns null then, so each caller has to test
// the result before using it.
engine::Object* UIManager::FindNamed(std::string_view name) {
  engine::Object* found = Find(name);
  if (found == nullptr) engine::Log::Info("UIManager: no scene object \"" + std::string(name) + "\"");
  return found;
}

engine::Object* UIManager::FindTagged(std::string_view tag) {
  engine::Object* found = FindWithTag(tag);
  if (found == nullptr) engine::Log::Info("UIManager: no scene object tagged \"" + std::string(tag) + "\"");
  return found;
}

// Null has two causes, each with its own log line: no object of that name, or an object without a
// text component. FindImage works the same way for images.
engine::Ref<engine::Text> UIManager::FindLabel(std::string_view name) {
  engine::Object* object = FindNamed(name);
  if (object == nullptr) return nullptr;
  auto* label = object->GetComponent<engine::Text>();
  if (label == nullptr) engine::Log::Info("UIManager: \"" + std::string(name) + "\" has no text label");
  return label;
}

engine::Ref<engine::Image> UIManager::FindImage(std::string_view name) {
  engine::Object* object = FindNamed(name);
  if (object == nullptr) return nullptr;
  auto* image = object->GetComponent<engine::Image>();
  if (image == nullptr) engine::Log::Info("UIManager: \"" + std::string(name) + "\" has no image");
  return image;
}

// The range test comes before the cast, since a negative index turned into an unsigned one would
// become huge. With ten entries, 0 to 9 are returned and -1 or 10 gives a warning and null, which
// callers assign as the image's sprite.
std::shared_ptr<const engine::Sprite> UIManager::SpriteAt(const SpriteList& list, int index,
                                                          std::string_view listName) const {
  if (index >= 0 && index < static_cast<int>(list.size())) return list[static_cast<std::size_t>(index)];
  engine::Log::Warn("UIManager: " + std::string(listName) + " has no entry " + std::to_string(index));
  return nullptr;
}

void UIManager::FindServices() {
  if (engine::Object* o = FindNamed(SceneName::kAudioManager)) audioManager = o->GetComponent<AudioManager>();
  if (engine::Object* holder = FindNamed(HudName::kStarsHolder)) {
    // The table maps pop order to child order: stars[1] is child 2 and stars[2] is child 1. A
    // missing child leaves its slot as it was, so the other stars still work.
    for (std::size_t i = 0; i < stars.size(); ++i) {
      if (engine::Transform* star = holder->transform().GetChild(kStarChildren[i]))
        stars[i] = &star->gameObject();
    }
  }
  // Read here so that WriteTexts can show it; a missing key gives an empty name, which
  // PlayerName::Shown receives as it is.
  currentName = prefs().GetString(SaveKeys::kCurrentName, "");
  if (engine::Object* o = FindNamed(SceneName::kTouchExamples)) touchZones = o->GetComponent<touchExamples>();
  watchAdPanel = FindNamed(HudName::kWatchAdPanel);
  scoreTextAnim = FindNamed(HudName::kScoreTextAnim);
  collectedScrollsAnim = FindNamed(HudName::kCollectedScrollsAnim);
  if (engine::Object* o = FindTagged(ObjectTag::kPlayer)) player = o->GetComponent<Player>();
  if (engine::Object* o = FindNamed(SceneName::kPlayerPrime)) playerSkills = o->GetComponent<PlayerSkills>();
  // Looked up by type rather than by name or tag, so the helpers' log line does not cover it and a
  // miss is reported here.
  moveCam = FindObjectOfType<MoveCam>();
  if (!moveCam) engine::Log::Info("UIManager: no camera rig (MoveCam)");
  if (engine::Object* o = FindNamed(SceneName::kScore)) score = o->GetComponent<Score>();
  if (engine::Object* o = FindNamed(SceneName::kPlayerStats)) playerStats = o->GetComponent<PlayerStats>();
}

void UIManager::FindFightOnly() {
  // In every other scene bag and scoreWindow are left untouched and no note is logged for them.
  if (sceneManager().activeSceneIndex() != SceneIndex::kFight) return;
  if (engine::Object* o = FindTagged(ObjectTag::kBag)) bag = o->GetComponent<Bag>();
  scoreWindow = FindTagged(HudTag::kScoreWindow);
  if (scoreWindow) scoreWindow->SetActive(false);
}

void UIManager::WriteTexts() {
  // The figures are copied once. Without a PlayerStats object the members keep the values they
  // had, and those are what the labels below show.
  if (playerStats) {
    money = playerStats->money;
    experienceAmnt = playerStats->experience;
    maxExpAmnt = playerStats->maxExp;
  }
  if (auto name = FindLabel(HudName::kCurName)) {
    // The name is the player's own text: it must not restyle the HUD.
    name->richText = false;
    // Shown runs first and its result is upper-cased, so whatever text it supplies is put in
    // capitals as well.
    name->text = PlayerName::UpperAscii(PlayerName::Shown(currentName));
  }
  SetLabel(FindLabel(HudName::kMoneyAmount), std::to_string(money));
  SetLabel(FindLabel(HudName::kMoneyAmount2), std::to_string(money));
  // These two labels are kept in members, unlike the money labels, because SetExperienceBar
  // recolours them later in Start.
  expAmntText = FindLabel(HudName::kExpAmount);
  maxExpAmntText = FindLabel(HudName::kMaxExpAmount);
  SetLabel(expAmntText, std::to_string(experienceAmnt));
  SetLabel(maxExpAmntText, std::string(kMaxExpPrefix) + std::to_string(maxExpAmnt));
  SetLabel(FindLabel(HudName::kTutorialText), "");
  SetLabel(FindLabel(HudName::kTutorialText2), "");
  newBestText = FindNamed(HudName::kNewBestText);
  if (newBestText) newBestText->SetActive(false);
}

void UIManager::ReadProgress() {
  experienceBar = FindImage(HudName::kExperienceBar);
  beltToAchieve = FindImage(HudName::kBeltToAchieve);
  // This read also stores the default on a first run, while the experience below is read without
  // creating its key.
  currentBelt = ReadCreating(prefs(), SaveKeys::kCurrentBelt, SaveDefaults::kCurrentBelt);
  currentExp = prefs().GetInt(SaveKeys::kCurrentExperience, SaveDefaults::kCurrentExperience);
  celebrationOverlayBelts = FindNamed(HudName::kCelebrationOverlayBelts);
  if (engine::Object* o = FindTagged(HudTag::kActionImage)) yinYang = o->GetComponent<engine::Image>();
  shuiMeter = FindImage(HudName::kShuiMeterFrame);
  shuiMeter2 = FindImage(HudName::kShuiMeterFill);
}

void UIManager::SetExperienceBar() {
  // The corrected belt is used only for this display. currentBelt keeps the stored value, so code
  // reading that member still sees the uncorrected number.
  const int belt = BeltForUse(currentBelt);
  if (belt != currentBelt) {
    engine::Log::Warn("UIManager: stored belt " + std::to_string(currentBelt) + " shown as belt " +
                      std::to_string(belt));
  }
  // Chosen from the corrected belt, not the stored one, so the text colour always goes with the
  // bar colour set below.
  const engine::Color textColor = belt == Belt::kWhite ? kTextOnWhiteBelt : kTextOnColouredBelt;
  if (expAmntText) expAmntText->color = textColor;
  if (maxExpAmntText) maxExpAmntText->color = textColor;
  // The texts are coloured before this exit, so a scene with labels but no bar still gets readable
  // texts.
  if (!experienceBar) return;
  // Both sides are cast because integer division would give 0 until the bar is full: 30 of a cap
  // of 120 fills 0.25. The cap comes from the belt, not from maxExpAmnt, which only feeds the
  // label.
  experienceBar->SetFillAmount(static_cast<float>(currentExp) /
                               static_cast<float>(ExperienceCapOfBelt(belt)));
  // The colour table starts at belt 1, hence the minus one, and this relies on BeltForUse
  // returning at least 1. A belt above black skips the line and keeps the colour the scene gave
  // the bar.
  if (belt <= Belt::kBlack) experienceBar->color = BeltColors::kByBelt[static_cast<std::size_t>(belt - 1)];
}

void UIManager::WirePowerupIcons() {
  auto iconOf = [this](std::string_view holderName) -> engine::Ref<engine::Image> {
    engine::Object* holder = FindNamed(holderName);
    if (holder == nullptr) return nullptr;
    // The child count is tested before GetChild, so an empty holder simply yields no icon.
    if (holder->transform().childCount() <= kPowerupIconChild) return nullptr;
    engine::Transform* icon = holder->transform().GetChild(kPowerupIconChild);
    return icon != nullptr ? icon->gameObject().GetComponent<engine::Image>() : nullptr;
  };
  powerUp1Img = iconOf(HudName::kPowerup);
  powerUp2Img = iconOf(HudName::kPowerup2);
  // Both ids are limited before they serve as sprite indexes, so a damaged save cannot make
  // SpriteAt look outside 0 to 9.
  powerUp1 = UsablePowerup(prefs().GetInt(SaveKeys::kCurrentPU1, PowerupId::kEmpty));
  powerUp2 = UsablePowerup(prefs().GetInt(SaveKeys::kCurrentPU2, PowerupId::kEmpty));
  // Only the second icon is switched off when its slot is empty; the first stays on and shows the
  // picture stored for the empty id.
  if (powerUp2 == PowerupId::kEmpty && powerUp2Img) powerUp2Img->SetEnabled(false);
  if (powerUp1Img) powerUp1Img->sprite = SpriteAt(powerupImages, powerUp1, "powerupImages");
  if (powerUp2Img) powerUp2Img->sprite = SpriteAt(powerupImages, powerUp2, "powerupImages");
  // Comes after the two sprite assignments above, which would overwrite any icon changed here.
  SetIconOfSlotsHolding(PowerupId::kSecretStuff, powerupImagesDeactivated, kSecretStuffInactiveSprite,
                        "powerupImagesDeactivated");
}

void UIManager::WireWarningImages() {
  for (std::size_t i = 0; i < warningImages.size(); ++i) {
    // Slot i is child 2 + i, so slot 3 is child 5. FlashWarning takes a lane's first image from
    // slot `lane` and its second from `lane + kLanes`; reordering the hub's children would
    // therefore move warnings to other lanes.
    const int index = kFirstWarningChild + static_cast<int>(i);
    engine::Transform* child = index < transform().childCount() ? transform().GetChild(index) : nullptr;
    warningImages[i] = child != nullptr ? child->gameObject().GetComponent<engine::Image>() : nullptr;
    if (!warningImages[i])
      engine::Log::Info("UIManager: no warning image at child " + std::to_string(kFirstWarningChild + i));
  }
  // With all flags down, the first warning on each lane picks that lane's first image.
  warningBls.fill(false);
}

void UIManager::WireButtons() {
  auto wire = [this](std::string_view name, RhythmButton& out) {
    engine::Object* object = FindNamed(name);
    if (object == nullptr) return;
    out.button = object->GetComponent<engine::Button>();
    out.image = object->GetComponent<engine::Image>();
    // The search includes inactive children, so a glow that starts hidden is found. The button's
    // own image can be in the result too and is skipped; the first image on another object becomes
    // the glow.
    for (engine::Image* image : object->GetComponentsInChildren<engine::Image>(true)) {
      if (&image->gameObject() != object) {
        out.glow = image;
        break;
      }
    }
    // Called last, when the button, image and glow references are already filled in. A button
    // missing from the scene returned earlier and keeps its fields as they were.
    ShowButton(out, false);
  };
  wire(HudName::kGuardBreakButton, guardBreakButton);
  wire(HudName::kDemonButton, demonButton);
}

void UIManager::StartModeAndBonuses() {
  // A missing key means endless mode, and the default is not written back.
  currentExam = prefs().GetInt(SaveKeys::kCurrentExam, CurrentExam::kEndless);
  if (currentExam == CurrentExam::kTutorial) {
    tutorialOn = true;
    // tutorialOn is already true at this point, so the mode counts as a tutorial even when the
    // template is missing and no director is made.
    if (tutorialManagerGO.valid()) {
      if (engine::Object* made = Instantiate(tutorialManagerGO))
        tutorialManager = made->GetComponent<TutorialManager>();
    } else {
      engine::Log::Warn("UIManager: no tutorial director template");
    }
  }
  // The bonuses are read once at scene start; a later change in playerSkills does not reach these
  // copies.
  if (playerSkills) {
    doubleMoney = playerSkills->bonusGoldActive;
    doubleExperience = playerSkills->bonusExpActive;
  }
}
