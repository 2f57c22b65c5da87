/*
 * Builds a board-exam scene from a BoardCast and gives tests the means to strike boards and read
 * the results. A test calls Load first, because SetUp just clears the log and the object pointers
 * are null until then. Load writes the preferences, creates the scene objects and looks up the
 * components the test works with. After that, Hit delivers a blow to a live target, the runner
 * advances frames, and Targets, SlotSprite and Count read what changed.
 */
#pragma once
// A board-exam scene in the order the exam expects (manager, then host), with plain target
// templates and recognisable sprites, on an in-memory store. Hits come from a tagged test box.
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "common/board_exam_names.h"
#include "common/save_keys.h"
#include "common/scene_names.h"
#include "common/tags.h"
#include "engine/backend/headless/headless_runner.h"
#include "engine/core/log.h"
#include "engine/core/world.h"
#include "engine/physics/box_collider_2d.h"
#include "engine/render/sprite.h"
#include "engine/store/prefs.h"
#include "engine/ui/image.h"
#include "fight/exam_manager.h"
#include "fight/state_pattern_exams.h"
#include "fight/target.h"
#include "fighter/player.h"
#include "presentation/audio_manager.h"
#include "progression/player_stats.h"

// Describes what Load puts in the scene. The defaults give a complete one, and a test changes just
// the fields it is about, for example fighter = false to see the exam run without a player.
struct BoardCast {
  std::optional<int> currentExam;  // nothing stored when empty
  int heldBelt = 1;
  int slots = 6;
  // Keep within 0 to 3, since it indexes the three names in Load. At 0 the status lists are empty
  // and the slots start with no sprite.
  int statusSprites = 3;
  bool clearGO = true, mask = true, stats = true, fighter = true;
  // Handed unchanged to the host as greyBeltExamA and greyBeltExamB.
  std::vector<int> sceneSetA{0, 1, 2, 1}, sceneSetB{2, 0, 1, 1, 0};
};

struct BoardExamTest : ::testing::Test {
  // Must stay above run, which holds on to this world from construction.
  engine::World world{engine::WorldOptions{}.WithCallRecords()};
  engine::HeadlessRunner run{world};
  ExamManager* manager = nullptr;
  StatePatternExams* host = nullptr;
  // Null after Load when the cast leaves the fighter out; stats behaves the same way.
  Player* fighter = nullptr;
  PlayerStats* stats = nullptr;
  AudioManager* audio = nullptr;
  engine::Object* hit = nullptr;
  // Kept here as well as in the manager, so a test can compare against the very sprites it was
  // given.
  ExamManager::SpriteList faces, statusA, statusB, statusC;

  // The sprite carries nothing but its name, which is what SlotSprite reports.
  static std::shared_ptr<const engine::Sprite> Named(const std::string& name) {
    auto s = std::make_shared<engine::Sprite>();
    s->name = name;
    return s;
  }

  void SetUp() override { engine::Log::Clear(); }

  void Load(const BoardCast& cast = {}) {
    faces = {Named("face0"), Named("face1"), Named("face2")};
    // The lists are filled by push_back, so a second Load in one test would otherwise double them.
    statusA.clear();
    statusB.clear();
    statusC.clear();
    const char* names[] = {"empty", "mark", "done"};
    for (int i = 0; i < cast.statusSprites; ++i) {
      statusA.push_back(Named(std::string("A-") + names[i]));
      statusB.push_back(Named(std::string("B-") + names[i]));
      // The middle sprite of the third list is "C-flag" where the others have "A-mark" and
      // "B-mark", so three sprites give C-empty, C-flag, C-done.
      statusC.push_back(Named(std::string(i == 1 ? "C-flag" : std::string("C-") + names[i])));
    }
    // Both preferences are written before the scene loads, so components can read them as they
    // start. An empty currentExam writes nothing, which also means a value from an earlier Load
    // stays in place.
    if (cast.currentExam) world.prefs().SetInt(SaveKeys::kCurrentExam, *cast.currentExam);
    world.prefs().SetInt(SaveKeys::kCurrentBelt, cast.heldBelt);
    world.LoadSceneNow(4, "board", [&](engine::Scene& s) {
      if (cast.stats) s.CreateObject(std::string(SceneName::kPlayerStats)).AddComponent<PlayerStats>();
      s.CreateObject(std::string(SceneName::kAudioManager)).AddComponent<AudioManager>();
      if (cast.fighter) {
        auto& f = s.CreateObject(std::string(SceneName::kPlayerPrime));
        f.tag = std::string(ObjectTag::kPlayer);
        f.AddComponent<Player>();
      }
      auto& m = s.CreateObject(std::string(BoardExamName::kExamManager));
      auto& em = m.AddComponent<ExamManager>();
      for (int type = 0; type < 3; ++type) {
        // The function is a recipe applied to the root object of a target: a Target, a trigger
        // collider and one child named "plank". The position in targetArray matches the number in
        // the name.
        em.targetArray.push_back({"BoardTarget" + std::to_string(type), [](engine::Object& root) {
                                    root.AddComponent<Target>();
                                    root.AddComponent<engine::BoxCollider2D>().isTrigger = true;
                                    root.scene().CreateObject("plank").transform().SetParent(&root.transform(), false);
                                  }});
      }
      em.facesBoardList = faces;
      em.baseTasksStatusImgsA = statusA;
      em.baseTasksStatusImgsB = statusB;
      em.baseTasksStatusImgsC = statusC;
      auto& h = s.CreateObject(std::string(BoardExamName::kStatePatternExams));
      auto& sp = h.AddComponent<StatePatternExams>();
      sp.greyBeltExamA = cast.sceneSetA;
      sp.greyBeltExamB = cast.sceneSetB;
      if (cast.mask) {
        auto& mask = s.CreateObject(std::string(BoardExamName::kAllElemMask));
        for (int i = 0; i < cast.slots; ++i) {
          // Each slot is a small chain, Slot, then Face, then FaceImage. The status sprite sits on
          // the slot itself and the face picture two levels down, so code walking the children
          // depends on this nesting.
          auto& slot = s.CreateObject("Slot" + std::to_string(i));
          slot.transform().SetParent(&mask.transform(), false);
          slot.AddComponent<engine::Image>().sprite = statusA.empty() ? nullptr : statusA[0];
          // Slots start hidden, leaving it to the exam to show the ones it uses.
          slot.SetActive(false);
          auto& face = s.CreateObject("Face");
          face.transform().SetParent(&slot.transform(), false);
          auto& image = s.CreateObject("FaceImage");
          image.transform().SetParent(&face.transform(), false);
          image.AddComponent<engine::Image>();
        }
      }
      s.CreateObject(std::string(BoardExamName::kBeltToAchieve)).AddComponent<engine::Image>();
      if (cast.clearGO) s.CreateObject(std::string(BoardExamName::kClearGO));
      // Far from the boards: the test hands its contacts over itself.
      hit = &s.CreateObject("TestHitBox");
      hit->transform().SetLocalPosition({100, 100, 0});
      hit->AddComponent<engine::BoxCollider2D>().isTrigger = true;
    });
    // The manager, host and audio objects are created for every cast, so their lookups are used
    // directly. The fighter and stats are optional and are checked for null first.
    manager = world.Find(BoardExamName::kExamManager)->GetComponent<ExamManager>();
    host = world.Find(BoardExamName::kStatePatternExams)->GetComponent<StatePatternExams>();
    engine::Object* f = world.FindWithTag(ObjectTag::kPlayer);
    fighter = f != nullptr ? f->GetComponent<Player>() : nullptr;
    engine::Object* st = world.Find(SceneName::kPlayerStats);
    stats = st != nullptr ? st->GetComponent<PlayerStats>() : nullptr;
    audio = world.Find(SceneName::kAudioManager)->GetComponent<AudioManager>();
  }

  // Live targets under the manager, in creation order.
  std::vector<Target*> Targets() const {
    std::vector<Target*> out;
    for (engine::Transform* c : manager->transform().children()) {
      // An object marked for destruction can still be listed as a child, so it is skipped to keep
      // broken boards out of the result.
      if (!c->gameObject().destroyPending()) {
        if (auto* t = c->gameObject().GetComponent<Target>()) out.push_back(t);
      }
    }
    return out;
  }
  // Gives the earliest created live target of that type, or null when none is left; duplicates of
  // a type are reached once the earlier one is gone.
  Target* TargetOf(int type) const {
    for (Target* t : Targets()) {
      if (t->targetType == type) return t;
    }
    return nullptr;
  }
  // One blow of `tag` on the board of `type`.
  void Hit(int type, std::string_view tag = PlayerAttackTag::kLP) {
    Target* t = TargetOf(type);
    // A failed ASSERT returns from Hit alone; the calling test carries on with the failure
    // recorded.
    ASSERT_NE(t, nullptr) << "no target of type " << type;
    // The callback receives just the collider, so the attack tag has to be on its object before
    // the call.
    hit->tag = std::string(tag);
    t->OnTriggerEnter2D(*hit->GetComponent<engine::BoxCollider2D>());
  }
  std::string SlotSprite(int slot) const {
    // Uses at(), so a slot outside the list throws, a negative one included, while a missing image
    // or sprite gives an empty name.
    const auto& image = manager->baseTaskList.at(static_cast<std::size_t>(slot));
    return image && image->sprite ? image->sprite->name : "";
  }
  // Counts exact matches of the whole string, not of a part of it.
  long Count(const std::vector<std::string>& calls, const std::string& what) const {
    return std::count(calls.begin(), calls.end(), what);
  }
};
