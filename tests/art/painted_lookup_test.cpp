// How the game finds the pictures painted at build time for manifest rows without an image file.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "engine/core/log.h"
#include "engine/render/resources.h"

namespace {
namespace fs = std::filesystem;

// Builds a small asset folder and a painted-art folder beside it, under a root named after the
// process id.
struct PaintedLookup : ::testing::Test {
  fs::path root = fs::temp_directory_path() / ("dojo_painted_" + std::to_string(::getpid()));
  fs::path assets = root / "assets", art = root / "art";

  void SetUp() override {
    engine::Log::Clear();
    fs::create_directories(assets / "sprites" / "props");
    // None of these rows names an image, so a path found later must come from the art folder. The
    // temporary stream closes at the end of the statement, before the manifest can be read.
    std::ofstream(assets / "sprites" / "props" / "sprites.json") << R"({"sprites": [
      {"name": "crate", "size": [1, 1]},
      {"name": "barrel", "size": [1, 1]},
      {"name": "../escape", "size": [1, 1]}]})";
    fs::create_directories(art / "sprites" / "props");
    std::ofstream(art / "sprites" / "props" / "crate.png") << "png";
    // A picture a name with ".." would reach, outside the folder it belongs to.
    std::ofstream(art / "sprites" / "escape.png") << "png";
    engine::Resources::SetAssetRoot(assets.string());
  }
  void TearDown() override {
    // Both roots are static state, so they are reset before the folder goes; later tests in this
    // process would otherwise inherit them.
    engine::Resources::SetArtRoot(std::nullopt);
    engine::Resources::SetAssetRoot("");
    fs::remove_all(root);
  }
};

TEST_F(PaintedLookup, ARowTakesItsPaintedPictureAndNoNameStepsOutOfItsFolder) {
  EXPECT_TRUE(engine::Resources::Find("props", "crate")->imagePath.empty())
      << "a test's own asset folder sees no painted art unless it asks";
  engine::Resources::SetArtRoot(art.string());
  EXPECT_EQ(engine::Resources::Find("props", "crate")->imagePath, (art / "sprites" / "props" / "crate.png").string());
  EXPECT_TRUE(engine::Resources::Find("props", "barrel")->imagePath.empty()) << "not painted: a labelled box";
  // The joined path would lead to sprites/escape.png, which exists, so an empty result means the
  // name was refused.
  EXPECT_TRUE(engine::Resources::Find("props", "../escape")->imagePath.empty());
}

}  // namespace
