// The fight's and the menu's sound players, the soundtrack and the placeholder sound set, heard
// through the recording audio device.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <map>
#include <fstream>
#include <functional>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "common/save_keys.h"
#include "common/scene_index.h"
#include "common/scene_names.h"
#include "common/sound_names.h"
#include "engine/audio/audio_clip_library.h"
#include "engine/audio/audio_source.h"
#include "engine/audio/audio_system.h"
#include "engine/audio/recording_audio_device.h"
#include "engine/backend/headless/headless_runner.h"
#include "engine/core/log.h"
#include "engine/core/object.h"
#include "engine/core/scene.h"
#include "engine/core/world.h"
#include "engine/platform/random.h"
#include "engine/store/prefs.h"
#include "engine/time/time.h"
#include "presentation/audio_manager.h"
#include "presentation/music_random.h"
#include "progression/menu_sound_manager.h"
#include "scenes/fight/services_parts.h"
#include "scenes/scene_sound.h"

namespace {

// The test's own call records are the only log lines a play may leave.
bool OnlyCallRecords() {
  for (const auto& line : engine::Log::Lines()) {
    // Searching backwards from position 0 can match only at the very start, so this is a prefix
    // test.
    if (line.text.rfind("AudioManager.", 0) != 0) return false;
  }
  return true;
}

// Runs the sound players in a headless world whose audio device writes down each call instead of
// sounding it. World, preferences and device live for one whole test, so a test that loads several
// scenes carries its stored switches and recorded calls along unless it clears them.
struct SoundPlayerTest : ::testing::Test {
  engine::World world{engine::WorldOptions{}.WithCallRecords()};
  engine::HeadlessRunner run{world};
  void SetUp() override { engine::Log::Clear(); }
  // Needs a world whose audio runs on the recording device, as the result is dereferenced
  // directly.
  engine::RecordingAudioDevice& device() { return *world.audio().recording(); }
  void Load(int index, std::function<void(engine::Scene&)> build) {
    world.LoadSceneNow(index, "sound", std::move(build));
  }
  AudioManager& LoadFightSound() {
    Load(SceneIndex::kFight, [](engine::Scene& s) {
      s.CreateObject(std::string(SceneName::kMainCamera));
      BuildServicesSound(s);
    });
    return *world.Find(SceneName::kAudioManager)->GetComponent<AudioManager>();
  }
  // Returns the play calls since the last Clear, in call order, including those made at volume 0.
  std::vector<engine::AudioCall> Plays() { return device().CallsOf(engine::AudioCallKind::Play); }
};

// The mute is read from the stored switch when the fight is created and then kept. With 0 stored,
// the switch is set back to 1 before the cues are played, and they still come out at volume 0.
TEST_F(SoundPlayerTest, TheFightDecidesItsMuteOnceAtCreation) {
  struct Case {
    int stored;  // -1: absent
    float hitVolume;
  };
  for (const Case c : {Case{-1, 0.8f}, Case{0, 0}, Case{1, 0.8f}}) {
    SCOPED_TRACE(c.stored);
    // The world is shared by the three rounds, so the value left by the previous one has to go
    // before the absent case means anything.
    world.prefs().DeleteKey(SaveKeys::kSoundOn);
    if (c.stored >= 0) world.prefs().SetInt(SaveKeys::kSoundOn, c.stored);
    AudioManager& audio = LoadFightSound();
    // Creating the player writes 1 when the key is absent and leaves a stored value as it is.
    EXPECT_EQ(world.prefs().GetInt(SaveKeys::kSoundOn, -1), c.stored < 0 ? 1 : c.stored);
    // Reloading the scene must not pile up listeners.
    EXPECT_EQ(world.audio().listenersOn(), 1);
    const auto sources = audio.gameObject().GetComponents<engine::AudioSource>();
    // There is one source per clip name, in the order of the name list.
    ASSERT_EQ(sources.size(), SoundName::kFight.size());
    for (std::size_t i = 0; i < sources.size(); ++i) {
      EXPECT_EQ(sources[i]->clip(), SoundName::kFight[i]);
      EXPECT_FALSE(sources[i]->playOnAwake);
      EXPECT_FALSE(sources[i]->loop());
    }
    // A later switch changes nothing in this fight; the swoosh stays muted too.
    world.prefs().SetInt(SaveKeys::kSoundOn, 1);
    device().Clear();
    audio.PlayHitSound1();
    audio.PlaySwooshSound();
    // Long enough for the swoosh, which is delayed, to reach the device.
    run.StepSeconds(0.4);
    const auto plays = Plays();
    // A muted cue is still played, only at zero volume, so the count is 2 in each round.
    ASSERT_EQ(plays.size(), 2u);
    EXPECT_FLOAT_EQ(plays[0].volume, c.hitVolume);
    EXPECT_EQ(plays[1].clip, "swoosh");
    EXPECT_FLOAT_EQ(plays[1].volume, c.stored == 0 ? 0 : 0.2f);
  }
}

// These cues reach the device within the call itself, as no frame is stepped before the check. The
// delayed swing and swoosh are covered by the next test.
TEST_F(SoundPlayerTest, EachFightCuePlaysItsClipAtItsVolume) {
  AudioManager& a = LoadFightSound();
  struct Cue {
    // A pointer to member lets a single loop call each cue on the same manager.
    void (AudioManager::*op)();
    const char* clip;
    float volume;
  };
  // The three timing cues share the item click's clip, so a clip name alone does not identify a
  // cue.
  const Cue cues[] = {
      {&AudioManager::PlayBlockSound, "block", 0.8f},       {&AudioManager::PlayJabSound, "jab", 0.8f},
      {&AudioManager::PlayHitSound1, "hit1", 0.8f},         {&AudioManager::PlayHitSound2, "hit2", 0.8f},
      {&AudioManager::PlayHitSound3, "hit3", 0.8f},         {&AudioManager::PlayStoneHurt, "stoneHurt", 0.4f},
      {&AudioManager::PlayStoneBroken, "stoneBroken", 0.6f}, {&AudioManager::PlayParrySound, "parry", 0.8f},
      {&AudioManager::PlayStunSound, "stun", 0.8f},         {&AudioManager::PlayClashClipSound, "clash", 0.8f},
      {&AudioManager::PlayItemClickSound, "itemClick", 0.8f},
      {&AudioManager::PlayPerfectTimingSound, "itemClick", 0.8f},
      {&AudioManager::PlayGoodTimingSound, "itemClick", 0.8f},
      {&AudioManager::PlayIncorrectTimingSound, "itemClick", 0.8f},
      {&AudioManager::PlayFillExpSound, "fillExp", 0.8f},
      {&AudioManager::PlayCompletedTaskSound, "completedTask", 0.3f},
      {&AudioManager::PlayCompletedExamSound, "completedExam", 0.3f},
      {&AudioManager::PlaySwingNunchakuSound, "swingNunchaku", 0.3f},
      {&AudioManager::PlayFireballSound, "fireball", 0.8f}, {&AudioManager::PlayFloorSound, "floor", 1.0f},
      {&AudioManager::PlayFloorPlayerSound, "floorPlayer", 1.0f},
      {&AudioManager::PlayChairBreak, "chairBreak", 0.3f},  {&AudioManager::PlayIceBreak, "iceBreak", 0.2f},
      {&AudioManager::PlayGlassBreak, "glassBreak", 0.5f},  {&AudioManager::PlayTreeBreak, "treeBreak", 0.3f},
      {&AudioManager::PlayEatSound, "eat", 0.5f},           {&AudioManager::PlayMoneySound, "money", 0.5f},
  };
  for (const Cue& cue : cues) {
    SCOPED_TRACE(cue.clip);
    // Device and log are emptied for each cue, so the single play and the log lines checked below
    // belong to it alone.
    device().Clear();
    engine::Log::Clear();
    (a.*cue.op)();
    const auto plays = Plays();
    ASSERT_EQ(plays.size(), 1u);
    EXPECT_EQ(plays[0].clip, cue.clip);
    EXPECT_FLOAT_EQ(plays[0].volume, cue.volume);
    EXPECT_TRUE(OnlyCallRecords());  // a play writes nothing of its own
  }
}

TEST_F(SoundPlayerTest, DelayedCuesCountGameTime) {
  AudioManager& a = LoadFightSound();
  device().Clear();
  // Loading may already have advanced the frame counter, so frames are counted from here.
  const std::int64_t start = world.frameCount();
  a.PlaySwingArmSound();
  run.StepFrames(3);
  // A second call while the first still waits neither cancels nor restarts it. At 1/60 s a frame,
  // 0.1 s is 6 frames, so calls at frames 0 and 3 play at 6 and 9.
  a.PlaySwingArmSound();
  run.StepSeconds(0.3);
  std::vector<std::int64_t> frames;
  for (const auto& p : Plays()) frames.push_back(p.frame - start);
  EXPECT_EQ(frames, (std::vector<std::int64_t>{6, 9}));  // 0.1 s after each call

  device().Clear();
  // The delays run on scaled time: a full second at scale 0 brings neither cue closer.
  world.time().SetTimeScale(0);
  a.PlaySwingArmSound();
  a.PlaySwooshSound();
  run.StepSeconds(1);
  EXPECT_TRUE(Plays().empty());
  world.time().SetTimeScale(1);
  // The swing's 0.1 s has passed here, while the swoosh is still waiting. It has played by 0.35 s
  // of running time, which places its delay between 0.2 and 0.35 s.
  run.StepSeconds(0.2);
  EXPECT_EQ(device().PlayedClips(), std::vector<std::string>{"swingArm"});
  run.StepSeconds(0.15);
  EXPECT_EQ(device().PlayedClips(), (std::vector<std::string>{"swingArm", "swoosh"}));
}

TEST_F(SoundPlayerTest, AnEmptyClipIsSilentAndQuiet) {
  // The component is added bare, without the scene's sound setup, so it has no clips to play.
  Load(SceneIndex::kFight, [](engine::Scene& s) { s.CreateObject("AudioManager").AddComponent<AudioManager>(); });
  auto* a = world.Find("AudioManager")->GetComponent<AudioManager>();
  // Drops whatever loading logged, leaving only lines written by the two plays.
  engine::Log::Clear();
  a->PlayHitSound1();
  a->PlayBlockSound();
  EXPECT_TRUE(Plays().empty());
  EXPECT_TRUE(OnlyCallRecords());
}

// Unlike the fight, the menu looks at its switch on each play, so a toggle takes effect for the
// very next sound.
TEST_F(SoundPlayerTest, TheMenuAsksItsSwitchAtEveryPlay) {
  Load(SceneIndex::kMenu, [](engine::Scene& s) {
    s.CreateObject("SoundManager").AddComponent<MenuSoundManager>().SetClips(SoundName::kMenu);
  });
  auto* m = world.Find("SoundManager")->GetComponent<MenuSoundManager>();
  // The first creation stores the switch as on.
  EXPECT_EQ(world.prefs().GetInt(SaveKeys::kSoundOn, -1), 1);
  m->PlayBoughtItem();
  m->ToggleSoundFX(0);
  m->PlayErrorMachine();
  m->ToggleSoundFX(1);
  m->PlayDoorSound();
  const auto plays = Plays();
  // The sound asked for while switched off never reaches the device, whereas a muted fight cue
  // arrives with volume 0.
  ASSERT_EQ(plays.size(), 2u);
  EXPECT_EQ(plays[0].clip, "bought");
  EXPECT_EQ(plays[1].clip, "door");
  EXPECT_FLOAT_EQ(plays[1].volume, 0.8f);
}

// Adds the soundtrack to the menu scene. LoadMusic must run before a test uses the music pointer,
// and calling it again points it at the new scene's player.
struct MusicTest : SoundPlayerTest {
  MusicRandom* music = nullptr;
  void LoadMusic(std::vector<std::string> tracks = {"track1", "track2"}) {
    // The track list is replaced while the scene is being built, before a first track is picked.
    // It is captured by reference, so the build must run before LoadMusic returns.
    Load(SceneIndex::kMenu, [&tracks](engine::Scene& s) {
      BuildMusic(s);
      s.Find(SceneName::kMusic)->GetComponent<MusicRandom>()->soundtrack = tracks;
    });
    music = world.Find(SceneName::kMusic)->GetComponent<MusicRandom>();
  }
  std::vector<std::string> Tracks() {
    std::vector<std::string> out;
    // Effects go through the same device, so only the music channel is kept.
    for (const auto& p : Plays())
      if (p.channel == engine::AudioChannel::Music) out.push_back(p.clip);
    return out;
  }
};

TEST_F(MusicTest, ATrackFollowsTheFrameAfterOneEnds) {
  // One number is used per pick, as an index into the track list: track2, track2, then track1.
  world.random().ScriptInts({1, 1, 0});
  LoadMusic();
  run.StepFrame();
  EXPECT_EQ(world.prefs().GetInt(SaveKeys::kMusicOn, -1), 1);
  EXPECT_EQ(Tracks(), std::vector<std::string>{"track2"});
  EXPECT_FLOAT_EQ(Plays()[0].volume, 0.6f);
  const double length = world.audio().clips().LengthOf("track2");
  run.StepSeconds(length);
  // The end of a track is noticed on a frame and the next one starts on a later frame, hence the
  // two extra steps after the full length.
  run.StepFrames(2);
  EXPECT_EQ(Tracks(), (std::vector<std::string>{"track2", "track2"}));  // the same may come again
  music->ToggleMusic(1);  // already on: nothing new
  run.StepFrames(5);
  EXPECT_EQ(Tracks().size(), 2u);
  // Switching off stops the current track at once and holds back new picks. The third scripted
  // number is still unused after 20 s, which is why switching on again gives track1.
  music->ToggleMusic(0);
  EXPECT_FALSE(music->track->isPlaying());
  run.StepSeconds(20);
  EXPECT_EQ(Tracks().size(), 2u);
  music->ToggleMusic(1);
  run.StepFrame();
  EXPECT_EQ(Tracks(), (std::vector<std::string>{"track2", "track2", "track1"}));
}

TEST_F(MusicTest, SwitchedOffOrWithoutTracksNothingPlays) {
  world.prefs().SetInt(SaveKeys::kMusicOn, 0);
  LoadMusic();
  run.StepSeconds(1);
  EXPECT_TRUE(Tracks().empty());
  // The switch is on this time, so the silence comes from the empty track list alone.
  world.prefs().SetInt(SaveKeys::kMusicOn, 1);
  LoadMusic({});
  run.StepSeconds(1);
  EXPECT_TRUE(Tracks().empty());
  EXPECT_EQ(world.random().scriptedIntsLeft(), 0u);
}

// The catalogue the game reads and the WAVs the build made must agree.
TEST(SoundSetTest, EverySceneClipIsCataloguedWithItsFilesLength) {
  std::ifstream in(engine::AudioClipLibrary::DefaultPath());
  ASSERT_TRUE(in);
  const auto root = nlohmann::json::parse(in);
  std::map<std::string, double> lengths;
  for (const auto& clip : root["clips"]) {
    const std::string file = std::string(DOJO_AUDIO_DIR) + "/" + clip["file"].get<std::string>();
    std::ifstream wav(file, std::ios::binary);
    ASSERT_TRUE(wav) << file;
    // The reads below assume the plain 44-byte layout: a 16-byte format chunk with the data chunk
    // right behind it. A file with extra chunks before its data would give wrong values here.
    char header[44];
    wav.read(header, sizeof header);
    ASSERT_EQ(std::string(header + 8, 4), "WAVE");
    std::uint32_t rate = 0, dataBytes = 0;
    std::uint16_t channels = 0, bits = 0;
    // The fields are stored little-endian and copied as raw bytes, so the values are right only on
    // a little-endian host. Copying also avoids misaligned reads from the buffer.
    std::memcpy(&channels, header + 22, 2);
    std::memcpy(&rate, header + 24, 4);
    std::memcpy(&bits, header + 34, 2);
    std::memcpy(&dataBytes, header + 40, 4);
    EXPECT_EQ(channels, 1);
    EXPECT_EQ(rate, 22050u);
    EXPECT_EQ(bits, 16);
    // One mono 16-bit sample takes 2 bytes, so 44100 data bytes are 44100 / 2 / 22050 = 1 s.
    const double seconds = static_cast<double>(dataBytes) / 2 / rate;
    EXPECT_NEAR(clip["length"].get<double>(), seconds, 0.001) << file;
    // Keeps the length measured from the file, not the catalogue's figure, for the limits at the
    // end.
    lengths[clip["name"]] = seconds;
  }
  // The fight, menu and soundtrack names are joined so that a name missing from the catalogue
  // fails under its own label.
  std::vector<std::string_view> names(SoundName::kFight.begin(), SoundName::kFight.end());
  names.insert(names.end(), SoundName::kMenu.begin(), SoundName::kMenu.end());
  names.insert(names.end(), SoundName::kSoundtrack.begin(), SoundName::kSoundtrack.end());
  for (std::string_view name : names) EXPECT_TRUE(lengths.count(std::string(name))) << name;
  // Three star chimes come 0.31 s apart; each must play out before the next cuts it.
  EXPECT_LT(lengths["completedExam"], 0.31);
  EXPECT_LT(lengths["fillExp"], 0.1);
  EXPECT_LT(lengths["money"], 0.1);
}

}  // namespace
