#pragma once
// Sprite folders under <asset root>/sprites/.
//
// Each folder holds a manifest, sprites.json:
//   { "pixelsPerUnit": 100,                       // optional folder default
//     "sprites": [
//       { "name": "Pidle_0", "size": [1.2, 2.4], "pivot": [0.5, 0], "image": "Pidle_0.png" },
//       { "name": "Spark", "pixels": [64, 64] }    // size from pixels / pixelsPerUnit
//     ] }
// "name" and one of "size" (world units) or "pixels" are required; "pivot" (0..1, default centre),
// "image" (relative to the folder), "pixelsPerUnit" and "placeholderColor" (r, g, b[, a] in 0..1,
// the colour of the labelled box drawn while there is no image) are optional.
//
// LoadAll(folder) returns the folder's sprites in manifest order, then those of its subfolders
// (by name, each the same way); LoadAll("") thus lists every sprite. Within one manifest the first
// of two sprites with one name is the one found by name. Results are cached per folder until
// ClearCache or SetAssetRoot.
// A missing folder gives an empty list and one log line; a bad entry is logged with the file and
// its place and skipped; an image file that does not exist is logged and the sprite kept without
// one, so it still shows as a labelled box.
//
// Folder names are normalised: backslashes become slashes, leading, trailing and doubled slashes
// go ("CostumeTest/Head/" is "CostumeTest/Head"). A folder with a ".." step is refused.
// The asset root is DOJO_SOURCE_DIR "/assets" unless SetAssetRoot says otherwise (tests).
// A sprite without "image" takes the picture painted at build time, <art root>/sprites/<folder>/
// <name>.png, when that file exists. The art root is DOJO_ART_DIR with the default asset root and
// none with another, unless SetArtRoot says otherwise.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/render/sprite.h"

namespace engine {

class Resources {
 public:
  using SpriteList = std::vector<std::shared_ptr<const Sprite>>;

  static SpriteList LoadAll(std::string_view folder);
  // One sprite by "folder/name" (a bare name looks in every folder); null and a log line when it
  // is not there.
  static std::shared_ptr<const Sprite> Load(std::string_view path);
  // The sprite of that name in LoadAll(folder), or null; quiet, for callers with their own fallback.
  static std::shared_ptr<const Sprite> Find(std::string_view folder, std::string_view name);
  // Like Find, but of several sprites with that name in LoadAll(folder) the last one (skins).
  static std::shared_ptr<const Sprite> FindLast(std::string_view folder, std::string_view name);

  // An empty root restores the default. Clears the cache.
  static void SetAssetRoot(std::string root);
  static std::string assetRoot();
  // Nothing restores the default; an empty string means no painted pictures. Clears the cache.
  static void SetArtRoot(std::optional<std::string> root);
  static std::string artRoot();
  static void ClearCache();
  // Grows with every ClearCache (and so with every root change): other tables read from the
  // asset root (the video clip table) reread when it moves.
  static std::uint64_t cacheGeneration();

  // The normalised folder name, or nothing when the name is refused.
  static std::optional<std::string> NormaliseFolder(std::string_view folder);
};

}  // namespace engine
