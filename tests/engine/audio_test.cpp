/*
 * Plays sounds through an audio source in a world without real audio and checks two views of the
 * result: what the source says in isPlaying(), and which calls reached the device. The fixture
 * adds three clips of known length and builds one source in a new scene, and HeadlessRunner steps
 * the frames that let a clip run out. Steps are chosen to land clear of a clip's end, not exactly
 * on it. The later tests cover the master volume that listeners control, replacing the device, and
 * reading the clip catalogue from JSON.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/audio_listener.h"
#include "engine/audio/audio_source.h"
#include "engine/audio/audio_system.h"
#include "engine/audio/recording_audio_device.h"
#include "engine/backend/headless/headless_runner.h"
#include "engine/core/log.h"
#include "engine/core/world.h"
#include "engine/time/time.h"

using namespace engine;

namespace {

// Member order matters: run and device are built from world, so world has to be declared first.
// device is bound once, to the recording device the world starts with.
struct AudioTest : ::testing::Test {
  World world{WorldOptions{}.WithCallRecords()};
  HeadlessRunner run{world};
  RecordingAudioDevice& device = *world.audio().recording();

  void SetUp() override {
    // The log is static, so lines left by an earlier test would upset the counts made here.
    Log::Clear();
    // Lengths are in seconds, and the steps in the tests are worked out from them. Changing one
    // means going through every StepSeconds again.
    world.audio().clips().Add({"Hit", 1.0, ""});
    world.audio().clips().Add({"Coin", 0.25, ""});
    world.audio().clips().Add({"Theme", 4.0, ""});
  }

  // One object "speaker" with a source; `setup` sets its editor values before it wakes.
  AudioSource& Speaker(const std::function<void(AudioSource&)>& setup, bool active = true) {
    // Filled inside the load callback and used after it, so this relies on LoadSceneNow running
    // the callback before it returns.
    AudioSource* source = nullptr;
    world.LoadSceneNow(0, "s", [&](Scene& s) {
      Object& o = s.CreateObject("speaker");
      source = &o.AddComponent<AudioSource>();
      setup(*source);
      // Comes last in the callback: with active false the object is already off when the load
      // wakes the scene, so a source that plays on awake stays silent.
      o.SetActive(active);
    });
    return *source;
  }
  // Turns playOnAwake off, so that each call the device records comes from the test's own Play or
  // PlayOneShot.
  AudioSource& Speaker(const std::string& clip) {
    return Speaker([&](AudioSource& s) {
      s.SetClip(clip);
      s.playOnAwake = false;
    });
  }
  // Gives the kinds of the recorded calls in order, for comparing whole sequences. Master volume
  // calls are dropped because they follow the listeners and not the source under test.
  std::vector<AudioCallKind> Kinds() const {
    std::vector<AudioCallKind> out;
    for (const AudioCall& c : device.calls()) {
      if (c.kind != AudioCallKind::MasterVolume) out.push_back(c.kind);
    }
    return out;
  }
};

TEST_F(AudioTest, PlayRestartsTheClipFromItsStart) {
  // Hit lasts 1 s. The second Play at 0.75 s moves the end to 1.75 s, so the source still plays at
  // 1.25 s and has ended at 1.85 s.
  AudioSource& s = Speaker("Hit");
  s.Play();
  run.StepSeconds(0.75);
  ASSERT_TRUE(s.isPlaying());
  s.Play();
  run.StepSeconds(0.5);  // 1.25 s after the first start: only a restart keeps it going
  EXPECT_TRUE(s.isPlaying());
  run.StepSeconds(0.6);
  EXPECT_FALSE(s.isPlaying());

  const auto plays = device.CallsOf(AudioCallKind::Play);
  ASSERT_EQ(plays.size(), 2u);
  EXPECT_EQ(plays[0].frame, 0);
  // Frames run at 60 a second, so 0.75 s is frame 45.
  EXPECT_EQ(plays[1].frame, 45);
  EXPECT_EQ(plays[1].clip, "Hit");
  EXPECT_EQ(plays[1].source, s.id());
}

TEST_F(AudioTest, AClipEndsAfterItsLengthInRealTimeUnlessItLoops) {
  AudioSource& once = Speaker("Hit");
  once.Play();
  world.time().SetTimeScale(0);  // a paused game still hears its sounds run out
  run.StepSeconds(0.9);
  EXPECT_TRUE(once.isPlaying());
  run.StepSeconds(0.2);
  EXPECT_FALSE(once.isPlaying());

  once.SetLoop(true);  // looping an ended clip does not bring it back
  EXPECT_FALSE(once.isPlaying());
  once.Play();
  run.StepSeconds(10);
  EXPECT_TRUE(once.isPlaying());
}

TEST_F(AudioTest, SwitchingTheLoopOffLetsTheCurrentPassFinish) {
  AudioSource& s = Speaker("Hit");
  // Set before Play, so nothing is sounding and no Loop call goes out. The single Loop call
  // counted at the end is the one that switches looping off.
  s.SetLoop(true);
  s.Play();
  run.StepSeconds(2.25);
  // At 2.25 s the third pass is a quarter through and ends at 3 s. The checks fall at 2.75 s and
  // 3.25 s, on either side of that end.
  s.SetLoop(false);
  run.StepSeconds(0.5);
  EXPECT_TRUE(s.isPlaying());
  run.StepSeconds(0.5);
  EXPECT_FALSE(s.isPlaying());
  EXPECT_EQ(device.CallsOf(AudioCallKind::Loop).size(), 1u);
}

TEST_F(AudioTest, AClipOfUnknownLengthPlaysOnlyInTheFrameItStarted) {
  AudioSource& s = Speaker("NotInCatalogue");
  // Moves off the first frame, so the Play below happens in the middle of a run and not at its
  // very start.
  run.StepFrame();
  s.Play();
  EXPECT_TRUE(s.isPlaying());
  run.StepFrame();
  EXPECT_FALSE(s.isPlaying());
  // A second Play of the same unknown name must not log again, so three unknown plays give two log
  // lines.
  s.Play();
  s.PlayOneShot("AlsoUnknown");
  EXPECT_EQ(Log::Count("has no length in the catalogue"), 2u);  // once per name
}

TEST_F(AudioTest, OneShotsPlayBesideTheClipAndStopStopsThemAll) {
  AudioSource& s = Speaker("Theme");
  s.SetVolume(0.8f);
  s.Play();
  s.PlayOneShot("Coin", 0.5f);
  s.PlayOneShot("Hit", 3.0f);
  const auto shots = device.CallsOf(AudioCallKind::PlayOneShot);
  ASSERT_EQ(shots.size(), 2u);
  EXPECT_EQ(shots[0].clip, "Coin");
  // The source's volume and the shot's own scale reach the device as two separate values, 0.8 and
  // 0.5, and are not multiplied beforehand.
  EXPECT_EQ(shots[0].volume, 0.8f);
  EXPECT_EQ(shots[0].volumeScale, 0.5f);
  EXPECT_EQ(shots[1].volumeScale, 1.0f);  // scales above 1 are clamped
  EXPECT_EQ(device.CallsOf(AudioCallKind::Stop).size(), 0u);  // the theme plays on

  s.Stop();
  EXPECT_FALSE(s.isPlaying());
  EXPECT_EQ(device.CallsOf(AudioCallKind::Stop).size(), 1u);
  s.Stop();  // nothing left to stop
  EXPECT_EQ(device.CallsOf(AudioCallKind::Stop).size(), 1u);
}

TEST_F(AudioTest, AOneShotAloneMakesTheSourcePlayForItsLength) {
  // Theme is set but never played, so isPlaying() can be true only because of the shot. Coin lasts
  // 0.25 s and is over by 0.35 s.
  AudioSource& s = Speaker("Theme");
  s.PlayOneShot("Coin");
  EXPECT_TRUE(s.isPlaying());
  run.StepSeconds(0.35);
  EXPECT_FALSE(s.isPlaying());
}

TEST_F(AudioTest, VolumeIsClampedAndMuteAndVolumeReachTheDeviceWhileSounding) {
  AudioSource& s = Speaker("Theme");
  s.SetVolume(1.5f);
  EXPECT_EQ(s.volume(), 1.0f);
  s.SetVolume(-2.0f);
  EXPECT_EQ(s.volume(), 0.0f);
  // A NaN is refused and logged, and the volume keeps the 0 it had before.
  s.SetVolume(NAN);
  EXPECT_EQ(s.volume(), 0.0f);
  EXPECT_TRUE(Log::Contains("refused a NaN volume"));
  s.SetVolume(0.3f);
  s.SetMute(true);
  EXPECT_TRUE(Kinds().empty());  // nothing sounds yet: the settings travel with the next Play

  s.Play();
  EXPECT_TRUE(s.isPlaying());  // a muted source still plays
  const AudioCall play = device.CallsOf(AudioCallKind::Play).back();
  EXPECT_EQ(play.volume, 0.3f);
  EXPECT_TRUE(play.mute);
  s.SetMute(false);
  s.SetVolume(0.6f);
  // Setting the same volume again sends nothing, which is why the sequence below holds one Volume
  // call and not two.
  s.SetVolume(0.6f);
  EXPECT_EQ(Kinds(), (std::vector<AudioCallKind>{AudioCallKind::Play, AudioCallKind::Mute, AudioCallKind::Volume}));
  EXPECT_FALSE(device.CallsOf(AudioCallKind::Mute).back().mute);
  EXPECT_EQ(device.CallsOf(AudioCallKind::Volume).back().volume, 0.6f);
}

TEST_F(AudioTest, PlayOnAwakeStartsTheClipEachTimeTheSourceIsSwitchedOn) {
  // playOnAwake is left at its default here, and the source starts by itself when its object is
  // switched on.
  AudioSource& s = Speaker(
      [](AudioSource& src) {
        src.SetClip("Theme");
        src.channel = AudioChannel::Music;
      },
      false);
  EXPECT_TRUE(device.PlayedClips().empty());  // inactive at load
  Object& o = s.gameObject();
  o.SetActive(true);
  EXPECT_TRUE(s.isPlaying());
  EXPECT_EQ(device.CallsOf(AudioCallKind::Play).back().channel, AudioChannel::Music);
  o.SetActive(false);
  EXPECT_FALSE(s.isPlaying());
  // The source is now off for two reasons, its object and its own switch. Turning the object on
  // removes just one, so the clip must wait for SetEnabled(true).
  s.SetEnabled(false);
  o.SetActive(true);
  EXPECT_FALSE(s.isPlaying());
  s.SetEnabled(true);
  EXPECT_TRUE(s.isPlaying());
  EXPECT_EQ(Kinds(), (std::vector<AudioCallKind>{AudioCallKind::Play, AudioCallKind::Stop, AudioCallKind::Play}));

  // This loads a new scene, so s is not used from here on.
  AudioSource& quiet = Speaker([](AudioSource& src) {
    src.SetClip("Theme");
    src.playOnAwake = false;
  });
  EXPECT_FALSE(quiet.isPlaying());
}

TEST_F(AudioTest, ASwitchedOffSourceOrAnEmptyClipDoesNotPlay) {
  AudioSource& s = Speaker("Hit");
  s.SetEnabled(false);
  s.Play();
  s.PlayOneShot("Coin");
  // Switching on starts nothing, because Speaker turned playOnAwake off. The checks below
  // therefore see just the five refused calls, logged as 2 + 2 + 1.
  s.SetEnabled(true);
  s.SetClip("");
  s.Play();
  s.PlayOneShot("");
  s.PlayOneShot("Coin", NAN);
  EXPECT_TRUE(device.PlayedClips().empty());
  EXPECT_EQ(Log::Count("while switched off"), 2u);
  EXPECT_EQ(Log::Count("with no clip"), 2u);
  EXPECT_EQ(Log::Count("NaN volume scale"), 1u);
}

TEST_F(AudioTest, PauseHoldsThePlacesOfEverySound) {
  AudioSource& s = Speaker("Hit");
  s.Play();
  s.PlayOneShot("Coin");
  // After 0.5 s Coin has run out and Hit has half a second left. The 3 s pause uses up none of it:
  // Hit still plays 0.4 s after UnPause and has ended 0.6 s after it.
  run.StepSeconds(0.5);
  s.Pause();
  EXPECT_FALSE(s.isPlaying());
  run.StepSeconds(3);
  s.UnPause();
  EXPECT_TRUE(s.isPlaying());
  run.StepSeconds(0.4);
  EXPECT_TRUE(s.isPlaying());
  run.StepSeconds(0.2);
  EXPECT_FALSE(s.isPlaying());
  // One Pause and one Resume stand for the whole source, however many sounds it started.
  EXPECT_EQ(Kinds(), (std::vector<AudioCallKind>{AudioCallKind::Play, AudioCallKind::PlayOneShot,
                                                  AudioCallKind::Pause, AudioCallKind::Resume}));
}

TEST_F(AudioTest, ChangingTheClipStopsTheOldOne) {
  AudioSource& s = Speaker("Theme");
  s.Play();
  s.SetClip("Theme");  // the same clip changes nothing
  EXPECT_TRUE(s.isPlaying());
  s.SetClip("Hit");
  EXPECT_FALSE(s.isPlaying());
  EXPECT_EQ(Kinds(), (std::vector<AudioCallKind>{AudioCallKind::Play, AudioCallKind::Stop}));
}

TEST_F(AudioTest, NothingIsHeardWhileNoListenerIsOn) {
  // Reads the latest master volume sent. back() needs at least one such call, and the world has
  // already made one before any listener exists.
  const auto master = [&] { return device.CallsOf(AudioCallKind::MasterVolume).back().volume; };
  EXPECT_EQ(master(), 0.0f);
  AudioListener* a = nullptr;
  AudioListener* b = nullptr;
  world.LoadSceneNow(0, "s", [&](Scene& s) {
    a = &s.CreateObject("camera").AddComponent<AudioListener>();
    b = &s.CreateObject("loading camera").AddComponent<AudioListener>();
  });
  EXPECT_EQ(master(), 1.0f);
  AudioListener::SetVolume(world, 0.5f);
  EXPECT_EQ(master(), 0.5f);
  AudioListener::SetVolume(world, 7.0f);
  EXPECT_EQ(AudioListener::volume(world), 1.0f);
  // Puts 0.5 back after the clamped 7, so the next checks can tell a kept volume from a reset to
  // 1.
  AudioListener::SetVolume(world, 0.5f);
  b->SetEnabled(false);  // the loading scene's listener goes off; the other one still hears
  EXPECT_EQ(master(), 0.5f);
  a->gameObject().SetActive(false);
  EXPECT_EQ(master(), 0.0f);
  EXPECT_EQ(world.audio().listenersOn(), 0);
  // Both listeners are off already. Unloading them must not count them off a second time, or the
  // number would fall below zero.
  world.UnloadAllScenes();
  EXPECT_EQ(world.audio().listenersOn(), 0);
}

TEST_F(AudioTest, ABackendCanReplaceTheDevice) {
  // Writes to counters in the test body, because the device itself is handed over to the audio
  // system. The fixture's device still refers to the first one, so this test does not read it.
  struct CountingDevice : AudioDevice {
    int* plays;
    float* master;
    CountingDevice(int* p, float* m) : plays(p), master(m) {}
    void Play(const AudioPlay&) override { ++*plays; }
    void Stop(AudioSourceId) override {}
    void Pause(AudioSourceId) override {}
    void Resume(AudioSourceId) override {}
    void SetVolume(AudioSourceId, float) override {}
    void SetMute(AudioSourceId, bool) override {}
    void SetLoop(AudioSourceId, bool) override {}
    void SetMasterVolume(float v) override { *master = v; }
  };
  int plays = 0;
  // Volumes are clamped to 0 to 1, so -1 shows that no call has arrived yet.
  float master = -1;
  world.audio().SetDevice(std::make_unique<CountingDevice>(&plays, &master));
  EXPECT_EQ(world.audio().recording(), nullptr);
  EXPECT_EQ(master, 0.0f);  // told the master volume at once
  // A null device is refused and the counting one stays in place, which the Play below confirms by
  // reaching it.
  world.audio().SetDevice(nullptr);
  EXPECT_TRUE(Log::Contains("refused a null audio device"));
  Speaker("Hit").Play();
  EXPECT_EQ(plays, 1);
}

TEST_F(AudioTest, TheCatalogueSkipsBadEntriesAndKeepsTheRest) {
  // The process id in the name keeps test processes running at the same time from writing to one
  // another's file.
  const std::filesystem::path file =
      std::filesystem::temp_directory_path() / ("dojo-clips-" + std::to_string(::getpid()) + ".json");
  // The temporary stream closes at the end of this statement, so the text is on disk before
  // LoadFile reads it. Opening the file again later replaces its contents.
  std::ofstream(file) << R"({"clips": [
      {"name": "Punch", "length": 0.35, "file": "punch.wav"},
      {"length": 1.0},
      {"name": "Bad", "length": -1},
      {"name": "Text", "length": "long"},
      {"name": "NoLength"}
  ]})";
  AudioClipLibrary library;
  library.LoadFile(file.string());
  ASSERT_NE(library.Find("Punch"), nullptr);
  EXPECT_EQ(library.Find("Punch")->length, 0.35);
  EXPECT_EQ(library.Find("Punch")->file, "punch.wav");
  // A missing length is accepted and read as 0, while a negative or non-numeric one drops the
  // entry. That leaves Punch and NoLength.
  EXPECT_EQ(library.LengthOf("NoLength"), 0.0);
  EXPECT_EQ(library.size(), 2u);
  // Messages count entries from 0, so clip 1 is the second one in the list.
  EXPECT_TRUE(Log::Contains("'" + file.string() + "' clip 1: needs a \"name\""));
  EXPECT_TRUE(Log::Contains("clip 2: 'Bad' needs a \"length\""));
  EXPECT_TRUE(Log::Contains("clip 3: 'Text' needs a \"length\""));

  std::ofstream(file) << "{ not json";
  AudioClipLibrary broken;
  broken.LoadFile(file.string());
  EXPECT_EQ(broken.size(), 0u);
  EXPECT_TRUE(Log::Contains("is not valid JSON"));
  std::filesystem::remove(file);

  // The file has just been removed and the log must be empty before this load, as any line at all
  // fails the check.
  Log::Clear();
  AudioClipLibrary none;
  none.LoadFile(file.string());
  EXPECT_EQ(none.size(), 0u);
  EXPECT_TRUE(Log::Lines().empty());  // no catalogue yet is no error
}

}  // namespace
