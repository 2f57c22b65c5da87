#include "fight/exp_bar.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <string>

#include "common/call_record.h"
#include "common/hud_names.h"
#include "common/save_keys.h"
#include "common/scene_index.h"
#include "common/scene_names.h"
#include "common/tags.h"
#include "engine/core/log.h"
#include "engine/platform/scene_manager.h"
#include "engine/store/prefs.h"
#include "engine/time/time.h"
#include "engine/ui/image.h"
#include "fight/ui_manager.h"
#include "progression/player_stats.h"

namespace {
constexpr const char* kOwner = "ExpBar";
constexpr int kLogoChild = 0;
constexpr int kPreviewChild = 1;
constexpr int kFillChild = 2;
// The fill's score fly-in gets this long before the bar moves.
constexpr float kPreviewSeconds = 1;
// Clicks: seven for any gain, two more for each step of ten above ten, at most thirteen.
constexpr int kBaseClicks = 7;
constexpr int kExtraClicks = 2;
constexpr std::array<int, 3> kClickSteps = {10, 20, 30};
constexpr float kClickSpacing = 0.1f;
constexpr const char* kClickName = "PlayFillExpSound";
// The fill approaches its target by this share per second and lands once this close.
constexpr float kApproachRate = 4;
constexpr float kApproachDone = 0.001f;

float Fraction(std::int64_t value, int cap) { return static_cast<float>(value) / static_cast<float>(cap); }
}  // namespace

void ExpBar::Start() { SetUp(); }

// The hub hides the end-screen window at scene start, before this bar's Start could run, yet
// `AddExp` arrives later: the set-up runs on first use as well, once.
void ExpBar::SetUp() {
  if (setUp_) return;
  setUp_ = true;
  const int scene = sceneManager().activeSceneIndex();
  if (scene == SceneIndex::kFight) {
    soundService = Find(SceneName::kAudioManager);
    if (engine::Object* hub = FindWithTag(ObjectTag::kUIManager)) uiManager = hub->GetComponent<UIManager>();
    if (!uiManager)
      engine::Log::Warn("ExpBar: no HUD hub tagged \"" + std::string(ObjectTag::kUIManager) + "\"");
    currentSceneInt = SceneIndex::kFight;
  } else if (scene == SceneIndex::kMenu) {
    soundService = Find(HudName::kSoundManager);
    currentSceneInt = SceneIndex::kMenu;
  }
  allColors = {whiteColor, greyColor,   yellowColor, orangeColor, greenColor,
               blueColor,  purpleColor, brownColor,  redColor,    blackColor};
  if (!prefs().HasKey(SaveKeys::kCurrentBelt))
    prefs().SetInt(SaveKeys::kCurrentBelt, SaveDefaults::kCurrentBelt);
  currentBelt = prefs().GetInt(SaveKeys::kCurrentBelt, SaveDefaults::kCurrentBelt);
  currentExp = prefs().GetInt(SaveKeys::kCurrentExperience, SaveDefaults::kCurrentExperience);
  if (engine::Object* o = Find(SceneName::kPlayerStats)) playerStats = o->GetComponent<PlayerStats>();
  auto child = [this](int index) -> engine::Ref<engine::Image> {
    if (index >= transform().childCount()) return nullptr;
    engine::Transform* t = transform().GetChild(index);
    return t->gameObject().GetComponent<engine::Image>();
  };
  beltLogo = child(kLogoChild);
  content2 = child(kPreviewChild);
  content = child(kFillChild);
  if (!beltLogo || !content || !content2) {
    engine::Log::Warn("ExpBar: \"" + gameObject().name + "\" lacks its logo, preview or fill image");
  }
  if (content) content->SetFillAmount(Fraction(currentExp, Cap()));
  if (content2) content2->SetFillAmount(1);
  ApplyBeltColors();
}

int ExpBar::Cap() const {
  const int belt = BeltForUse(currentBelt);
  if (belt != currentBelt && !beltClampLogged_) {
    engine::Log::Warn("ExpBar: stored belt " + std::to_string(currentBelt) + " used as belt " +
                      std::to_string(belt));
    beltClampLogged_ = true;
  }
  return ExperienceCapOfBelt(belt);
}

// From belt 10 on the bar is black and its preview the colour beyond black.
void ExpBar::ApplyBeltColors() {
  const int belt = std::min(BeltForUse(currentBelt), Belt::kBlack);
  const engine::Color own = allColors[static_cast<std::size_t>(belt - 1)];
  const engine::Color next =
      belt < Belt::kBlack ? allColors[static_cast<std::size_t>(belt)] : nextColorBlackBelt;
  if (beltLogo) beltLogo->color = own;
  if (content) content->color = own;
  if (content2) content2->color = next;
}

// A hidden window stops the approach, and with it the flag that would refuse every later fill.
void ExpBar::OnDisable() { busyFillingBar = false; }

void ExpBar::AddExp(int _currentExp, int _expToAdd) {
  RecordCall(calls, kOwner, "AddExp", _currentExp, _expToAdd);
  SetUp();
  if (!gameObject().activeInHierarchy() || busyFillingBar || !content || !content2) return;
  StartRoutine(FillBarCor(_currentExp, _expToAdd));
}

void ExpBar::AddExpInMenu() {
  RecordCall(calls, kOwner, "AddExpInMenu");
  SetUp();
  const int total = prefs().GetInt(SaveKeys::kCurrentExperience, 0);
  const int toFill = prefs().GetInt(SaveKeys::kExperienceToFill, 0);
  prefs().DeleteKey(SaveKeys::kExperienceToFill);
  if (toFill <= 0 || busyFillingBar || !gameObject().activeInHierarchy() || !content) return;
  const auto start = std::max<std::int64_t>(std::int64_t{total} - toFill, 0);
  StartRoutine(FillMenuBarCor(static_cast<int>(start), total));
}

void ExpBar::PlayFillExpSound() {
  // The sound services' fill sound joins with them; until then the click is noted here.
  RecordCall(calls, kOwner, "PlayFillExpSound");
}

void ExpBar::ScheduleClicks(int amount) {
  int clicks = kBaseClicks;
  for (int step : kClickSteps) {
    if (amount > step) clicks += kExtraClicks;
  }
  for (int k = 1; k <= clicks; ++k) {
    Invoke(
        kClickName, [this] { PlayFillExpSound(); }, kClickSpacing * static_cast<float>(k));
  }
}

// Where the gain began plus the gain, as the bar has always worked it out; in single precision
// it may differ from total / cap in the last bit.
engine::Routine ExpBar::FillBarCor(int total, int gain) {
  const int cap = Cap();
  const float target = engine::Clamp01(Fraction(total, cap) - Fraction(gain, cap) + Fraction(gain, cap));
  content2->SetFillAmount(target);
  co_await engine::Wait(kPreviewSeconds);
  if (currentSceneInt == SceneIndex::kFight && uiManager) uiManager->ScoreAnimation();
  ScheduleClicks(gain);
  co_await Approach(target);
}

engine::Routine ExpBar::FillMenuBarCor(int start, int total) {
  const int cap = Cap();
  content->SetFillAmount(content->fillAmount() - Fraction(std::int64_t{total} - start, cap));
  const float target = engine::Clamp01(Fraction(total, cap));
  co_await engine::Wait(kPreviewSeconds);
  // The menu's clicks follow the stored total, not the amount shown.
  ScheduleClicks(total);
  co_await Approach(target);
}

engine::Routine ExpBar::Approach(float target) {
  while (content && content->fillAmount() < target) {
    if (target - content->fillAmount() < kApproachDone) {
      content->SetFillAmount(target);
      break;
    }
    busyFillingBar = true;
    const float fill = content->fillAmount();
    content->SetFillAmount(fill + (target - fill) * engine::Clamp01(kApproachRate * time().deltaTime));
    co_await engine::NextFrame();
  }
  busyFillingBar = false;
}

void ExpBar::HandleBar() {
  if (!content || fillAmount == content->fillAmount()) return;
  const float fill = content->fillAmount();
  content->SetFillAmount(fill + (fillAmount - fill) * engine::Clamp01(time().deltaTime * lerpSpeed));
}

void ExpBar::Value(float value) { fillAmount = value / static_cast<float>(Cap()); }

float ExpBar::MapBar(float value, float inMin, float inMax, float outMin, float outMax) {
  if (inMax == inMin) return outMin;
  return (value - inMin) * (outMax - outMin) / (inMax - inMin) + outMin;
}

void ExpBar::HandleBarColor() {
  if (content) content->color = currentColor;
  if (beltLogo) beltLogo->color = currentColor;
  const int belt = std::min(BeltForUse(currentBelt), Belt::kBlack);
  currentColor = allColors[static_cast<std::size_t>(belt - 1)];
}

void ExpBar::RevertColor() {
  if (content) content->color = currentColor;
}

void ExpBar::ChangeColor() {
  if (content) content->color = blueColor;
}
