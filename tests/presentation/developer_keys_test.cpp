/*
 * Presses the developer shortcuts in a fight scene, once as a developer build and once as a player
 * build, and compares their effects. Each pass builds a fresh world, so nothing carries over from
 * one build to the other. Key events are queued and take effect when the world steps a frame.
 */
#include <gtest/gtest.h>

#include <string>

#include "common/scene_index.h"
#include "common/scene_names.h"
#include "engine/backend/headless/headless_runner.h"
#include "engine/core/world.h"
#include "engine/input/input.h"
#include "engine/render/sprite_renderer.h"
#include "fight/rhythm_bar.h"
#include "presentation/fx_manager.h"
#include "presentation/move_cam.h"
#include "scenes/fight/fight_parts.h"

namespace {

engine::WorldOptions Options(bool developer) {
  engine::WorldOptions options;
  options.recordCalls = true;
  options.developerBuild = developer;
  return options;
}

struct KeyRun {
  engine::World world{engine::WorldOptions{}.WithCallRecords()};
  engine::HeadlessRunner run{world};
  // This initializer replaces the default one on the world member. The developer flag has to be in
  // the options when the world is built.
  explicit KeyRun(bool developer) : world(Options(developer)) {
    world.LoadSceneNow(SceneIndex::kFight, "fight", [](engine::Scene& s) { BuildFightServices(s); });
    run.StepFrame();
  }
  // The key is held for one frame and released in the next, so a later press starts from a key
  // that is up.
  void Press(engine::Key key) {
    world.input().QueueKeyDown(key);
    run.StepFrame();
    world.input().QueueKeyUp(key);
    run.StepFrame();
  }
  FXManager& fx() { return *world.Find(SceneName::kFXManager)->GetComponent<FXManager>(); }
  MoveCam& rig() { return *world.FindObjectOfType<MoveCam>(); }
  RhythmBar& meter() { return *world.Find(SceneName::kRhythmBarPrime)->GetComponent<RhythmBar>(); }
};

TEST(DeveloperKeysTest, ShortcutsActOnlyInDeveloperBuilds) {
  for (bool developer : {true, false}) {
    SCOPED_TRACE(developer ? "developer build" : "player build");
    KeyRun k(developer);
    k.Press(engine::Key::T);
    EXPECT_EQ(k.fx().darkScreenOverlaySpr->color.a > 0, developer);
    k.Press(engine::Key::PageUp);
    EXPECT_EQ(k.meter().rhythmMeter, developer ? 29 : 0);
    k.Press(engine::Key::Alpha1);
    EXPECT_EQ(k.rig().zoomSize > MoveCam::kBaseZoomSize, developer);
    // Both builds expect false here: the developer build has zoomed back in, while the player
    // build never zoomed out.
    k.Press(engine::Key::Alpha2);
    EXPECT_EQ(k.rig().zoomedOut(), false);
  }
}

}  // namespace
