/*
 * Checks what a chest pays out, with each random draw scripted. A case builds a new world, stores
 * the skill levels and ginsengs that shape the tables, opens the menu and calls the reward method
 * of one tier directly, without a coin or the show. An epic chest draws an epic, a rare and a
 * common reward in that order, a rare chest the last two, and a common chest one. What a higher
 * tier has won is left out of the tables below it, while the displays and the credits run the
 * other way, common first.
 */
#include <string>
#include <vector>

#include "tests/progression/vending_fixture.h"

namespace {

enum class Chest { Epic, Rare, Common };

// One chest with its draws and everything it should leave behind. The draws go from the highest
// tier down, but texts, icons and walletCalls start with the common reward, so the first draw of
// an epic case belongs to display 2.
struct LootCase {
  const char* name;
  Chest chest;
  std::vector<int> draws;  // epic, rare, common r, as the chest draws them
  // Three already won take the ginseng out of the epic table, which lowers its total from 121 to
  // 120.
  int ginsengsBefore = 0;
  int skills = 0;  // 0: none, 1: assist, 3: assist, shell and flask
  // The sum of weights each draw was made from. A 0 stands for a tier the chest does not draw, and
  // the test does not compare it.
  int epicTotal, rareTotal, commonTotal;
  std::vector<std::string> commonTable;  // the slugs left to draw the common reward from
  std::vector<std::string> texts;        // displays 0, 1, 2 ("" untouched)
  std::vector<std::string> icons;        // their icon sprites ("" untouched)
  std::vector<std::string> walletCalls;
  std::vector<std::pair<std::string_view, int>> stored;  // keys raised outside the wallet
};

// The draws sit on the edges of the ranges. In the first case r 1 is the first epic "money", as r
// 0 is the ginseng. Without money the rare table falls from 100 to 60, and r 0 gives "exp".
// Without both, the common table falls from 120 to 40, and r 39, its last value, gives "blueCoin".
// Each skill owned adds 20 to the common total: 140 with assist, 180 with all three.
const LootCase kCases[] = {
    {"epic money", Chest::Epic, {1, 0, 39}, 0, 0, 121, 60, 40, {"examTicket", "blueCoin"},
     {"blue coins +1", "experience +10", "money + 20"}, {"reward_bluecoin", "reward_exp", "reward_gold"},
     {"AddExp(10)", "AddMoney(20)"}, {{SaveKeys::kBlueCoins, 1}}},
    {"epic exp", Chest::Epic, {41, 59, 0}, 0, 0, 121, 60, 60, {"money", "blueCoin"},
     {"money + 5", "exam tickets +2", "experience +20"}, {"reward_gold", "reward_ticket", "reward_exp"},
     {"AddMoney(5)", "AddTicket(2)", "AddExp(20)"}, {}},
    {"epic examTicket", Chest::Epic, {81, 79, 59}, 0, 0, 121, 80, 60, {"money", "blueCoin"},
     {"blue coins +1", "experience +10", "exam tickets +3"}, {"reward_bluecoin", "reward_exp", "reward_ticket"},
     {"AddExp(10)", "AddTicket(3)"}, {{SaveKeys::kBlueCoins, 1}}},
    {"epic blueCoin, last r", Chest::Epic, {120, 0, 59}, 0, 0, 121, 100, 60, {"exp", "examTicket"},
     {"exam tickets +1", "money + 10", "blue coins + 2"}, {"reward_ticket", "reward_gold", "reward_bluecoin"},
     {"AddTicket(1)", "AddMoney(10)"}, {{SaveKeys::kBlueCoins, 2}}},
    {"epic ginseng, first r", Chest::Epic, {0, 99, 99}, 0, 0, 121, 100, 100, {"money", "exp", "blueCoin"},
     {"blue coins +1", "exam tickets +2", "ginseng skill point +1"}, {"reward_bluecoin", "reward_ticket", "reward_ginseng"},
     {"AddTicket(2)"}, {{SaveKeys::kVendingGinseng, 1}, {SaveKeys::kBlueCoins, 1}}},
    {"three ginsengs won: none left", Chest::Epic, {0, 0, 0}, 3, 0, 120, 60, 40, {"examTicket", "blueCoin"},
     {"exam tickets +1", "experience +10", "money + 20"}, {"reward_ticket", "reward_exp", "reward_gold"},
     {"AddTicket(1)", "AddExp(10)", "AddMoney(20)"}, {}},
    {"rare money", Chest::Rare, {0, 0}, 0, 0, 0, 100, 80, {"exp", "examTicket", "blueCoin"},
     {"experience +5", "money + 10", ""}, {"reward_exp", "reward_gold", ""}, {"AddExp(5)", "AddMoney(10)"}, {}},
    {"rare exp", Chest::Rare, {40, 79}, 0, 0, 0, 100, 80, {"money", "examTicket", "blueCoin"},
     {"blue coins +1", "experience +10", ""}, {"reward_bluecoin", "reward_exp", ""}, {"AddExp(10)"},
     {{SaveKeys::kBlueCoins, 1}}},
    {"rare examTicket", Chest::Rare, {99, 40}, 0, 0, 0, 100, 100, {"money", "exp", "blueCoin"},
     {"experience +5", "exam tickets +2", ""}, {"reward_exp", "reward_ticket", ""}, {"AddExp(5)", "AddTicket(2)"}, {}},
    {"common, no skill", Chest::Common, {119}, 0, 0, 0, 0, 120, {"money", "exp", "examTicket", "blueCoin"},
     {"blue coins +1", "", ""}, {"reward_bluecoin", "", ""}, {}, {{SaveKeys::kBlueCoins, 1}}},
    {"common, assist only", Chest::Common, {139}, 0, 1, 0, 0, 140, {"money", "exp", "examTicket", "blueCoin", "assist"},
     {"assist calls +1", "", ""}, {"reward_assist", "", ""}, {}, {{SaveKeys::kAssistAmount, 1}}},
    {"common, every skill", Chest::Common, {179}, 0, 3, 0, 0, 180,
     {"money", "exp", "examTicket", "blueCoin", "assist", "shell", "flask"}, {"damage buffs +1", "", ""},
     {"reward_flask", "", ""}, {}, {{SaveKeys::kFlaskAmount, 1}}},
};

TEST_F(VendingTest, ChestRewardsComeFromTheirTablesWithoutRepeatsAndCreditCommonFirst) {
  for (const LootCase& c : kCases) {
    MakeWorld();
    prefs().SetInt(SaveKeys::kRewardStatus, 321444444);
    prefs().SetInt(SaveKeys::kVendingGinseng, c.ginsengsBefore);
    prefs().SetInt(SaveKeys::kAssistLevel, c.skills >= 1 ? 1 : 0);
    prefs().SetInt(SaveKeys::kShieldLevel, c.skills >= 3 ? 1 : 0);
    prefs().SetInt(SaveKeys::kFlaskLevel, c.skills >= 3 ? 1 : 0);
    OpenMenu();
    // Scripted only after the menu has opened, so that its loading cannot use up the draws.
    for (int d : c.draws) random().ScriptInts({d});
    const int coins = Int(SaveKeys::kBlueCoins, 0);
    if (c.chest == Chest::Epic) machine().SetFinalEpicReward();
    if (c.chest == Chest::Rare) machine().SetRareReward();
    if (c.chest == Chest::Common) machine().SetCommonReward();
    // An unused draw would mean that the chest drew fewer rewards than its tier gives.
    EXPECT_EQ(random().scriptedIntsLeft(), 0u) << c.name;
    if (c.chest == Chest::Epic) {
      EXPECT_EQ(machine().epicTotalWeight, c.epicTotal) << c.name;
    }
    if (c.chest != Chest::Common) {
      EXPECT_EQ(machine().rareTotalWeight, c.rareTotal) << c.name;
    }
    EXPECT_EQ(machine().commonTotalWeight, c.commonTotal) << c.name;
    std::vector<std::string> commonTable;
    // The common draw is the last one for each kind of chest, so loot still holds the table that
    // it used.
    for (const auto& entry : machine().loot) commonTable.push_back(entry.ItemSlug);
    EXPECT_EQ(commonTable, c.commonTable) << c.name;
    for (std::size_t d = 0; d < 3; ++d) {
      const VendingMachine::RewardDisplay& shown = machine().rewardFromChest[d];
      EXPECT_EQ(shown.label->text, c.texts[d]) << c.name << " display " << d;
      EXPECT_EQ(shown.icon->sprite ? shown.icon->sprite->name : "", c.icons[d]) << c.name << " display " << d;
    }
    EXPECT_EQ(wallet().calls, c.walletCalls) << c.name;
    for (const auto& [key, raised] : c.stored) {
      // Coins and ginsengs are compared with their amounts before the chest; the other keys start
      // from 0.
      const int before = key == SaveKeys::kBlueCoins ? coins : (key == SaveKeys::kVendingGinseng ? c.ginsengsBefore : 0);
      EXPECT_EQ(Int(key, 0), before + raised) << c.name << " " << key;
    }
  }
}

// The first reward fits exactly, 95 + 5 = 100, and the second finds the belt full and adds
// nothing.
TEST_F(VendingTest, AnExperienceRewardShowsItsTextButCreditsOnlyUpToTheBeltsCap) {
  prefs().SetInt(SaveKeys::kRewardStatus, 321444444);
  prefs().SetInt(SaveKeys::kCurrentBelt, 1);
  prefs().SetInt(SaveKeys::kCurrentExperience, 95);
  OpenMenu();
  // In the common table money takes r 0 to 39, so 40 is the first r that gives "exp".
  random().ScriptInts({40});  // the common "exp"
  machine().SetCommonReward();
  EXPECT_EQ(machine().rewardFromChest[0].label->text, "experience +5");
  EXPECT_EQ(Int(SaveKeys::kCurrentExperience), 100);
  random().ScriptInts({40});
  machine().SetCommonReward();
  EXPECT_EQ(Int(SaveKeys::kCurrentExperience), 100);
  EXPECT_EQ(Int(SaveKeys::kExperienceToFill), 5);
}

}  // namespace
