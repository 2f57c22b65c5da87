/*
 * Plays one fight in a headless world from a single seed and decides whether it held up. Run seeds
 * the store, loads the fight scene and then loops: queue touches, step a frame, and compare
 * Watched::Fingerprint with the frame before to time how long nothing has changed. When the loop
 * ends it counts objects and notes the stored values while the world still lives. The store is
 * reopened only once that world is gone. The first check that fails sets report.failure, and the
 * later ones are then skipped.
 */
#include "tests/soak/fight_soak.h"

#include <cmath>
#include <exception>
#include <functional>
#include <map>
#include <string_view>

#include "common/current_exam.h"
#include "common/save_keys.h"
#include "common/scene_index.h"
#include "common/scene_names.h"
#include "common/tags.h"
#include "engine/anim/animator.h"
#include "engine/backend/headless/headless_runner.h"
#include "engine/core/scene.h"
#include "engine/core/world.h"
#include "engine/input/input.h"
#include "engine/platform/scene_manager.h"
#include "engine/store/prefs.h"
#include "engine/time/time.h"
#include "fight/score.h"
#include "fighter/player.h"
#include "opponent/bag.h"
#include "scenes/scene_list.h"
#include "tests/soak/soak_gestures.h"

namespace fs = std::filesystem;

namespace {

// Played time is the sum of these steps, not a reading of the world's clock, so it has to match
// the step StepFrame takes.
constexpr double kFrame = 1.0 / 60.0;
// The fighter's knock-out ends the duel; the end screen is watched this long, then the fight ends.
constexpr double kAfterKnockOut = 8;

// The keys the store checks look at after the run: what a player would miss.
constexpr std::string_view kWatchedInts[] = {SaveKeys::kCurrentMoney, SaveKeys::kCurrentExperience,
                                             SaveKeys::kCurrentBelt,  SaveKeys::kExamTickets,
                                             SaveKeys::kBlueCoins,    SaveKeys::kCurrentExam};

// Sums over the world's whole scene list, not just the active scene, so objects piling up in
// another loaded scene count too.
std::size_t LiveObjects(engine::World& world) {
  std::size_t n = 0;
  for (const auto& scene : world.scenes()) n += scene->objects().size();
  return n;
}

// Refs, not pointers: a restart of the fight rebuilds the scene under the soak's feet.
struct Watched {
  engine::Ref<Player> player;
  engine::Ref<Bag> bag;
  engine::Ref<Score> score;
  engine::Ref<engine::Animator> playerAnim;
  engine::Ref<engine::Animator> bagAnim;
  engine::Ref<engine::Object> camera;
  // Camera x at the last Find: the zero from which camera travel is measured.
  float cameraStartX = 0;

  // Any lookup may come back null, and the readers below test each ref before using it. Run calls
  // this again after a restart, which also takes a new camera origin, so travel from the earlier
  // scene is not counted.
  void Find(engine::World& world) {
    engine::Object* p = world.FindWithTag(ObjectTag::kPlayer);
    engine::Object* b = world.FindWithTag(ObjectTag::kBag);
    engine::Object* s = world.Find(SceneName::kScore);
    player = p ? p->GetComponent<Player>() : nullptr;
    bag = b ? b->GetComponent<Bag>() : nullptr;
    score = s ? s->GetComponent<Score>() : nullptr;
    playerAnim = p ? p->GetComponentInChildren<engine::Animator>() : nullptr;
    bagAnim = b ? b->GetComponentInChildren<engine::Animator>() : nullptr;
    camera = world.Find(SceneName::kMainCamera);
    cameraStartX = camera ? camera->transform().position().x : 0;
  }

  // Everything that moves when the fight goes on: who does what, who has how much left.
  std::size_t Fingerprint(engine::World& world) const {
    std::size_t h = std::hash<int>()(world.sceneManager().activeSceneIndex());
    // Folds each value into the running hash, so order matters as well as value. Fingerprints are
    // only compared within one run, so a new field can be mixed in freely, but a field that
    // changes by itself on every frame would hide stalls.
    auto mix = [&h](std::size_t v) { h ^= v + 0x9e3779b97f4a7c15ULL + (h << 6) + (h >> 2); };
    if (player) {
      mix(std::hash<int>()(player->playerHealth));
      mix(player->controlsBool);
      mix(player->KnockOutBool);
      // Rounded to tenths so that tiny jitter does not pass for progress: 3.12 and 3.14 both give
      // 31, while 3.16 gives 32.
      mix(std::hash<float>()(std::round(player->transform().position().x * 10)));
    }
    if (bag) mix(std::hash<float>()(bag->health.CurrentVal()));
    if (score) mix(std::hash<int>()(score->score));
    // Only the state's name is mixed in, not how far its clip has played, so an idle loop going
    // round counts as no change.
    if (playerAnim) mix(std::hash<std::string>()(playerAnim->currentStateName()));
    if (bagAnim) mix(std::hash<std::string>()(bagAnim->currentStateName()));
    return h;
  }

  // Travel counts in either direction and must exceed 1: from a start of 0, 1.5 or -1.5 matches
  // with the controls off, and exactly 1 does not. With the player or the camera missing the
  // answer is false, so the stall counts as a real one.
  bool LooksLikeTheStageDashWait() const {
    return player && !player->controlsBool && camera && std::fabs(camera->transform().position().x - cameraStartX) > 1;
  }
  std::string Describe() const {
    std::string d = "fighter ";
    d += player ? (std::string("controls ") + (player->controlsBool ? "on" : "off") + ", state '" +
                   (playerAnim ? playerAnim->currentStateName() : "?") + "'")
                : "missing";
    d += "; bag state '" + (bagAnim ? bagAnim->currentStateName() : std::string("?")) + "'";
    if (camera) d += "; camera moved " + std::to_string(camera->transform().position().x - cameraStartX);
    return d;
  }
};

// Runs before the fight scene is loaded, so the scene starts from these values. A belt exam writes
// the same belt number as both the exam and the current belt.
void SeedStore(engine::Prefs& prefs, const SoakFightSetup& setup) {
  switch (setup.mode) {
    case SoakMode::Endless: prefs.SetInt(SaveKeys::kCurrentExam, CurrentExam::kEndless); break;
    case SoakMode::Tutorial: prefs.SetInt(SaveKeys::kCurrentExam, CurrentExam::kTutorial); break;
    case SoakMode::BeltExam:
      prefs.SetInt(SaveKeys::kCurrentExam, setup.belt);
      prefs.SetInt(SaveKeys::kDoingExam, DoingExamCode::kExamChosen);
      prefs.SetInt(SaveKeys::kCurrentBelt, setup.belt);
      break;
  }
  prefs.SetInt(SaveKeys::kTutorialComplete, setup.mode == SoakMode::Tutorial ? 0 : 1);
}

// The store as the fight left it must come back whole: same values, no file set aside.
std::string CheckStoreReopens(const fs::path& file, const std::map<std::string, int>& expected) {
  // The fight's world was destroyed on leaving Run's try block, so this second store has to get
  // its values from the file, not from the first one's memory.
  auto reopened = engine::Prefs::Open(file.string());
  if (!reopened->persistent()) return "the store did not reopen from its file";
  for (const auto& entry : fs::directory_iterator(file.parent_path())) {
    if (entry.path().filename().string().find(".corrupt-") != std::string::npos) {
      return "the store was set aside as unreadable: " + entry.path().string();
    }
  }
  for (const auto& [key, value] : expected) {
    // The default differs from the expected value on purpose, so a lost key cannot pass: if 5 was
    // expected and the key is gone, GetInt gives 4 and the mismatch is reported.
    if (reopened->GetInt(key, value - 1) != value) {
      return "store key '" + key + "' reopened as " + std::to_string(reopened->GetInt(key, -1)) + ", not " +
             std::to_string(value);
    }
  }
  return {};
}

}  // namespace

const char* ModeName(SoakMode mode) {
  switch (mode) {
    case SoakMode::Endless: return "endless";
    case SoakMode::Tutorial: return "tutorial";
    case SoakMode::BeltExam: return "exam";
  }
  return "?";
}

SoakFightReport FightSoak::Run(const SoakFightSetup& setup) {
  SoakFightReport report;
  report.seed = setup.seed;
  // Files left by an earlier run in this folder would change the starting state, and an old
  // ".corrupt-" file would fail the reopen check.
  fs::remove_all(setup.storeDir);
  fs::create_directories(setup.storeDir);
  const fs::path storeFile = setup.storeDir / "settings.sqlite";
  // Declared outside the try block because it must outlive the world it is filled from.
  std::map<std::string, int> expected;
  try {
    engine::WorldOptions options;
    options.seed = setup.seed;
    options.prefsPath = storeFile.string();
    engine::World world(options);
    engine::HeadlessRunner run(world);
    SeedStore(world.prefs(), setup);
    RegisterGameScenes(world.sceneManager());
    world.sceneManager().LoadNow(SceneIndex::kFight);
    Watched watched;
    watched.Find(world);
    if (setup.deepHealth > 0 && watched.player) watched.player->playerHealth = setup.deepHealth;
    // The xor gives the gestures a different seed from the world's while both still follow from
    // setup.seed.
    SoakGestures gestures(setup.seed ^ 0x5eed, static_cast<float>(world.screen().width),
                          static_cast<float>(world.screen().height));
    std::size_t last = watched.Fingerprint(world);
    double sinceChange = 0, sinceInput = 0, knockedOutFor = 0, played = 0;
    bool stallOpen = false;
    while (played < setup.seconds) {
      const bool touched = gestures.QueueFrame(world.input());
      run.StepFrame();
      ++report.frames;
      played += kFrame;
      // Checked before the watched refs are used: a missing player further down then means a
      // restarted fight, not a departure to another scene.
      if (world.sceneManager().activeSceneIndex() != SceneIndex::kFight) {
        report.leftTheFight = true;
        break;
      }
      if (!watched.player) {  // the fight was restarted
        watched.Find(world);
        // The rebuilt fighter starts with its own health, so the override has to be applied again.
        if (setup.deepHealth > 0 && watched.player) watched.player->playerHealth = setup.deepHealth;
      }
      const std::size_t now = watched.Fingerprint(world);
      const bool paused = world.time().pauseHeld();
      sinceInput = touched ? 0 : sinceInput + kFrame;
      // A held pause freezes the fight legitimately, and so may a long spell without touches.
      // Shorter gaps between gestures do not reset the clock: at 60 frames a second, about 1200
      // unchanged frames in a row make a stall.
      if (now != last || paused || sinceInput > kStallSeconds) {
        sinceChange = 0;
        stallOpen = false;
      } else {
        sinceChange += kFrame;
      }
      last = now;
      const bool down = watched.player && (watched.player->KnockOutBool || watched.player->gameOverBool);
      if (down) {
        report.knockedOut = true;
        // The end screen may stand still without being a stall. knockedOutFor is never reset, so
        // the time after several knock-outs in one run adds up.
        sinceChange = 0;
        knockedOutFor += kFrame;
        if (knockedOutFor > kAfterKnockOut) break;
      }
      if (sinceChange > kStallSeconds && !stallOpen) {
        stallOpen = true;  // one stall is one stall, however long it lasts
        const bool known = setup.knownStageDashStall && watched.LooksLikeTheStageDashWait();
        (known ? report.knownStalls : report.stalls) += 1;
        report.stallNote = std::string(known ? "known stall (stage dash not built)" : "STALL") + " at " +
                           std::to_string(static_cast<int>(played)) + " s: " + watched.Describe();
        if (known) break;  // nothing more will happen in this fight
      }
      // Zero doubles as "not taken yet", so the count is taken once, on the first frame at or past
      // the minute. A fight that ends sooner leaves it at zero and skips the growth check.
      if (report.objectsAtMinute == 0 && played >= kFirstMinute) report.objectsAtMinute = LiveObjects(world);
    }
    report.gameSeconds = played;
    report.objectsAtEnd = LiveObjects(world);
    world.prefs().Flush();
    for (std::string_view key : kWatchedInts) {
      // Keys the store does not hold are left out, so the reopened store is not asked for them.
      if (world.prefs().HasKey(key)) expected[std::string(key)] = world.prefs().GetInt(key);
    }
  } catch (const std::exception& e) {
    // Caught here so that one broken fight becomes a report and the caller can go on to the next
    // seed.
    report.failure = std::string("exception: ") + e.what();
  } catch (...) {
    report.failure = "exception of an unknown type";
  }
  if (report.failure.empty() && report.stalls > 0) report.failure = report.stallNote;
  // With 500 objects at the minute mark, 700 at the end still passes and 701 fails.
  if (report.failure.empty() && report.objectsAtMinute > 0 &&
      report.objectsAtEnd > report.objectsAtMinute + kObjectSlack) {
    report.failure = "live objects grew from " + std::to_string(report.objectsAtMinute) + " at one minute to " +
                     std::to_string(report.objectsAtEnd);
  }
  if (report.failure.empty()) report.failure = CheckStoreReopens(storeFile, expected);
  // After a failure this function leaves the folder in place.
  if (report.failure.empty()) fs::remove_all(setup.storeDir);
  return report;
}
