/*
 * Checks a World's ad, consent, games and URL services on a headless runner, where frames advance
 * only when a test steps them. A shared rule runs through the tests: an answer isn't given inside
 * the call that caused it but on a later frame, and it is dropped if its receiver has gone by
 * then. The usual order is therefore to configure, load a scene, register a listener, make the
 * call, check that nothing was heard, step, and compare. The ad notices carry the frame they
 * arrived in, so timing is tested along with content.
 */
#include "engine/platform/services.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "engine/backend/headless/headless_runner.h"
#include "engine/core/log.h"
#include "engine/core/world.h"
#include "engine/platform/local_ad_service.h"
#include "engine/platform/local_consent_dialog.h"
#include "engine/platform/local_games_service.h"
#include "engine/platform/modal_overlay.h"
#include "engine/time/time.h"

using namespace engine;

namespace {

// Writes every notice, with the frame it arrived in, into a list the test owns, so the list
// outlives the listener.
struct AdProbe : Component, AdListener {
  // May stay null, in which case notices aren't recorded.
  std::vector<std::string>* out = nullptr;
  std::function<void(const std::string&, ShowResult)> onFinished;
  // Writes entries such as "5 start reviveVideo". The tests rely on this form: they build the same
  // prefix with Frame, or read the leading number back.
  void Note(const std::string& s) {
    if (out) out->push_back(std::to_string(world().frameCount()) + " " + s);
  }
  void OnAdReady(const std::string& p) override { Note("ready " + p); }
  // The message is left out, so the expected lists don't depend on its wording.
  void OnAdError(const std::string&) override { Note("error"); }
  void OnAdStart(const std::string& p) override { Note("start " + p); }
  void OnAdFinished(const std::string& p, ShowResult r) override {
    // Noted before the callback runs, so the list keeps its order even if the callback starts
    // another show.
    Note("finished " + p + " " + ToString(r));
    if (onFinished) onFinished(p, r);
  }
};

// Has no behaviour of its own; it serves as the owner or subscriber whose destruction is meant to
// end a callback.
struct Plain : Component {};

// Member order matters here. The notes come before the World and so outlive the probes that point
// at them, while the runner comes after the World it drives and is destroyed first. The probe
// belongs to its scene, and the pointer is stale once that scene is unloaded.
struct ServicesTest : ::testing::Test {
  std::vector<std::string> notes;
  World world;
  HeadlessRunner run{world};
  AdProbe* probe = nullptr;

  void SetUp() override { Log::Clear(); }

  // Replaces the service settings, leaving the other fields at their defaults. With a length of 0
  // a scripted ad ends in the same frame in which it starts.
  void Configure(AdMode mode, double adSeconds = 0) {
    ServicesConfig c;
    c.ads = mode;
    c.adSeconds = adSeconds;
    world.services().Configure(c);
  }
  // A scene whose listener registers and initialises at load, as the game's ad managers do.
  void LoadListenerScene(bool initialise = true) {
    world.LoadSceneNow(0, "ads", [&](Scene& s) {
      probe = &s.CreateObject("AdsManager").AddComponent<AdProbe>();
      probe->out = &notes;
    });
    ads().SetListener(*probe);
    if (initialise) ads().Initialise("1234567", true);
    // The ready notices arrive in this frame. Clearing afterwards lets each test begin with an
    // empty list, whether or not the service was initialised.
    run.StepFrame();
    notes.clear();
  }
  AdService& ads() { return world.services().ads(); }
  LocalAdService& local() { return *world.services().localAds(); }
  // The prefix that Note would write so many frames from now: at frame 4, Frame(1) gives "5 ".
  // Take it before stepping, since it counts from the current frame.
  std::string Frame(int ahead) const { return std::to_string(world.frameCount() + ahead) + " "; }
};

// --- ad service -----------------------------------------------------------------------------------

TEST_F(ServicesTest, ScriptedShowGivesStartThenOneOutcomeOnTheNextFrameNeverInsideTheCall) {
  struct Case {
    AdMode mode;
    std::vector<std::string> tail;  // after the start notice
  };
  const std::vector<Case> cases = {
      {AdMode::Finish, {"finished rewardedVideo Finished"}},
      {AdMode::Skip, {"finished rewardedVideo Skipped"}},
      {AdMode::Fail, {"error", "finished rewardedVideo Failed"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(ToString(c.mode));
    Configure(c.mode);
    notes.clear();
    LoadListenerScene();
    ads().Show("rewardedVideo");
    EXPECT_TRUE(notes.empty()) << "a notice arrived inside Show";
    // Worked out before any step. For a failing ad the list must then be start, error and
    // finished, all with this one number.
    const std::string next = Frame(1);
    std::vector<std::string> expected = {next + "start rewardedVideo"};
    for (const auto& t : c.tail) expected.push_back(next + t);
    // The notices are due in the first of these frames; the other four would expose one that came
    // late or twice.
    run.StepFrames(5);
    EXPECT_EQ(notes, expected);
    EXPECT_FALSE(local().isShowing());
  }
}

TEST_F(ServicesTest, ScriptedOutcomeWaitsForTheAdLengthInRealTimeEvenAtTimeScaleZero) {
  Configure(AdMode::Finish, 1.0);
  LoadListenerScene();
  // Stops game time, so only a clock that ignores the scale can bring the ad to its end.
  world.time().SetTimeScale(0);
  ads().Show("examTicketVideo");
  // One second is sixty frames. After 59 of them only the start notice may be there, and the
  // sixtieth brings the outcome.
  run.StepFrames(59);
  ASSERT_EQ(notes.size(), 1u);
  EXPECT_NE(notes[0].find("start examTicketVideo"), std::string::npos);
  run.StepFrame();
  ASSERT_EQ(notes.size(), 2u);
  EXPECT_NE(notes[1].find("finished examTicketVideo Finished"), std::string::npos);
}

TEST_F(ServicesTest, RefusedShowsGiveAnErrorThenFailedOnTheNextFrame) {
  // Three reasons to refuse a show: the service was not initialised, no ads are available, or the
  // placement is unknown. The answer is the same for each, an error and then a failed result with
  // no start notice, so a listener that waits for the result isn't left hanging.
  struct Case {
    const char* name;
    AdMode mode;
    bool initialise;
    const char* placement;
  };
  const Case cases[] = {
      {"before initialise", AdMode::Finish, false, "rewardedVideo"},
      {"unavailable", AdMode::Unavailable, true, "rewardedVideo"},
      {"unknown placement", AdMode::Finish, true, "bannerVideo"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Configure(c.mode);
    LoadListenerScene(c.initialise);
    ads().Show(c.placement);
    EXPECT_TRUE(notes.empty());
    const std::string next = Frame(1);
    run.StepFrames(3);
    EXPECT_EQ(notes,
              (std::vector<std::string>{next + "error", next + "finished " + c.placement + " Failed"}));
    notes.clear();
  }
}

TEST_F(ServicesTest, BusyShowFailsOnTheNextFrameWhileTheFirstCarriesOn) {
  // In manual mode an ad stays open until the test completes it, which gives the second Show a
  // busy service to run into.
  Configure(AdMode::Manual);
  LoadListenerScene();
  ads().Show("reviveVideo");
  ads().Show("rewardedVideo");
  const std::string next = Frame(1);
  run.StepFrames(10);
  // Unlike the other refusals, a busy one brings no error notice, only the failed result for the
  // second placement.
  EXPECT_EQ(notes,
            (std::vector<std::string>{next + "start reviveVideo", next + "finished rewardedVideo Failed"}));
  EXPECT_TRUE(local().isShowing());
  local().Complete(ShowResult::Finished);
  run.StepFrame();
  // Complete only queues the result. The step delivers it, so it carries the number of the frame
  // just run.
  EXPECT_EQ(notes.back(), Frame(0) + "finished reviveVideo Finished");
  EXPECT_FALSE(local().isShowing());
}

TEST_F(ServicesTest, CompleteTwiceGivesOneResultAndALateCompleteIsIgnored) {
  Configure(AdMode::Manual);
  LoadListenerScene();
  ads().Show("reviveVideo");
  run.StepFrame();
  local().CompleteTwice(ShowResult::Finished);
  // Three completions are now waiting in the same frame. The first one decides the outcome, and
  // this different result must not replace it or be added to it.
  local().Complete(ShowResult::Failed);
  run.StepFrames(5);
  // By now no ad is open, so this call has nothing to finish. The total stays at two notices, the
  // start and one result.
  local().Complete(ShowResult::Skipped);
  run.StepFrames(5);
  EXPECT_EQ(notes.size(), 2u);
  // Cuts off the frame number, which doesn't matter here.
  EXPECT_EQ(notes.back().substr(notes.back().find(' ') + 1), "finished reviveVideo Finished");
}

TEST_F(ServicesTest, AListenerReactingWithANewShowHearsOfItOnALaterFrame) {
  Configure(AdMode::Finish);
  LoadListenerScene();
  int shows = 0;
  probe->onFinished = [&](const std::string& p, ShowResult) {
    // Shows again after the first and second results and stops at the third. That makes three
    // shows with two notices each, six in total, with the finished ones at positions 1, 3 and 5.
    // std::stoll reads the leading frame number and stops at the space.
    if (++shows < 3) ads().Show(p);
  };
  ads().Show("rewardedVideo");
  run.StepFrames(10);
  ASSERT_EQ(notes.size(), 6u);
  // Each finished notice comes one frame after the one before: no delivery inside its own dispatch.
  EXPECT_EQ(std::stoll(notes[3]) - std::stoll(notes[1]), 1);
  EXPECT_EQ(std::stoll(notes[5]) - std::stoll(notes[3]), 1);
}

TEST_F(ServicesTest, DestroyedListenerHearsNothingAndTheNoticeIsDroppedWithALogLine) {
  Configure(AdMode::Manual);
  LoadListenerScene();
  ads().Show("reviveVideo");
  run.StepFrame();
  notes.clear();
  // Loading another scene destroys the listener while its ad is still open. From here on the probe
  // must not be used, but the notes belong to the fixture and can still be read.
  world.LoadSceneNow(1, "menu", [](Scene& s) { s.CreateObject("Other").AddComponent<Plain>(); });
  local().Complete(ShowResult::Finished);
  run.StepFrames(3);
  EXPECT_TRUE(notes.empty());
  // The lost result leaves a trace in both the journal and the log, so a missing reward can be
  // explained later.
  EXPECT_EQ(world.services().journal().Count(ServiceJournal::Kind::Dropped, "finished reviveVideo"), 1u);
  EXPECT_TRUE(Log::Contains("ads: dropped finished reviveVideo Finished"));
}

TEST_F(ServicesTest, AReplacedListenerNeverReceivesALateNotice) {
  Configure(AdMode::Manual);
  LoadListenerScene();
  std::vector<std::string> newNotes;
  AdProbe* old = probe;
  // Without this the scene load would destroy the old probe, and its silence would prove nothing
  // about the replacement.
  world.DontDestroyOnLoad(old->gameObject());  // alive, but no longer the listener
  ads().Show("rewardedVideo");
  run.StepFrame();
  notes.clear();
  world.LoadSceneNow(1, "fight", [&](Scene& s) {
    auto& fresh = s.CreateObject("AdsManager").AddComponent<AdProbe>();
    fresh.out = &newNotes;
    ads().SetListener(fresh);
  });
  local().Complete(ShowResult::Finished);
  run.StepFrame();
  EXPECT_TRUE(notes.empty());
  // The result goes to whoever is the listener on delivery, even though the ad was started under
  // the old one.
  EXPECT_EQ(newNotes, (std::vector<std::string>{Frame(0) + "finished rewardedVideo Finished"}));
}

TEST_F(ServicesTest, InitialiseSendsReadyForEveryPlacementOnceAndHidesTheGameId) {
  Configure(AdMode::Finish);
  world.LoadSceneNow(0, "ads", [&](Scene& s) {
    probe = &s.CreateObject("AdsManager").AddComponent<AdProbe>();
    probe->out = &notes;
  });
  ads().SetListener(*probe);
  ads().Initialise("3456789", true);
  // A second call must change nothing: the first id and test mode stay, and each placement is
  // announced only once.
  ads().Initialise("0000000", false);
  EXPECT_TRUE(notes.empty());
  run.StepFrames(5);
  // No frame has run before this in the fresh World, so the first step is frame 1.
  EXPECT_EQ(notes, (std::vector<std::string>{"1 ready rewardedVideo", "1 ready examTicketVideo",
                                             "1 ready reviveVideo"}));
  EXPECT_EQ(local().gameId(), "3456789");
  EXPECT_TRUE(local().testMode());
  // The id can be read from the service but must not appear in the log or the journal.
  EXPECT_FALSE(Log::Contains("3456789"));
  EXPECT_FALSE(world.services().journal().Count("3456789"));

  Configure(AdMode::Unavailable);
  // The listener is registered again after the new configuration, so the silence below comes from
  // the mode and not from a missing listener.
  ads().SetListener(*probe);
  notes.clear();
  ads().Initialise("3456789", true);
  run.StepFrames(3);
  EXPECT_TRUE(notes.empty());
}

// --- interactive test ad --------------------------------------------------------------------------

Vec2 Centre(const ModalOverlay::Button& b) {
  return {b.rect.x + b.rect.width / 2, b.rect.y + b.rect.height / 2};
}

// The whole test runs at time scale zero, so the bar has to fill in real time even while the game
// is paused.
TEST_F(ServicesTest, InteractiveAdClosesOnlyWhenTheBarIsFullAndTakesEveryPress) {
  Configure(AdMode::Interactive, 3.0);
  LoadListenerScene();
  world.time().SetTimeScale(0);
  ads().Show("rewardedVideo");
  // The panel is there as soon as Show returns, before any frame has run. Only the notices wait.
  auto overlays = world.services().overlays();
  ASSERT_EQ(overlays.size(), 1u);
  // Refers to the open panel, so it is last used for the press on CLOSE that ends the ad.
  ModalOverlay& ad = *overlays[0];
  EXPECT_EQ(ad.title(), "TEST AD");
  EXPECT_EQ(ad.lines().at(0), "rewardedVideo");
  EXPECT_EQ(ad.FindButton("FAIL"), nullptr) << "FAIL is for developer builds only";
  ASSERT_NE(ad.FindButton("CLOSE"), nullptr);
  // The button exists from the start but refuses a press until the bar is full.
  EXPECT_FALSE(ad.Press("CLOSE"));

  run.StepSeconds(1.5);
  // 1.5 of 3 seconds is half. The tolerance of 0.02 is about 3.6 frames out of 180.
  EXPECT_NEAR(ad.progress(), 0.5f, 0.02f);
  // The return value says whether the press was taken. Were it false here, the press could go on
  // to the game underneath.
  EXPECT_TRUE(world.services().PressOverlayAt({5, 5})) << "a press beside the buttons is still taken";
  EXPECT_TRUE(local().isShowing());
  run.StepSeconds(1.5);
  EXPECT_TRUE(ad.FindButton("CLOSE")->enabled);
  world.services().PressOverlayAt(Centre(*ad.FindButton("CLOSE")));
  EXPECT_FALSE(world.services().overlayOpen());
  // Only the start notice so far. The panel is already closed, but the result has yet to be
  // delivered.
  EXPECT_EQ(notes.size(), 1u) << "the ending waits for the next dispatch";
  run.StepFrame();
  EXPECT_EQ(notes.back(), Frame(0) + "finished rewardedVideo Finished");
}

TEST_F(ServicesTest, InteractiveSkipAndDeveloperFail) {
  Configure(AdMode::Interactive, 3.0);
  LoadListenerScene();
  ads().Show("reviveVideo");
  world.services().overlays().at(0)->Press("SKIP");
  run.StepFrame();
  EXPECT_EQ(notes.back(), Frame(0) + "finished reviveVideo Skipped");

  WorldOptions devOptions;
  // The developer flag is passed when a World is built, so the FAIL button needs a second World
  // beside the fixture's.
  devOptions.developerBuild = true;
  World dev(devOptions);
  HeadlessRunner devRun(dev);
  std::vector<std::string> devNotes;
  dev.LoadSceneNow(0, "ads", [&](Scene& s) {
    auto& p = s.CreateObject("AdsManager").AddComponent<AdProbe>();
    p.out = &devNotes;
    dev.services().ads().SetListener(p);
  });
  dev.services().ads().Initialise("1234567", true);
  dev.services().ads().Show("reviveVideo");
  ASSERT_TRUE(dev.services().overlays().at(0)->Press("FAIL"));
  devRun.StepFrame();
  // No frame was stepped between loading and the press, so the result arrives in this World's
  // frame 1.
  EXPECT_EQ(devNotes.back(), "1 finished reviveVideo Failed");
}

// --- consent --------------------------------------------------------------------------------------

struct ConsentTest : ServicesTest {
  // Counts the runs of the consent callback. The fixture's callback adds 1, so a test can add
  // another amount to tell a second callback apart.
  int closed = 0;
  // Belongs to the scene loaded last, and is valid only until that scene is unloaded or the object
  // is destroyed.
  Plain* owner = nullptr;
  void LoadPolicyScene(int index = 0) {
    world.LoadSceneNow(index, "menu",
                       [&](Scene& s) { owner = &s.CreateObject("PolicyMenu").AddComponent<Plain>(); });
    // Shown only after the load, because the dialog is tied to the owner and the owner has to
    // exist first.
    world.services().consent().Show(*owner, "https://terms.example", "https://privacy.example",
                                    [&] { ++closed; });
  }
  LocalConsentDialog& dialog() { return *world.services().localConsent(); }
};

TEST_F(ConsentTest, AcceptClosesThePanelAndCallsBackOnceOnTheNextFrame) {
  LoadPolicyScene();
  ModalOverlay* panel = world.services().overlays().at(0);
  EXPECT_EQ(panel->title(), "Terms of Service");
  EXPECT_EQ(panel->lines().at(0),
            "By pressing ACCEPT you agree to the Terms of Service and the Privacy Policy.");
  // Its callback would add 100, so the final check for exactly 1 also proves that this second
  // request was neither queued nor merged with the first.
  world.services().consent().Show(*owner, "x", "y", [&] { closed += 100; });  // ignored while open
  // Opens one link through the button and the next through the method. Both must reach the list of
  // opened addresses, and neither may close the panel.
  world.services().PressOverlayAt(Centre(*panel->FindButton("TERMS OF SERVICE")));
  dialog().OpenPrivacy();
  EXPECT_EQ(dialog().openedUrls(),
            (std::vector<std::string>{"https://terms.example", "https://privacy.example"}));
  EXPECT_TRUE(dialog().isShowing());

  world.services().PressOverlayAt(Centre(*panel->FindButton("ACCEPT")));
  EXPECT_FALSE(dialog().isShowing());
  EXPECT_EQ(closed, 0);
  // Accepting again, with the panel closed and the callback still waiting, must not queue a second
  // callback.
  dialog().Accept();
  run.StepFrames(3);
  EXPECT_EQ(closed, 1);
}

TEST_F(ConsentTest, SceneUnloadRemovesTheOpenPanelWithoutTheCallbackAndTheNextSceneAsksAgain) {
  LoadPolicyScene(0);
  run.StepFrame();
  // A request is ignored while a panel is open. The second one can therefore only show if
  // unloading the first scene really removed its panel.
  LoadPolicyScene(1);
  EXPECT_TRUE(dialog().isShowing()) << "the new scene's panel opens; the old one went with its scene";
  world.LoadSceneNow(2, "fight", [](Scene&) {});
  EXPECT_FALSE(dialog().isShowing());
  // Nothing is open any more, so this must not bring back the callback of a scene that has gone.
  dialog().Accept();
  run.StepFrames(3);
  EXPECT_EQ(closed, 0);
}

TEST_F(ConsentTest, AnOwnerDestroyedBeforeTheCallbackIsNotCalled) {
  LoadPolicyScene();
  // The acceptance is queued here and would be delivered on the next frame; the owner is destroyed
  // in between.
  dialog().Accept();
  world.UnloadScene(owner->gameObject().scene());  // the panel is closed already; only the owner goes
  run.StepFrames(3);
  EXPECT_EQ(closed, 0);
  // The dropped callback must be written down in the journal exactly once.
  EXPECT_EQ(world.services().journal().Count(ServiceJournal::Kind::Dropped, "consent"), 1u);

  LoadPolicyScene(1);
  // This time the owner goes while the panel is still open, so the panel itself has to disappear.
  world.Destroy(owner->gameObject());
  run.StepFrames(2);
  EXPECT_FALSE(dialog().isShowing()) << "a panel nobody can hear would block input for good";
}

// --- games service --------------------------------------------------------------------------------

struct GamesTest : ServicesTest {
  LocalGamesService& games() { return *world.services().localGames(); }
  // Both subscribers live in the loaded scene. Two separate objects let a test destroy one and
  // keep the other.
  Plain* a = nullptr;
  Plain* b = nullptr;
  void LoadScene() {
    world.LoadSceneNow(0, "menu", [&](Scene& s) {
      a = &s.CreateObject("ScoreManager").AddComponent<Plain>();
      b = &s.CreateObject("Other").AddComponent<Plain>();
    });
  }
};

TEST_F(GamesTest, InitialiseCompleteComesOneFrameLaterToTheSubscribersPresentThen) {
  LoadScene();
  std::vector<std::string> heard;
  games().SubscribeInitialiseComplete(*a, [&] { heard.push_back("a" + std::to_string(world.frameCount())); });
  const auto gone = games().SubscribeInitialiseComplete(*b, [&] { heard.push_back("gone"); });
  games().Initialise(false, true, true);
  // Removed after Initialise but before the notice is due, so it must stay silent. The next
  // subscriber joins in the same gap and must be called: the list counts as it stands on delivery,
  // not as it stood at the call.
  games().UnsubscribeInitialiseComplete(gone);
  games().SubscribeInitialiseComplete(*b,
                                      [&] { heard.push_back("late" + std::to_string(world.frameCount())); });
  EXPECT_TRUE(heard.empty());
  EXPECT_FALSE(games().signedIn());
  run.StepFrames(3);
  EXPECT_EQ(heard, (std::vector<std::string>{"a1", "late1"}));
  EXPECT_TRUE(games().signedIn());
  ASSERT_EQ(games().initialiseCalls().size(), 1u);
  EXPECT_FALSE(games().initialiseCalls()[0].cloudSave);
  EXPECT_TRUE(games().initialiseCalls()[0].autoSignIn);

  world.Destroy(b->gameObject());
  run.StepFrame();
  games().Initialise(false, true, true);
  run.StepFrames(2);
  // Three frames, one after the destruction and then the first of these two make frame 5. Only one
  // entry is added, because the late subscriber was destroyed with its object.
  EXPECT_EQ(heard.back(), "a5") << "each call raises it again; a destroyed subscriber is forgotten";
  EXPECT_EQ(heard.size(), 3u);
}

TEST_F(GamesTest, AHandlerMayUnsubscribeItselfOrAnotherDuringDispatch) {
  LoadScene();
  std::vector<std::string> heard;
  // Captured by reference, so the first handler sees the id of the third one even though that is
  // assigned after the handler was made.
  GamesService::SubscriptionId self = 0, third = 0;
  self = games().SubscribeInitialiseComplete(*a, [&] {
    heard.push_back("self");
    games().UnsubscribeInitialiseComplete(self);
    games().UnsubscribeInitialiseComplete(third);
    // Added in the middle of a dispatch, so it must wait for the next one instead of joining the
    // running round.
    games().SubscribeInitialiseComplete(*a, [&] { heard.push_back("added"); });
  });
  games().SubscribeInitialiseComplete(*b, [&] { heard.push_back("second"); });
  third = games().SubscribeInitialiseComplete(*b, [&] { heard.push_back("third"); });
  games().Initialise(false, true, true);
  run.StepFrames(2);
  // The third handler was removed before its turn came and is skipped, while removing the first
  // one must not make the second lose its turn.
  EXPECT_EQ(heard, (std::vector<std::string>{"self", "second"}));
  games().Initialise(false, true, true);
  run.StepFrames(2);
  EXPECT_EQ(heard, (std::vector<std::string>{"self", "second", "second", "added"}));
}

TEST_F(GamesTest, OfflineNeverSignsInAndRecordsSayNotSignedIn) {
  ServicesConfig c;
  c.games = GamesMode::Offline;
  world.services().Configure(c);
  LoadScene();
  int heard = 0;
  games().SubscribeInitialiseComplete(*a, [&] { ++heard; });
  games().Initialise(false, true, true);
  run.StepFrames(10);
  games().SubmitScore("LeaderBoard", 42);
  EXPECT_EQ(heard, 0);
  // Being offline doesn't discard a score; it is recorded and marked as not signed in.
  EXPECT_FALSE(games().records().at(0).signedIn);
}

TEST_F(GamesTest, ScoresAndUnlocksAreRecordedWithSignInFrameAndRepeat) {
  LoadScene();
  games().Initialise(false, true, true);
  games().SubmitScore("LeaderBoard", 7);  // right away, as the game does: not signed in yet
  run.StepFrames(2);
  // Larger than 32 bits can hold (4294967295 at most), so a narrowing conversion on the way to the
  // record would show.
  games().SubmitScore("LeaderBoard", 9000000000LL);
  games().UnlockAchievement("Tutorial");
  games().UnlockAchievement("Demon");
  games().UnlockAchievement("Tutorial");
  const auto& r = games().records();
  // Two scores and three unlocks. A repeated unlock is kept and marked instead of being dropped,
  // and the mark goes by id: "Demon" in between is new, and only the second "Tutorial" counts as a
  // repeat.
  ASSERT_EQ(r.size(), 5u);
  EXPECT_FALSE(r[0].signedIn);
  EXPECT_EQ(r[0].frame, 0);
  EXPECT_TRUE(r[1].signedIn);
  EXPECT_EQ(r[1].value, 9000000000LL);
  // Records carry the frame of the call itself, so this one says 2 after two steps while the first
  // says 0.
  EXPECT_EQ(r[1].frame, 2);
  EXPECT_EQ(r[2].kind, GamesRecord::Kind::Achievement);
  EXPECT_FALSE(r[2].repeat);
  EXPECT_FALSE(r[3].repeat);
  EXPECT_TRUE(r[4].repeat);
  EXPECT_EQ(r[4].id, "Tutorial");
}

// Same helper as in sdl_test.cpp. Each copy sits in an unnamed namespace, so the two types don't
// clash when both files are linked into one program.
struct TempFolder {
  std::filesystem::path path;
  explicit TempFolder(const std::string& name)
      : path(std::filesystem::temp_directory_path() / (name + std::to_string(::getpid()))) {
    std::filesystem::remove_all(path);
    std::filesystem::create_directories(path);
  }
  ~TempFolder() { std::filesystem::remove_all(path); }
};

TEST_F(GamesTest, RecordsAreAppendedAsJsonLinesInTheDataFolder) {
  TempFolder folder("dojo_games_");
  ServicesConfig c;
  c.dataFolder = folder.path.string();
  world.services().Configure(c);
  LoadScene();
  games().SubmitScore("LeaderBoard", 12);
  games().UnlockAchievement("Stylin");
  games().UnlockAchievement("Stylin");
  // Read while the service is still alive, so each record must have reached the file by the time
  // its call returned.
  std::ifstream in(folder.path / "local_games_service.jsonl");
  std::vector<nlohmann::json> lines;
  // One JSON object per line. A line that was cut short would make parse throw and fail the test.
  for (std::string line; std::getline(in, line);) lines.push_back(nlohmann::json::parse(line));
  ASSERT_EQ(lines.size(), 3u);
  EXPECT_EQ(lines[0]["kind"], "score");
  EXPECT_EQ(lines[0]["value"], 12);
  EXPECT_EQ(lines[0]["signedIn"], false);
  EXPECT_EQ(lines[2]["id"], "Stylin");
  EXPECT_EQ(lines[2]["repeat"], true);
  std::error_code ec;
  EXPECT_EQ(std::filesystem::directory_iterator(folder.path, ec)->path().filename(),
            "local_games_service.jsonl");
}

TEST_F(GamesTest, AWriteErrorLogsALineAndPlayGoesOn) {
  TempFolder folder("dojo_games_ro_");
  std::filesystem::create_directories(folder.path /
                                      "local_games_service.jsonl");  // a folder where the file goes
  ServicesConfig c;
  c.dataFolder = folder.path.string();
  world.services().Configure(c);
  LoadScene();
  // The last byte isn't valid UTF-8, which nlohmann::json refuses to write out by default. The id
  // is thus a second obstacle beside the blocked path, and together they may cost one log line but
  // not the record in memory.
  games().UnlockAchievement("Tutorial\xff");
  run.StepFrame();
  EXPECT_EQ(Log::Count("games: could not append"), 1u);
  EXPECT_EQ(games().records().size(), 1u);
}

// --- configuration --------------------------------------------------------------------------------

TEST(ServicesConfigTest, OnlyDeveloperBuildsReadTheServiceFlags) {
  // The last entry isn't a service flag and must be passed over without disturbing the others.
  const std::vector<std::string> args = {"--ads=skip", "--games=offline", "--ad-seconds=0.5", "--frames"};
  const auto dev = ServicesConfig::FromArgs(args, true);
  EXPECT_EQ(dev.ads, AdMode::Skip);
  EXPECT_EQ(dev.games, GamesMode::Offline);
  EXPECT_DOUBLE_EQ(dev.adSeconds, 0.5);
  // The same arguments in a player's build: each value falls back to its default, so a player
  // can't switch the ads off from the command line.
  const auto player = ServicesConfig::FromArgs(args, false);
  EXPECT_EQ(player.ads, AdMode::Interactive);
  EXPECT_EQ(player.games, GamesMode::Online);
  EXPECT_DOUBLE_EQ(player.adSeconds, ServicesConfig::kDefaultAdSeconds);
}

// Text that can't be used keeps the default, while a proper number out of range is moved to the
// nearest limit. So -2 becomes 0 and 1e9 becomes the maximum, but "nan" and "4x" leave the default
// of 3; "4x" must not be read as 4.
TEST(ServicesConfigTest, BadValuesKeepTheDefaultOrClamp) {
  struct Case {
    const char* flag;
    AdMode ads;
    double seconds;
  };
  const Case cases[] = {
      {"--ads=sometimes", AdMode::Interactive, 3},
      {"--ad-seconds=-2", AdMode::Interactive, 0},
      {"--ad-seconds=nan", AdMode::Interactive, 3},
      {"--ad-seconds=4x", AdMode::Interactive, 3},
      {"--ad-seconds=1e9", AdMode::Interactive, ServicesConfig::kMaxAdSeconds},
      {"--ads=manual", AdMode::Manual, 3},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.flag);
    const auto config = ServicesConfig::FromArgs({c.flag}, true);
    EXPECT_EQ(config.ads, c.ads);
    EXPECT_DOUBLE_EQ(config.adSeconds, c.seconds);
  }
}

}  // namespace

namespace {

TEST_F(ServicesTest, OpenUrlGoesThroughTheOpenerAndIsJournaled) {
  std::vector<std::string> opened;
  world.services().OpenURL("https://example.com/");  // no opener yet: journaled only
  world.services().SetUrlOpener([&opened](const std::string& address) { opened.push_back(address); });
  world.services().OpenURL("https://example.com/a");
  // The first address was requested before an opener was set, and it isn't replayed once there is
  // one.
  EXPECT_EQ(opened, (std::vector<std::string>{"https://example.com/a"}));
  // The first address is also the beginning of the second, so this search text matches both
  // journal entries, including the one made without an opener.
  EXPECT_EQ(world.services().journal().Count(ServiceJournal::Kind::Call, "OpenURL https://example.com/"), 2u);
}

}  // namespace
