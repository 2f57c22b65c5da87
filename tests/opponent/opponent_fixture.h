#pragma once
// The fight scene as the game builds it, with the bag on its stored mode. Partners whose builders
// are not filled in yet get a bare object of the right name, so the bag always finds its cast.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <initializer_list>
#include <optional>
#include <string>
#include <vector>

#include "common/bag_names.h"
#include "common/codes.h"
#include "common/save_keys.h"
#include "common/scene_index.h"
#include "common/scene_names.h"
#include "common/tags.h"
#include "engine/anim/animator.h"
#include "engine/backend/headless/headless_runner.h"
#include "engine/core/log.h"
#include "engine/core/world.h"
#include "engine/platform/random.h"
#include "engine/store/prefs.h"
#include "fight/exam_requirements.h"
#include "fight/score.h"
#include "fight/ui_manager.h"
#include "fighter/player.h"
#include "fighter/player_skills.h"
#include "fighter/touch_examples.h"
#include "opponent/bag.h"
#include "fight/tutorial_state.h"
#include "opponent/state_pattern_enemy.h"
#include "scenes/fight/fight_parts.h"
#include "stage/level_manager.h"

struct OpponentCast {
  std::optional<int> mode = 0;  // nullopt: "CurrentExam" absent
  std::vector<int> ints;        // scripted draws: type (endless), stage props, intro, wall share
  bool pinkParry = false;
  // Parks the opponent's machine in its tutorial state (a step that does nothing) with the bag's
  // boxes on, so a reaction test meets a passive bag; false lets the intro and the duel run.
  bool parked = true;
  // Runs on the built scene before any set-up step.
  std::function<void(engine::Scene&)> edit = {};
};

template <class T>
T& Ensure(engine::Scene& scene, std::string_view name, std::string_view tag = {}) {
  engine::Object* object = scene.Find(name);
  if (object == nullptr) {
    object = &scene.CreateObject(std::string(name));
    if (!tag.empty()) object->tag = std::string(tag);
  }
  if (T* found = object->GetComponent<T>()) return *found;
  return object->AddComponent<T>();
}

struct OpponentTest : ::testing::Test {
  engine::World world{engine::WorldOptions{}.WithCallRecords()};
  engine::HeadlessRunner run{world};
  engine::Scene* scene = nullptr;
  Bag* bag = nullptr;
  StatePatternEnemy* enemy = nullptr;
  LevelManager* levels = nullptr;
  Player* player = nullptr;

  void SetUp() override { engine::Log::Clear(); }

  void Load(const OpponentCast& cast = {}) {
    if (cast.mode) world.prefs().SetInt(SaveKeys::kCurrentExam, *cast.mode);
    // The machine draws its first obstacle count (10..19) at creation; the fighter then draws its
    // intro (1..3) at its first enabling, before the bag's set-up draws.
    world.random().ScriptInts({10});
    world.random().ScriptInts({1});
    for (int v : cast.ints) world.random().ScriptInts({v});
    // The fighter's skills come from the store: the third eye in slot 1 is the pink parry.
    world.prefs().SetInt(SaveKeys::kCurrentPU1, cast.pinkParry ? PowerupId::kThirdEye : PowerupId::kEmpty);
    world.prefs().SetInt(SaveKeys::kCurrentPU2, PowerupId::kEmpty);
    scene = &world.LoadSceneNow(SceneIndex::kFight, "fight", [&cast](engine::Scene& s) {
      BuildFightServices(s);
      BuildFightHud(s);
      BuildStage(s);
      BuildFighter(s);
      Ensure<ExamRequirements>(s, SceneName::kExamRequirements);
      Ensure<Score>(s, SceneName::kScore);
      Ensure<UIManager>(s, SceneName::kUIManager, ObjectTag::kUIManager);
      Ensure<touchExamples>(s, SceneName::kTouchExamples);
      Ensure<Player>(s, SceneName::kPlayerPrime, ObjectTag::kPlayer);
      Ensure<PlayerSkills>(s, SceneName::kPlayerPrime);
      BuildOpponent(s);
      if (cast.edit) cast.edit(s);
    });
    engine::Object* owner = world.FindWithTag(ObjectTag::kBag);
    bag = owner->GetComponent<Bag>();
    enemy = owner->GetComponent<StatePatternEnemy>();
    levels = world.Find(SceneName::kStages)->GetComponent<LevelManager>();
    player = world.Find(SceneName::kPlayerPrime)->GetComponent<Player>();
    if (cast.parked) {
      enemy->currentState = enemy->tutorialState.get();
      bag->TurnCollidersOn();
    }
  }

  engine::Animator& body() const { return *bag->bodyAnimator; }

  std::vector<std::string> EnemyCalls(std::string_view prefix) const {
    std::vector<std::string> out;
    for (const auto& c : enemy->calls) {
      if (c.rfind(prefix, 0) == 0) out.push_back(c);
    }
    return out;
  }

  // Index of the first log line containing `text`, or -1.
  static long LogIndex(std::string_view text) {
    const auto& lines = engine::Log::Lines();
    for (std::size_t i = 0; i < lines.size(); ++i) {
      if (lines[i].text.find(text) != std::string::npos) return static_cast<long>(i);
    }
    return -1;
  }

  static std::size_t Warnings() {
    return static_cast<std::size_t>(
        std::count_if(engine::Log::Lines().begin(), engine::Log::Lines().end(),
                      [](const engine::Log::Line& l) { return l.level == engine::Log::Level::Warn; }));
  }
};
