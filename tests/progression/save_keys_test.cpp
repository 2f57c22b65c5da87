/*
 * Pins the text of stored keys and sample experience caps with plain calls, so no world or scene
 * is needed.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "common/experience_table.h"
#include "common/save_keys.h"

namespace {

TEST(SaveKeysTest, CompositeKeysJoinPrefixAndSuffixWithoutSeparator) {
  EXPECT_EQ(SaveKeys::RewardClaimed(0), "RewardClaimed0");
  EXPECT_EQ(SaveKeys::RewardClaimed(8), "RewardClaimed8");
  EXPECT_EQ(SaveKeys::highScoreValues(7), "highScoreValues7");
  EXPECT_EQ(SaveKeys::highScoreNameValues(3), "highScoreNameValues3");
  EXPECT_EQ(SaveKeys::Progression("Wall Jump"), "ProgressionWall Jump");
}

TEST(SaveKeysTest, BeltStarsFollowTheExamsAndRefuseOthers) {
  EXPECT_EQ(SaveKeys::BeltStarsKey(1), "WhiteStars");
  EXPECT_EQ(SaveKeys::BeltStarsKey(4), "OrangeStars");
  EXPECT_EQ(SaveKeys::BeltStarsKey(10), "BlackStars");
  // Belt numbers start at 1, so 0 is refused with an empty key just as -1 and 11 are.
  for (int outside : {-1, 0, 11, 91}) EXPECT_TRUE(SaveKeys::BeltStarsKey(outside).empty()) << outside;
  // A set drops repeats, so equal sizes prove that no two belts share a key.
  const std::set<std::string_view> distinct(SaveKeys::kBeltStars.begin(), SaveKeys::kBeltStars.end());
  EXPECT_EQ(distinct.size(), SaveKeys::kBeltStars.size());
}

TEST(ExperienceTableTest, CapsPerBeltWithOutsideBeltsClamped) {
  struct Case {
    int belt, cap;
  };
  // Out-of-range belts take the nearest end: -3 gives belt 1's 100, 99 gives belt 11's 1200.
  for (const Case c : {Case{1, 100}, Case{5, 500}, Case{10, 1000}, Case{11, 1200}, Case{0, 100}, Case{-3, 100},
                       Case{12, 1200}, Case{99, 1200}}) {
    EXPECT_EQ(ExperienceCapOfBelt(c.belt), c.cap) << "belt " << c.belt;
  }
}

}  // namespace
