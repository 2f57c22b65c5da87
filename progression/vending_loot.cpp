// What a vending chest gives. Each reward is drawn from its tier's table; within one chest a
// kind already drawn is taken out of the lower tiers' tables, so gold, experience, tickets and
// coins never repeat. Draws go epic, rare, common; credits go common, rare, epic.
#include <algorithm>
#include <array>
#include <functional>
#include <span>
#include <string>

#include "common/save_keys.h"
#include "common/weighted_draw.h"
#include "engine/core/log.h"
#include "engine/core/object.h"
#include "engine/store/prefs.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "progression/menu_stats.h"
#include "progression/saturating_int.h"
#include "progression/stored_amount.h"
#include "progression/vending_machine.h"

namespace {
// `AddValue` kinds.
enum Credit { kGold = 0, kExperience = 1, kTickets = 2, kCoins = 3, kShells = 4, kAssists = 5, kFlasks = 6, kNone = -1 };

// The slug ties the tiers together: it names the drawn row when its reward is shown and credited,
// and marks the kind to leave out of the lower tiers. Weights are relative to the sum of the table
// in use, not percentages.
struct LootRow {
  std::string_view slug;
  int weight;
  int credit;
  int amount;
  std::string_view text;
  int icon;  // index into finalRewardSprites
};

constexpr std::string_view kGinseng = "ginseng";
constexpr std::string_view kMoney = "money";
constexpr std::string_view kExp = "exp";
constexpr std::string_view kExamTicket = "examTicket";
constexpr std::string_view kBlueCoin = "blueCoin";
constexpr std::string_view kAssist = "assist";
constexpr std::string_view kShell = "shell";
constexpr std::string_view kFlask = "flask";

// Ginsengs are skill points: the machine gives three at most, ever.
constexpr int kMostGinsengs = 3;

// With ginseng in the table the weights add up to 121, so it comes up once in 121 draws on
// average; without it they add up to 120. Its credit is kNone because DrawEpicGinseng does the
// counting.
constexpr std::array<LootRow, 5> kEpicRows = {{
    {kGinseng, 1, kNone, 0, "ginseng skill point +1", 7},
    {kMoney, 40, kGold, 20, "money + 20", 0},
    {kExp, 40, kExperience, 20, "experience +20", 1},
    {kExamTicket, 20, kTickets, 3, "exam tickets +3", 3},
    {kBlueCoin, 20, kCoins, 2, "blue coins + 2", 2},
}};
constexpr std::array<LootRow, 3> kRareRows = {{
    {kMoney, 40, kGold, 10, "money + 10", 0},
    {kExp, 40, kExperience, 10, "experience +10", 1},
    {kExamTicket, 20, kTickets, 2, "exam tickets +2", 3},
}};
// The first four are always in the common table (and are the ones exclusions remove); the
// consumables follow when their skill is owned.
constexpr int kFixedCommonRows = 4;
// Order matters here: FixedCommonIndex returns positions among the first four rows, and
// BuildCommonTable picks the consumables as rows 4, 5 and 6.
constexpr std::array<LootRow, 7> kCommonRows = {{
    {kMoney, 40, kGold, 5, "money + 5", 0},
    {kExp, 40, kExperience, 5, "experience +5", 1},
    {kExamTicket, 20, kTickets, 1, "exam tickets +1", 3},
    {kBlueCoin, 20, kCoins, 1, "blue coins +1", 2},
    {kAssist, 20, kAssists, 1, "assist calls +1", 4},
    {kShell, 20, kShells, 1, "shell shields +1", 5},
    {kFlask, 20, kFlasks, 1, "damage buffs +1", 6},
}};
constexpr int kCommonDisplay = 0;
constexpr int kRareDisplay = 1;
constexpr int kEpicDisplay = 2;

const LootRow* RowOf(std::span<const LootRow> rows, const std::string& slug) {
  for (const LootRow& row : rows) {
    if (row.slug == slug) return &row;
  }
  return nullptr;
}

// Gives -1 for a kind that is not among the fixed rows, such as ginseng, and BuildCommonTable then
// removes nothing for it.
int FixedCommonIndex(const std::string& slug) {
  for (int i = 0; i < kFixedCommonRows; ++i) {
    if (kCommonRows[static_cast<std::size_t>(i)].slug == slug) return i;
  }
  return -1;
}

// Adds the weight together with the entry, so that total stays the sum of the table's weights,
// which WeightedDraw is given as its total.
void Append(std::vector<VendingMachine::ItemDrop>& table, int& total, const LootRow& row) {
  table.push_back({std::string(row.slug), row.weight});
  total += row.weight;
}
}  // namespace

// Despite the name, all three tiers draw through this method, each with its own table and total.
std::string VendingMachine::ReturnEpicDrop(const std::vector<ItemDrop>& table, int total) {
  return WeightedDraw(random(), table, total);
}

// Runs a whole epic chest. The epic kind is drawn first because the rare and common tables depend
// on it; SetNextRareReward then draws and credits the lower tiers before the epic reward itself is
// credited.
void VendingMachine::SetFinalEpicReward() {
  loot.clear();
  epicTotalWeight = 0;
  for (const LootRow& row : kEpicRows) {
    // At the cap the row is left out before the draw, so the remaining kinds share its weight and
    // the draw still yields a reward.
    if (row.slug == kGinseng && ginsengFromVending >= kMostGinsengs) continue;
    Append(loot, epicTotalWeight, row);
  }
  const std::string epic = ReturnEpicDrop(loot, epicTotalWeight);
  if (const LootRow* row = RowOf(kEpicRows, epic)) ShowReward(kEpicDisplay, row->text, row->icon);
  DrawEpicGinseng(epic);
  SetNextRareReward(epic);
  CreditEpic(epic);
}

// Stores the new count at once, ahead of the lower tiers' draws and credits, so the cap also holds
// for chests opened in later sessions.
void VendingMachine::DrawEpicGinseng(const std::string& slug) {
  if (slug != kGinseng) return;
  ginsengFromVending = SaturatingAdd(ginsengFromVending, 1);
  prefs().SetInt(SaveKeys::kVendingGinseng, ginsengFromVending);
}

// SetFinalCommonReward both draws and credits the common reward, so calling it before CreditRare
// is what puts the common credit first.
void VendingMachine::SetNextRareReward(std::string besides) {
  engine::Log::Info("first rew " + besides);
  const std::string rare = DrawRare(besides);
  SetFinalCommonReward(besides, rare);
  CreditRare(rare);
}

void VendingMachine::SetRareReward() {
  const std::string rare = DrawRare("");
  SetFinalCommonReward(rare);
  CreditRare(rare);
}

// The rare table less the epic reward's kind (nothing is left out of a rare chest's own).
std::string VendingMachine::DrawRare(const std::string& besides) {
  // loot is shared by the tiers and rebuilt for each one. That is fine for the epic result, which
  // was returned as a string of its own.
  loot.clear();
  rareTotalWeight = 0;
  for (const LootRow& row : kRareRows) {
    // After an epic "money", experience (40) and tickets (20) remain, a total of 60. An epic blue
    // coin or ginseng has no rare row, so all three stay.
    if (row.slug != besides) Append(loot, rareTotalWeight, row);
  }
  std::string rare = ReturnEpicDrop(loot, rareTotalWeight);
  if (const LootRow* row = RowOf(kRareRows, rare)) ShowReward(kRareDisplay, row->text, row->icon);
  return rare;
}

namespace {
// The common table: its fixed entries less the excluded ones (higher index first, so the lower
// index still names its entry), then the consumables whose skill is owned.
struct CommonTable {
  std::vector<VendingMachine::ItemDrop> entries;
  int total = 0;
};

// Excluding money (0) and tickets (2) takes the fixed total from 120 to 100 and then to 60,
// leaving experience and blue coins. Index 2 goes first; erasing 0 first would move blue coins
// into its place and remove the wrong kind.
CommonTable BuildCommonTable(const engine::Prefs& prefs, int exclude1, int exclude2) {
  CommonTable table;
  for (int i = 0; i < kFixedCommonRows; ++i) Append(table.entries, table.total, kCommonRows[static_cast<std::size_t>(i)]);
  std::vector<int> excluded;
  if (exclude1 >= 0) excluded.push_back(exclude1);
  // The same index twice would erase a second, unrelated entry.
  if (exclude2 >= 0 && exclude2 != exclude1) excluded.push_back(exclude2);
  std::sort(excluded.begin(), excluded.end(), std::greater<>());
  for (int index : excluded) {
    // Subtract before erasing, as afterwards the index names the next entry or none.
    table.total -= table.entries[static_cast<std::size_t>(index)].ItemWeight;
    table.entries.erase(table.entries.begin() + index);
  }
  // Appended after the erasing, so the excluded indices refer to the fixed rows alone. The levels
  // are read from the store for each chest, so a skill counts from the first chest after its level
  // is stored.
  if (prefs.GetInt(SaveKeys::kAssistLevel, 0) > 0) Append(table.entries, table.total, kCommonRows[4]);
  if (prefs.GetInt(SaveKeys::kShieldLevel, 0) > 0) Append(table.entries, table.total, kCommonRows[5]);
  if (prefs.GetInt(SaveKeys::kFlaskLevel, 0) >= 1) Append(table.entries, table.total, kCommonRows[6]);
  return table;
}
}  // namespace

// Used below an epic reward, where two kinds may already be taken; the one-argument form serves a
// rare chest.
void VendingMachine::SetFinalCommonReward(const std::string& besides1, const std::string& besides2) {
  engine::Log::Info("sec rew " + besides2);
  CommonTable table = BuildCommonTable(prefs(), FixedCommonIndex(besides1), FixedCommonIndex(besides2));
  engine::Log::Info("and removed this : " + besides2);
  loot = std::move(table.entries);
  commonTotalWeight = table.total;
  DrawCommon();
}

void VendingMachine::SetFinalCommonReward(const std::string& besides) {
  CommonTable table = BuildCommonTable(prefs(), FixedCommonIndex(besides), -1);
  loot = std::move(table.entries);
  commonTotalWeight = table.total;
  DrawCommon();
}

void VendingMachine::SetCommonReward() {
  CommonTable table = BuildCommonTable(prefs(), -1, -1);
  loot = std::move(table.entries);
  commonTotalWeight = table.total;
  DrawCommon();
}

// Needs loot and commonTotalWeight set for the common table by the caller; it draws, shows and
// credits in one go.
void VendingMachine::DrawCommon() {
  const std::string common = ReturnEpicDrop(loot, commonTotalWeight);
  if (const LootRow* row = RowOf(kCommonRows, common)) ShowReward(kCommonDisplay, row->text, row->icon);
  CreditCommon(common);
}

void VendingMachine::CreditEpic(const std::string& slug) {
  // Ginseng stops here, as its kNone credit is no kind AddValue handles.
  if (const LootRow* row = RowOf(kEpicRows, slug); row != nullptr && row->credit != kNone) AddValue(row->credit, row->amount);
}

void VendingMachine::CreditRare(const std::string& slug) {
  if (const LootRow* row = RowOf(kRareRows, slug)) AddValue(row->credit, row->amount);
}

void VendingMachine::CreditCommon(const std::string& slug) {
  if (const LootRow* row = RowOf(kCommonRows, slug)) AddValue(row->credit, row->amount);
}

// Affects the display only. A missing label, icon or display slot leaves the reward unseen, but it
// is credited all the same.
void VendingMachine::ShowReward(int display, std::string_view text, int icon) {
  if (display < 0 || display >= static_cast<int>(rewardFromChest.size())) return;
  RewardDisplay& shown = rewardFromChest[static_cast<std::size_t>(display)];
  if (shown.label) shown.label->text = std::string(text);
  if (shown.icon && icon >= 0 && icon < static_cast<int>(finalRewardSprites.size())) {
    shown.icon->sprite = finalRewardSprites[static_cast<std::size_t>(icon)];
  }
}

void VendingMachine::AddValue(int type, int value) {
  switch (type) {
    case kGold:
      if (menuStatsManager) menuStatsManager->AddMoney(value);
      break;
    case kExperience:
      if (menuStatsManager) menuStatsManager->AddExp(value);
      break;
    case kTickets:
      if (menuStatsManager) menuStatsManager->AddTicket(value);
      break;
    case kCoins:
      // Stored now; the label catches up when the reward is shown.
      blueCoins = AddToStored(prefs(), SaveKeys::kBlueCoins, value);
      break;
    case kShells:
      shells = AddToStored(prefs(), SaveKeys::kShieldAmount, value);
      break;
    case kAssists:
      assistCalls = AddToStored(prefs(), SaveKeys::kAssistAmount, value);
      break;
    case kFlasks:
      flasks = AddToStored(prefs(), SaveKeys::kFlaskAmount, value);
      break;
    default:
      break;
  }
}
