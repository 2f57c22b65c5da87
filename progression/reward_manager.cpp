/*
 * Tracks nine challenges, each moving from open to reached to claimed, with the state stored at
 * every step. Start loads the states and the counters, then checks all conditions; a challenge
 * whose condition holds becomes reached and is reported to the games service. Pressing the button
 * of a reached challenge pays its skill point or gold and redraws its box. The box texts are built
 * from the state and the counters and shown through the SetRewardStatus object handed in by
 * InstantiateTheRewardStatusScript. One index links a challenge's condition, reward, texts and
 * stored key.
 */
#include "progression/reward_manager.h"

#include "common/menu_scene_names.h"
#include "common/save_keys.h"
#include "engine/core/log.h"
#include "engine/core/object.h"
#include "engine/core/world.h"
#include "engine/platform/services.h"
#include "engine/store/prefs.h"
#include "presentation/service_ids.h"
#include "presentation/services_settings.h"
#include "progression/menu_sound_manager.h"
#include "progression/menu_stats.h"
#include "progression/ownership_digits.h"
#include "progression/saturating_int.h"
#include "progression/set_reward_status.h"

namespace {
namespace Digit = OwnershipDigits;
constexpr int kWallsNeeded = 10;
constexpr int kSkillsNeeded = 3;
constexpr int kKicksNeeded = 10000;
constexpr int kScoreNeeded = 100;
constexpr int kBeltAfterBlack = 10;  // belt 11 is held after the black-belt exam
constexpr int kStarsNeeded = 30;
constexpr int kGoldReward = 100;
constexpr int kBigGoldReward = 500;
constexpr int kHeads = 3;
constexpr int kBases = 2;

enum class Reward { SkillPoint, Gold, BigGold };
// What a claim really pays. The reward words in kTexts are separate, so a changed reward has to be
// changed in both tables.
constexpr std::array<Reward, RewardManager::kChallenges> kRewards = {
    Reward::SkillPoint, Reward::SkillPoint, Reward::SkillPoint, Reward::Gold,   Reward::SkillPoint,
    Reward::Gold,       Reward::Gold,       Reward::Gold,       Reward::BigGold};

// Title line, task line, the reward words; the open text of some shows its counter.
struct Texts {
  const char* title;
  const char* open;     // task line while open, before its counter
  const char* task;     // task line once reached (and claimed, unless `claimedTask`)
  const char* claimedTask;
  bool counter;
  bool blankLine;       // a blank third line before the reward
  const char* reward;
};
constexpr std::array<Texts, RewardManager::kChallenges> kTexts = {{
    {"KNOWLEDGE IS POWER", "Complete the tutorial", "Complete the tutorial", nullptr, false, true, "1 Skill Root"},
    {"COOL AID", "Break through 10 walls", "Break through 10 walls", nullptr, true, true, "1 Skill Root"},
    {"STYLIN'", "change your gear", "change your gear", nullptr, false, true, "1 Skill Root"},
    {"SKILLS THAT KILLS", "unlock 3 skills in the skill tree", "unlock 3 skills in the skill tree", nullptr, true,
     false, "100 Gold Coins"},
    {"1 KICK, 10.000 TIMES", "perform one kick 10.000 times", "1 kick 10000 times is better than 10000 kicks once",
     "performed. surely one will fear such a man", true, false, "1 Skill Root"},
    {"THE MURDER FACE", "land the last skill in the skill tree in a match",
     "land the last skill in the skill tree in a match", nullptr, false, false, "100 Gold Coins"},
    {"THE BIG DIPPER", "get a score of 100(or more) hits", "get a score of 100(or more) hits", nullptr, false, false,
     "100 Gold Coins"},
    {"THE 10TH CHAMBER OF PELLORIN", "Complete the 10th exam", "Complete the 10th exam", nullptr, false, false,
     "100 Gold Coins"},
    {"PERFECT LEGEND", "Get all 30 stars from belt exams", "Get all 30 stars from belt exams", nullptr, true, false,
     "500 Gold Coins"},
}};
}  // namespace

void RewardManager::Start() {
  engine::Object* sound = Find(MenuSceneName::kSoundManager);
  if (auto* player = sound ? sound->GetComponent<MenuSoundManager>() : nullptr) menuSoundManager = *player;
  else engine::Log::Warn("RewardManager: no \"SoundManager\"");
  engine::Object* wallet = Find(MenuSceneName::kStatsManager);
  if (auto* stats = wallet ? wallet->GetComponent<MenuStats>() : nullptr) menuStats = *stats;
  else engine::Log::Warn("RewardManager: no \"StatsManager\"");

  for (int i = 0; i < kChallenges; ++i) {
    const int stored = ReadCreating(SaveKeys::RewardClaimed(i), kOpen);
    // A state no build writes counts as open, so its check can still pay it once.
    rewardClaimed[static_cast<std::size_t>(i)] = stored >= kOpen && stored <= kClaimed ? stored : kOpen;
  }
  headCostumeStatus = prefs().GetInt(SaveKeys::kHeadCostumeStatus, 0);
  // Must be read before CheckCostume, which reads the head entry again but takes the base value
  // from this field.
  baseCostumeStatus = prefs().GetInt(SaveKeys::kBaseCostumeStatus, 0);
  CheckCostume();
  tutorialCompleted = ReadCreating(SaveKeys::kTutorialComplete, 0);
  kicksPracticed = ReadCreating(SaveKeys::kKicksPracticed, 0);
  wallsBroken = ReadCreating(SaveKeys::kWallsBroken, 0);
  skillsUnlocked = ReadCreating(SaveKeys::kSkillsUnlocked, 0);
  starsAcquired = 0;
  // A belt without a stored entry adds 0 stars.
  for (std::string_view key : SaveKeys::kBeltStars) starsAcquired = SaturatingAdd(starsAcquired, prefs().GetInt(key, 0));
  const std::string best = SaveKeys::highScoreValues(0);
  highestScore = prefs().HasKey(best) ? prefs().GetInt(best, 0) : 0;
  demonLanded = ReadCreating(SaveKeys::kDemonLanded, 0);
  skillPointAmount = ReadCreating(SaveKeys::kSkillPoints, 0);
  currentBelt = ReadCreating(SaveKeys::kCurrentBelt, 1);
  // Comes last because the conditions use the fields filled above; an earlier check would see
  // their old values.
  CheckAll();
}

int RewardManager::ReadCreating(std::string_view key, int created) {
  if (!prefs().HasKey(key)) prefs().SetInt(key, created);
  return prefs().GetInt(key, created);
}

// Decides whether gear beyond the first item of each kind is owned. Heads 321 count, as the second
// digit is 2 (owned), while 133 does not, because the first head is ignored. For the base only the
// last of two digits matters: 12 counts and 13 does not.
void RewardManager::CheckCostume() {
  headCostumeStatus = ReadCreating(SaveKeys::kHeadCostumeStatus, SaveDefaults::kHeadCostumeStatus);
  const auto head = Digit::Split(headCostumeStatus, kHeads, Digit::kCostumeDigits);
  const auto base = Digit::Split(baseCostumeStatus, kBases, Digit::kCostumeDigits);
  if (!head) engine::Log::Warn("RewardManager: \"HeadCostumeStatus\" " + std::to_string(headCostumeStatus) +
                               " is not three ownership digits; no head counts as bought");
  // 0 is no ownership digit, so a malformed head value counts as nothing owned.
  const int bh1 = head ? (*head)[1] : 0;
  const int bh2 = head ? (*head)[2] : 0;
  engine::Log::Info("bh1" + std::to_string(bh1));
  engine::Log::Info("bh2" + std::to_string(bh2));
  auto owned = [](int digit) { return digit == Digit::kEquipped || digit == Digit::kOwned; };
  // A base value that cannot be split is simply not counted, and a head can still satisfy the
  // challenge.
  costumeBought = (base && owned(base->back())) || owned(bh1) || owned(bh2);
}

// Reads only the loaded fields, so a caller must refresh them first if the store may have changed.
bool RewardManager::Condition(int i) const {
  switch (i) {
    case 0: return tutorialCompleted == 1;
    case 1: return wallsBroken >= kWallsNeeded;
    case 2: return costumeBought;
    case 3: return skillsUnlocked >= kSkillsNeeded;
    case 4: return kicksPracticed >= kKicksNeeded;
    case 5: return demonLanded > 0;
    case 6: return highestScore >= kScoreNeeded;
    case 7: return currentBelt > kBeltAfterBlack;
    case 8: return starsAcquired >= kStarsNeeded;
    default: return false;
  }
}

void RewardManager::CheckChallenge(int i) {
  if (i < 0 || i >= kChallenges) return;
  int& state = rewardClaimed[static_cast<std::size_t>(i)];
  // Only an open challenge can advance, so repeated checks neither report it again nor undo a
  // claim, and a reached one stays reached even if its condition later fails.
  if (state != kOpen || !Condition(i)) return;
  state = kReached;
  prefs().SetInt(SaveKeys::RewardClaimed(i), kReached);
  // The index is cast straight to the service's enum, so ServiceAchievement has to keep the order
  // of the challenges.
  UnlockAchievement(world().services().games(), static_cast<ServiceAchievement>(i), ServicesSettings::Game());
}

void RewardManager::CheckAll() {
  for (int i = 0; i < kChallenges; ++i) CheckChallenge(i);
}

void RewardManager::CheckCostumeBought2() {
  // An outfit bought since the menu opened counts, as a head does.
  baseCostumeStatus = prefs().GetInt(SaveKeys::kBaseCostumeStatus, 0);
  CheckCostume();
  CheckAll();
}

// Until this has been called there is nowhere to draw, and ShowBox only logs a warning.
void RewardManager::InstantiateTheRewardStatusScript(SetRewardStatus& status) { rewardStatus = status; }

// Builds title, task and reward lines. Challenge 1, open with 4 walls broken, gives "COOL AID",
// "Break through 10 walls (4)", a blank line and "reward: 1 Skill Root"; once reached, the counter
// goes and the last line starts with "CLAIM: ".
std::string RewardManager::BoxText(int i, int state) const {
  if (i < 0 || i >= kChallenges) return "challenge text";
  const Texts& t = kTexts[static_cast<std::size_t>(i)];
  std::string text = std::string(t.title) + " \n ";
  if (state == kOpen) {
    text += t.open;
    if (t.counter) {
      // Stars are the fallback, meant for challenge 8; another challenge with a counter needs its
      // own case here, or it would show the stars.
      const int value = i == 1 ? wallsBroken : i == 3 ? skillsUnlocked : i == 4 ? kicksPracticed : starsAcquired;
      text += " (" + std::to_string(value) + ")";
    }
  } else if (state == kClaimed && t.claimedTask) {
    text += t.claimedTask;
  } else {
    text += t.task;
  }
  text += t.blankLine ? " \n \n " : " \n ";
  if (state == kOpen) return text + "reward: " + t.reward;
  if (state == kReached) return text + "CLAIM: " + t.reward;
  return text + "CLAIMED";
}

void RewardManager::ShowBox(int i) {
  if (!rewardStatus) return engine::Log::Warn("RewardManager: no challenge boxes to show");
  // There is no range check here: SetAllBoxes loops over valid indices and PressButton checks its
  // own before Claim.
  const int state = rewardClaimed[static_cast<std::size_t>(i)];
  rewardStatus->SetBox(i, state, BoxText(i, state));
}

void RewardManager::SetAllBoxes() {
  // Skills may have been unlocked since Start, so the count is read again and challenge 3 checked
  // before the boxes are drawn.
  skillsUnlocked = prefs().GetInt(SaveKeys::kSkillsUnlocked, 0);
  if (prefs().GetInt(SaveKeys::RewardClaimed(3), 0) == kOpen) CheckChallenge(3);
  for (int i = 0; i < kChallenges; ++i) ShowBox(i);
}

void RewardManager::PressButton(int button) {
  if (button < 0 || button >= kChallenges) {
    return engine::Log::Warn("RewardManager: no challenge " + std::to_string(button));
  }
  // An open or already claimed challenge ignores the press, so each reward is paid once.
  if (rewardClaimed[static_cast<std::size_t>(button)] == kReached) Claim(button);
}

void RewardManager::Claim(int i) {
  if (menuSoundManager) menuSoundManager->PlayBoughtItem();
  // The claimed state is set in the store and in memory before the payout, so another press finds
  // nothing left to claim.
  prefs().SetInt(SaveKeys::RewardClaimed(i), kClaimed);
  rewardClaimed[static_cast<std::size_t>(i)] = kClaimed;
  switch (kRewards[static_cast<std::size_t>(i)]) {
    case Reward::SkillPoint:
      // A skill point is stored here directly, whereas gold goes through the MenuStats wallet.
      skillPointAmount = SaturatingAdd(skillPointAmount, 1);
      prefs().SetInt(SaveKeys::kSkillPoints, skillPointAmount);
      break;
    case Reward::Gold:
      if (menuStats) menuStats->AddMoney(kGoldReward);
      else engine::Log::Warn("RewardManager: no wallet for the gold");
      break;
    case Reward::BigGold:
      if (menuStats) menuStats->AddMoney(kBigGoldReward);
      else engine::Log::Warn("RewardManager: no wallet for the gold");
      break;
  }
  // Redraws the box, whose last line now reads "CLAIMED".
  ShowBox(i);
}
