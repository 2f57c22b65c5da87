// Every picture name the shipped data uses resolves to a painted picture, so a change that adds a
// sprite without adding its manifest row (and so its painting) fails here, not on a player's
// screen. The sources are a table: a kind of name (sounds, say) is one more row.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <set>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "common/save_keys.h"
#include "common/scene_index.h"
#include "engine/backend/headless/headless_runner.h"
#include "engine/core/log.h"
#include "engine/core/object.h"
#include "engine/core/world.h"
#include "engine/platform/scene_manager.h"
#include "engine/render/resources.h"
#include "engine/render/sprite_renderer.h"
#include "engine/store/prefs.h"
#include "engine/ui/image.h"
#include "scenes/scene_list.h"

namespace {
namespace fs = std::filesystem;

// A name used somewhere, and where, for the failure message.
struct Use {
  std::string name;
  std::string where;
};

// The frames every animation controller shows.
std::vector<Use> ControllerFrames() {
  std::vector<Use> uses;
  for (const auto& entry : fs::directory_iterator(fs::path(DOJO_SOURCE_DIR) / "assets" / "anim")) {
    if (entry.path().extension() != ".json") continue;
    std::ifstream in(entry.path());
    const nlohmann::json doc = nlohmann::json::parse(in, nullptr, false);
    if (doc.is_discarded()) {
      uses.push_back({"(unreadable)", entry.path().filename().string()});
      continue;
    }
    const nlohmann::json clips = doc.value("clips", nlohmann::json::object());
    for (auto clip = clips.begin(); clip != clips.end(); ++clip) {
      for (const auto& frame : clip->value("frames", nlohmann::json::array())) {
        if (frame.contains("sprite") && frame["sprite"].is_string()) {
          uses.push_back({frame["sprite"].get<std::string>(), entry.path().filename().string() + " " + clip.key()});
        }
      }
    }
  }
  return uses;
}

// Every manifest row (a row with its own image file counts as resolved by the loader's checks).
std::vector<Use> ManifestRows() {
  std::vector<Use> uses;
  for (const auto& sprite : engine::Resources::LoadAll("")) uses.push_back({sprite->folder + "/" + sprite->name, "manifest"});
  return uses;
}

// What each scene shows after it has run a while: the sprites of its renderers and images.
std::vector<Use> SceneSprites() {
  std::vector<Use> uses;
  for (int index : {SceneIndex::kStartUp, SceneIndex::kMenu, SceneIndex::kFight, SceneIndex::kLoading,
                    SceneIndex::kBoardExam}) {
    engine::World world;
    engine::HeadlessRunner run{world};
    world.prefs().SetInt(SaveKeys::kCurrentExam, 0);
    RegisterGameScenes(world.sceneManager());
    world.sceneManager().LoadNow(index);
    const std::string scene = "scene " + std::to_string(index);
    auto collect = [&] {
      for (auto* r : world.FindObjectsOfType<engine::SpriteRenderer>()) {
        if (r->sprite) uses.push_back({r->sprite->folder + "/" + r->sprite->name, scene + " " + r->gameObject().name});
      }
      for (auto* image : world.FindObjectsOfType<engine::Image>()) {
        if (image->sprite) uses.push_back({image->sprite->folder + "/" + image->sprite->name, scene + " " + image->gameObject().name});
      }
    };
    collect();
    // Long enough for the intros, the ready banner and the first frames of the idle loops.
    for (int i = 0; i < 360 && world.sceneManager().activeSceneIndex() == index; ++i) run.StepFrame();
    collect();
  }
  return uses;
}

bool PaintedFrame(const Use& use) {
  const auto sprite = engine::Resources::Find("", use.name);
  return sprite && !sprite->imagePath.empty();
}

bool PaintedSprite(const Use& use) {
  const auto slash = use.name.find_last_of('/');
  const std::string folder = slash == std::string::npos ? "" : use.name.substr(0, slash);
  const std::string name = slash == std::string::npos ? use.name : use.name.substr(slash + 1);
  const auto sprite = engine::Resources::Find(folder, name);
  return sprite && !sprite->placeholder && !sprite->imagePath.empty();
}

struct Source {
  const char* what;
  std::function<std::vector<Use>()> uses;
  std::function<bool(const Use&)> resolves;
};

TEST(PictureNamesTest, EveryNameTheShippedDataUsesHasAPaintedPicture) {
  engine::Log::Clear();
  const Source sources[] = {
      {"controller frame", ControllerFrames, PaintedFrame},
      {"manifest row", ManifestRows, PaintedSprite},
      {"scene sprite", SceneSprites, PaintedSprite},
  };
  for (const Source& source : sources) {
    const std::vector<Use> uses = source.uses();
    EXPECT_FALSE(uses.empty()) << source.what;
    std::set<std::string> reported;
    for (const Use& use : uses) {
      if (!source.resolves(use) && reported.insert(use.name).second) {
        ADD_FAILURE() << source.what << " '" << use.name << "' (" << use.where << ") has no painted picture";
      }
    }
  }
}

}  // namespace
