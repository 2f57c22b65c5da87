// The hearts HUD on the real fight scene: hearts and underlay by health, short sprite lists, and
// the quick-action selection.
#include <gtest/gtest.h>

#include <string>

#include "engine/core/log.h"
#include "engine/render/sprite.h"
#include "engine/ui/image.h"
#include "fighter/player.h"
#include "fighter/player_health.h"
#include "tests/fighter/damage_fixture.h"

namespace {

// "-" hidden, "h" half, "f" full; a heart left as it was shows as "=".
std::string Hearts(const PlayerHealth& hearts) {
  // Builds one character per heart, from the first to the third, so a whole row of hearts compares
  // as one string: health 3 reads "fh-".
  std::string out;
  for (const auto* heart : {&hearts.life1A, &hearts.life2A, &hearts.life3A}) {
    // The active flag is tested before the sprite, since a hidden heart may still hold the sprite
    // it last showed.
    if (!(*heart)->activeSelf()) {
      out += '-';
      continue;
    }
    const auto& sprite = (*heart)->GetComponent<engine::Image>()->sprite;
    // A visible heart with no sprite or a different one gives "?", which appears in no expected
    // value and so fails the comparison.
    out += sprite && sprite->name == "heart_full" ? 'f' : (sprite && sprite->name == "heart_half" ? 'h' : '?');
  }
  return out;
}

std::string Underlay(const PlayerHealth& hearts) {
  // A missing sprite gives an empty name instead of a null access, so the test reports a mismatch
  // and goes on.
  const auto& sprite = hearts.underlayingString->sprite;
  return sprite ? sprite->name : "";
}

struct HeartsRow {
  int health;
  const char* hearts;
  const char* underlay;
};

TEST(HeartsTest, ShowHealthInHalvesAndLeaveItAboveSix) {
  // Each heart stands for two points. With health 5 the first two hearts take 2 points each and
  // the third shows the remaining 1 as a half. The underlay changes with the number of hearts in
  // use: 2 up to health 2, 1 for 3 and 4, 0 for 5 and 6.
  const HeartsRow rows[] = {
      {-1, "---", "health_underlay_2"}, {0, "---", "health_underlay_2"}, {1, "h--", "health_underlay_2"},
      {2, "f--", "health_underlay_2"},  {3, "fh-", "health_underlay_1"}, {4, "ff-", "health_underlay_1"},
      {5, "ffh", "health_underlay_0"},  {6, "fff", "health_underlay_0"},
  };
  // One fixture serves all the rows, so hearts hidden by the first row must come back as the
  // health climbs.
  DamageFixture f;
  for (const HeartsRow& row : rows) {
    f.p->playerHealth = row.health;
    f.hearts->UpdateHealth();
    EXPECT_EQ(Hearts(*f.hearts), row.hearts) << "health " << row.health;
    EXPECT_EQ(Underlay(*f.hearts), row.underlay) << "health " << row.health;
    EXPECT_EQ(f.hearts->healthOnPlayer, row.health);
  }
  // Health 3 is drawn first because its picture differs from full hearts. If 7 were treated as 6,
  // the hearts would turn to "fff" and the check would see it. The stored `healthOnPlayer` still
  // follows to 7.
  f.p->playerHealth = 3;
  f.hearts->UpdateHealth();
  f.p->playerHealth = 7;
  f.hearts->UpdateHealth();
  EXPECT_EQ(Hearts(*f.hearts), "fh-") << "7 or more leaves the hearts as they were";
  EXPECT_EQ(Underlay(*f.hearts), "health_underlay_1");
  EXPECT_EQ(f.hearts->healthOnPlayer, 7);
}

TEST(HeartsTest, ShortSpriteListsLogAndLeaveTheirImages) {
  DamageFixture f;
  PlayerHealth& hearts = *f.hearts;
  // Health 3 needs the full sprite, index 1, for the first heart and the half sprite, index 0, for
  // the second. Index 1 is now gone, so the first heart keeps the full sprite it had, while the
  // second still changes to half.
  hearts.healthImages.resize(1);  // the half heart only
  hearts.healthUnderlayImages.clear();
  hearts.actionImages.clear();
  f.p->playerHealth = 3;
  // Emptied first, so the messages found below come from the calls in this test and not from
  // building the scene.
  engine::Log::Clear();
  hearts.UpdateHealth();
  EXPECT_EQ(Hearts(hearts), "fh-") << "the full heart keeps its earlier sprite";
  EXPECT_EQ(Underlay(hearts), "health_underlay_0");
  EXPECT_TRUE(engine::Log::Contains("PlayerHealth: healthImages has no sprite 1"));
  EXPECT_TRUE(engine::Log::Contains("PlayerHealth: healthUnderlayImages has no sprite 1"));
  hearts.ButtonOne();
  EXPECT_TRUE(engine::Log::Contains("PlayerHealth: actionImages has no sprite 0"));
}

TEST(QuickActionTest, SelectionCyclesAndPressesReachTheFighter) {
  DamageFixture f;
  PlayerHealth& hearts = *f.hearts;
  EXPECT_EQ(hearts.currentBtn, PlayerHealth::ButtonAction::Super);
  hearts.ItemUpOne();
  EXPECT_EQ(hearts.currentBtn, PlayerHealth::ButtonAction::Super) << "no cycling from the super";
  hearts.PressCurrentButton();
  // ButtonOne is the way out of the super here, and it selects Health. From there ItemUpOne goes
  // through stamina, the heavy and the nunchaku and then wraps back to Health.
  hearts.ButtonOne();
  EXPECT_EQ(hearts.actionImage->sprite->name, "action_health");
  hearts.PressCurrentButton();
  hearts.ItemUpOne();
  EXPECT_EQ(hearts.actionImage->sprite->name, "action_stamina");
  hearts.PressCurrentButton();
  hearts.ItemUpOne();
  hearts.PressCurrentButton();  // the heavy does nothing
  hearts.ItemUpOne();
  EXPECT_EQ(hearts.currentBtn, PlayerHealth::ButtonAction::Nunchaku);
  hearts.PressCurrentButton();
  hearts.ItemUpOne();
  EXPECT_EQ(hearts.currentBtn, PlayerHealth::ButtonAction::Health);
  // The HUD button acts apart from the selection: Health is selected at this point, yet YinYang is
  // expected.
  hearts.PressHudButton();
  const std::vector<std::string> expected{"Super", "AddHealth(1)", "RC", "NunchakuStance", "YinYang"};
  std::vector<std::string> actions;
  // Other recorded calls are filtered out. What remains must match in order and number, so a press
  // that acted twice fails.
  for (const std::string& c : f.p->calls) {
    if (c == "Super" || c == "AddHealth(1)" || c == "RC" || c == "NunchakuStance" || c == "YinYang") actions.push_back(c);
  }
  EXPECT_EQ(actions, expected);
  hearts.OpenInventory();
  EXPECT_TRUE(hearts.InventoryOpen);
  // Picking a button has to close the inventory as well, which is why it is opened just before.
  hearts.ButtonThree();
  EXPECT_FALSE(hearts.InventoryOpen);
}

}  // namespace
