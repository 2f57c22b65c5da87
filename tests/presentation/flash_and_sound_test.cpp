/*
 * Drives the sprite flash component, the fight's audio manager and the screen shaker through
 * simulated frames and checks the visible or audible result. The flash tests build a scene with
 * one sprite and read its material after a set number of frames. The sound and shake tests run on
 * the fight services fixture and read the recording audio device or the shaker's own transform.
 */
#include <string>
#include <vector>

#include "engine/audio/audio_source.h"
#include "engine/audio/audio_system.h"
#include "engine/audio/recording_audio_device.h"
#include "engine/platform/random.h"
#include "engine/render/sprite_renderer.h"
#include "fight_services_fixture.h"
#include "presentation/audio_manager.h"
#include "presentation/flash_white.h"

namespace {

struct FlashTest : ServicesTest {
  FlashWhite* flash = nullptr;
  engine::SpriteRenderer* sprite = nullptr;
  void SetUp() override {
    ServicesTest::SetUp();
    Load([&](engine::Scene& s) {
      auto& body = s.CreateObject("body");
      sprite = &body.AddComponent<engine::SpriteRenderer>();
      flash = &body.AddComponent<FlashWhite>();
    });
    run.StepFrame();
  }
};

TEST_F(FlashTest, FlashLastsOneShortBlink) {
  flash->Flash();
  EXPECT_FLOAT_EQ(sprite->material().GetFloat("_FlashAmount"), 0.6f);
  run.StepFrames(2);
  EXPECT_EQ(sprite->material().GetFloat("_FlashAmount"), 0);
}

TEST_F(FlashTest, RedTintHoldsUntilReturned) {
  flash->StayRed();
  run.StepSeconds(1);
  EXPECT_EQ(sprite->material().GetColor("_Color"), engine::Color::FromBytes(0xE5, 0x47, 0x47, 0xFF));
  flash->ReturnRed();
  EXPECT_EQ(sprite->material().GetColor("_Color"), engine::Color::white());
  // Red needs no matching ReturnRed: its tint is gone again within two frames.
  flash->Red();
  run.StepFrames(2);
  EXPECT_EQ(sprite->material().GetColor("_Color"), engine::Color::white());
}

TEST(FlashColourTest, HexTextsAndRejects) {
  engine::Color c;
  EXPECT_TRUE(FlashWhite::ParseHexColor("#102030", c));
  EXPECT_EQ(c, engine::Color::FromBytes(0x10, 0x20, 0x30, 255));
  EXPECT_TRUE(FlashWhite::ParseHexColor("0x10203040", c));
  EXPECT_EQ(c, engine::Color::FromBytes(0x10, 0x20, 0x30, 0x40));
  // Apart from the empty text, these fail on the digit count (five, seven) or on a letter past F.
  for (const char* bad : {"", "12345", "GG0000", "1020304"})
    EXPECT_FALSE(FlashWhite::ParseHexColor(bad, c)) << bad;
}

using SoundTest = FightServicesTest;

TEST_F(SoundTest, EachPlayStartsItsOwnSourceAndTheSwingLandsLate) {
  auto* audio = world.Find(SceneName::kAudioManager)->GetComponent<AudioManager>();
  auto* device = world.audio().recording();
  ASSERT_NE(device, nullptr);
  // Drops whatever the scene has already played, so the list below holds just this test's clips.
  device->Clear();
  audio->PlayHitSound2();
  audio->PlayBlockSound();
  audio->PlaySwingArmSound();
  // The swing is missing here because its clip starts later, within the next 0.15 s, while the
  // other two start inside the call.
  EXPECT_EQ(device->PlayedClips(), (std::vector<std::string>{"hit2", "block"}));
  run.StepSeconds(0.15);
  EXPECT_EQ(device->PlayedClips().back(), "swingArm");
  EXPECT_EQ(audio->blockClipSource->clip(), "block");
  EXPECT_EQ(audio->clashClipSource->clip(), "clash");
  EXPECT_EQ(audio->clickClipSource->clip(), "itemClick");
}

TEST_F(SoundTest, ContinuousShakeStaysAroundItsOwnStart) {
  const engine::Vec3 start = shaker->transform().localPosition();
  shaker->isShaking = true;
  for (int i = 0; i < 30; ++i) {
    run.StepFrame();
    // Measured from the position taken before the shake began, so offsets that pile up from frame
    // to frame would break the limit.
    EXPECT_LE(engine::Vec3::Distance(shaker->transform().localPosition(), start), shaker->_amplitude + 1e-5f);
  }
  shaker->StopShaking();
  EXPECT_FALSE(shaker->isShaking);
}

}  // namespace
