// The jumps-and-breaks half of the headless scenario "fighter_specials": the seeded endless fight
// with every skill stored as 1, played through the real zones and HUD buttons. In be-water a
// swipe up jumps, a tap in the air kicks the bag, and the fighter lands where it took off; then
// three fireball breaks are stopped green, yellow and red, each with its outcome.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "common/hud_names.h"
#include "common/save_keys.h"
#include "engine/core/log.h"
#include "engine/core/object.h"
#include "engine/core/world.h"
#include "engine/input/scripted_touches.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/slider.h"
#include "fight/ui_manager.h"
#include "fighter/active_busass.h"
#include "fighter/player.h"
#include "opponent/bag.h"
#include "tests/fighter/damage_fixture.h"
#include "tests/fighter/touch_fixture.h"

namespace {

namespace sp = screen_point;
constexpr double kFrame = 1.0 / 60;

std::vector<std::pair<std::string, int>> AllSkills() {
  std::vector<std::pair<std::string, int>> prefs;
  for (std::string_view key : SaveKeys::kSkillUnlockKeys) prefs.emplace_back(std::string(key), 1);
  return prefs;
}

engine::Vec2 CentreOf(engine::World& world, std::string_view name) {
  const engine::Rect r = world.Find(name)->GetComponent<engine::RectTransform>()->WorldRect();
  return {r.x + r.width / 2, r.y + r.height / 2};
}

TEST(JumpsAndBreaksScenario, BeWaterJumpThenFireballBreaksStoppedGreenYellowAndRed) {
  DamageFixture f({.prefs = AllSkills()});
  Player& p = *f.p;
  ActiveBusass& ba = *p.activeBA;

  // Be-water (the meter's own work starts it; here its flag stands in) and a full jump.
  p.beWater = true;
  const engine::Vec3 takeOff = p.transform().position();
  const std::size_t bagMark = f.bag->calls.size();
  engine::SwipeAcross(f.run, {270, 700}, {270, 1100});
  ASSERT_TRUE(p.jumping);
  f.RunTo(f.now(), 0.45);
  engine::TapAt(f.run, sp::kPunch);
  EXPECT_TRUE(p.doingJK) << "in be-water a punch in the air is the jump kick";
  while (p.jumping) f.run.StepFrame();
  EXPECT_FLOAT_EQ(p.transform().position().x, takeOff.x);
  EXPECT_FLOAT_EQ(p.transform().position().y, takeOff.y);
  EXPECT_EQ(DamageFixture::Count(f.bag->calls, "HurtAirAtk", bagMark), 1) << "the aerial lands on the bag";
  p.beWater = false;
  f.RunTo(f.now(), 1);

  struct Break {
    float stopAt;
    engine::Color colour;
    int thrown;
  };
  const Break breaks[] = {
      {0.80f, {0, 1, 0, 1}, 2}, {0.76f, {1, 0.92f, 0.016f, 1}, 1}, {0.50f, {1, 0, 0, 1}, 0}};
  for (const Break& b : breaks) {
    SCOPED_TRACE(b.stopAt);
    f.hub->SetGuardBreakButtonON(true);  // the stunned bag's window shows it
    const std::size_t mark = p.calls.size();
    engine::TapAt(f.run, CentreOf(f.world, HudName::kGuardBreakButton));
    ASSERT_EQ(DamageFixture::Count(p.calls, "BullehPaRhythmBreak", mark), 1);
    ASSERT_TRUE(ba.sliderGO->activeSelf());
    // The tap is graded one frame after it is scripted: aim that much early.
    const float early = 1.5f * static_cast<float>(kFrame) * ba.dialMoveSpeed;
    while (ba.slider->value() < b.stopAt - early && ba.startTimer) f.run.StepFrame();
    engine::TapAt(f.run, sp::kPunch);
    EXPECT_EQ(ba.handleImage->color, b.colour) << "stopped at " << ba.slider->value();
    EXPECT_EQ(DamageFixture::Count(p.calls, "ThrowFBCor(" + std::to_string(b.thrown) + ")", mark), 1);
    if (b.thrown == 1) {
      EXPECT_TRUE(p.ableToLP && p.ableToJump) << "the good throw frees the fighter at once";
    }
    f.RunTo(f.now(), 0.6);
    EXPECT_EQ(f.world.Find("FireballRB(Clone)") != nullptr, b.thrown == 2);
    f.RunTo(f.now(), 3);
    EXPECT_FALSE(ba.sliderGO->activeSelf());
  }
}

}  // namespace
