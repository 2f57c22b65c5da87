/*
 * Loads sprite descriptions from JSON manifests under the asset root and caches them by normalised
 * folder name. A lookup goes through Cached, which on a miss calls LoadFolder; that walks the
 * folder tree, reads each manifest entry into a Sprite and indexes the result by name. Bad entries
 * are logged and skipped, so one mistake doesn't lose the rest of a manifest. The roots and the
 * cache are shared state without a lock, and changing either root empties the cache.
 */
#include "engine/render/resources.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <nlohmann/json.hpp>

#include "engine/core/log.h"

namespace engine {
namespace fs = std::filesystem;
using nlohmann::json;

namespace {

constexpr const char* kManifestName = "sprites.json";
constexpr const char* kSpriteRoot = "sprites";

// What the entries of one manifest have in common. LoadManifest takes it by value, so a manifest's
// own pixelsPerUnit doesn't reach other manifests.
struct ManifestContext {
  std::string file;  // for log lines, relative to the asset root
  std::string folder;
  fs::path dir;
  float pixelsPerUnit = Sprite::kDefaultPixelsPerUnit;
};

// Finiteness is checked after narrowing to float, because that is the value the sprite keeps.
std::optional<Vec2> ReadVec2(const json& value) {
  if (!value.is_array() || value.size() != 2 || !value[0].is_number() || !value[1].is_number()) return std::nullopt;
  const Vec2 v{value[0].get<float>(), value[1].get<float>()};
  if (!std::isfinite(v.x) || !std::isfinite(v.y)) return std::nullopt;
  return v;
}

// Three or four numbers in 0..1.
std::optional<Color> ReadColor(const json& value) {
  if (!value.is_array() || value.size() < 3 || value.size() > 4) return std::nullopt;
  float c[4] = {1, 1, 1, 1};
  for (std::size_t i = 0; i < value.size(); ++i) {
    if (!value[i].is_number()) return std::nullopt;
    c[i] = value[i].get<float>();
    // Written as a negated range test so that NaN is refused too.
    if (!(c[i] >= 0 && c[i] <= 1)) return std::nullopt;
  }
  return Color{c[0], c[1], c[2], c[3]};
}

bool Positive(Vec2 v) { return v.x > 0 && v.y > 0; }
// A sprite name becomes a file name under the art root only when it cannot step out of it.
bool PlainFileName(const std::string& name) {
  return name.find_first_of("/\\") == std::string::npos && name.find("..") == std::string::npos;
}
bool InUnitSquare(Vec2 v) { return v.x >= 0 && v.x <= 1 && v.y >= 0 && v.y <= 1; }

// Fills `out` from one manifest entry; returns the reason when the entry is unusable.
std::string ReadEntry(const json& entry, const ManifestContext& ctx, Sprite& out) {
  if (!entry.is_object()) return "is not an object";
  if (!entry.contains("name") || !entry["name"].is_string() || entry["name"].get<std::string>().empty()) {
    return "needs a non-empty \"name\"";
  }
  out.name = entry["name"].get<std::string>();
  out.folder = ctx.folder;
  // The scale must be settled before "pixels" is read below: the entry's own value wins over the
  // manifest's, which wins over the default.
  out.pixelsPerUnit = ctx.pixelsPerUnit;
  if (entry.contains("pixelsPerUnit")) {
    const json& ppu = entry["pixelsPerUnit"];
    if (!ppu.is_number() || !(ppu.get<float>() > 0) || !std::isfinite(ppu.get<float>())) {
      return "\"pixelsPerUnit\" must be a positive number";
    }
    out.pixelsPerUnit = ppu.get<float>();
  }
  // "size" is in world units and takes precedence; "pixels" isn't even checked when both are
  // given.
  if (entry.contains("size")) {
    auto size = ReadVec2(entry["size"]);
    if (!size || !Positive(*size)) return "\"size\" must be two positive numbers";
    out.size = *size;
  } else if (entry.contains("pixels")) {
    auto pixels = ReadVec2(entry["pixels"]);
    if (!pixels || !Positive(*pixels)) return "\"pixels\" must be two positive numbers";
    // 200 by 100 pixels at 100 pixels per unit give a size of 2 by 1.
    out.size = *pixels * (1.0f / out.pixelsPerUnit);
  } else {
    return "needs \"size\" or \"pixels\"";
  }
  if (entry.contains("pivot")) {
    auto pivot = ReadVec2(entry["pivot"]);
    if (!pivot || !InUnitSquare(*pivot)) return "\"pivot\" must be two numbers in 0..1";
    out.pivot = *pivot;
  }
  if (entry.contains("placeholderColor")) {
    auto color = ReadColor(entry["placeholderColor"]);
    if (!color) return "\"placeholderColor\" must be three or four numbers in 0..1";
    out.placeholderColor = *color;
  }
  if (entry.contains("image")) {
    if (!entry["image"].is_string()) return "\"image\" must be a file name";
    // The path is relative to the manifest's own folder. CheckImage later tests that the file
    // exists.
    out.imagePath = (ctx.dir / entry["image"].get<std::string>()).string();
  } else if (const std::string art = Resources::artRoot(); !art.empty() && PlainFileName(out.name)) {
    // Painted at build time; without the file the sprite stays a labelled box.
    const fs::path painted = fs::path(art) / kSpriteRoot / ctx.folder / (out.name + ".png");
    // With an error code the check doesn't throw; a failure counts as no painted picture.
    std::error_code ec;
    if (fs::is_regular_file(painted, ec)) out.imagePath = painted.string();
  }
  return {};
}

}  // namespace

namespace {

// One loaded folder with its subfolders. The list keeps load order and duplicates, and both
// indexes share its sprites.
struct CachedFolder {
  Resources::SpriteList sprites;
  std::map<std::string, std::shared_ptr<const Sprite>, std::less<>> byName;      // first of each name
  std::map<std::string, std::shared_ptr<const Sprite>, std::less<>> lastByName;  // last of each name
};

// An empty root means the default asset folder. For art, nullopt means "not chosen", while an
// empty string means "no art".
struct State {
  std::string root;
  std::optional<std::string> art;
  std::map<std::string, CachedFolder, std::less<>> folders;
  std::uint64_t generation = 0;
};

// A function-local static is built on first use, so callers running during static initialisation
// also find it ready.
State& Shared() {
  static State state;
  return state;
}

std::string DefaultRoot() { return std::string(DOJO_SOURCE_DIR) + "/assets"; }
std::string DefaultArtRoot() {
#ifdef DOJO_ART_DIR
  return DOJO_ART_DIR;
#else
  return {};
#endif
}

std::optional<json> ReadManifest(const fs::path& path, const std::string& file) {
  std::ifstream in(path);
  if (!in) {
    Log::Warn("Resources: cannot read " + file);
    return std::nullopt;
  }
  // Parsing without exceptions returns a discarded value on bad JSON, which is tested next.
  json doc = json::parse(in, nullptr, /*allow_exceptions=*/false);
  if (doc.is_discarded()) {
    Log::Warn("Resources: " + file + " is not valid JSON");
    return std::nullopt;
  }
  if (!doc.is_object() || !doc.contains("sprites") || !doc["sprites"].is_array()) {
    Log::Warn("Resources: " + file + " needs a \"sprites\" list");
    return std::nullopt;
  }
  return doc;
}

// Clearing the path here spares later users a path that was already missing at load time.
void CheckImage(Sprite& sprite, const std::string& where) {
  if (sprite.imagePath.empty()) return;
  std::error_code ec;
  if (fs::is_regular_file(sprite.imagePath, ec)) return;
  Log::Warn("Resources: " + where + ": image " + sprite.imagePath + " not found; shown as a labelled box");
  sprite.imagePath.clear();
}

void LoadManifest(ManifestContext ctx, Resources::SpriteList& out) {
  const auto doc = ReadManifest(ctx.dir / kManifestName, ctx.file);
  if (!doc) return;
  if (doc->contains("pixelsPerUnit")) {
    const json& ppu = (*doc)["pixelsPerUnit"];
    if (ppu.is_number() && ppu.get<float>() > 0 && std::isfinite(ppu.get<float>())) {
      ctx.pixelsPerUnit = ppu.get<float>();
    } else {
      Log::Warn("Resources: " + ctx.file + ": \"pixelsPerUnit\" must be a positive number; using 100");
    }
  }
  const json& entries = (*doc)["sprites"];
  std::set<std::string> names;
  for (std::size_t i = 0; i < entries.size(); ++i) {
    // A fresh sprite for each entry, since ReadEntry may fail after filling some of its fields.
    Sprite sprite;
    const std::string where = ctx.file + " entry " + std::to_string(i);
    if (std::string problem = ReadEntry(entries[i], ctx, sprite); !problem.empty()) {
      Log::Warn("Resources: " + where + " " + problem + "; skipped");
      continue;
    }
    // A repeated name is only reported: the sprite still joins the list, and FindLast can return
    // it. The set covers this one manifest, so equal names in different subfolders bring no
    // warning.
    if (!names.insert(sprite.name).second) {
      Log::Warn("Resources: " + where + ": a second sprite named '" + sprite.name + "'; lookups by name use the first");
    }
    CheckImage(sprite, where + " ('" + sprite.name + "')");
    out.push_back(std::make_shared<const Sprite>(std::move(sprite)));
  }
}

// Directory iteration has no defined order; sorting makes the sprite list, and so the first and
// last of each name, the same on every run. An unreadable folder gives an empty list.
std::vector<fs::path> SortedSubfolders(const fs::path& dir) {
  std::vector<fs::path> subs;
  std::error_code ec;
  for (const auto& e : fs::directory_iterator(dir, ec)) {
    if (e.is_directory(ec)) subs.push_back(e.path());
  }
  std::sort(subs.begin(), subs.end());
  return subs;
}

// Depth first, with a folder's own manifest before those of its subfolders. `folder` is the path
// below the sprite root, joined with "/", and it becomes each sprite's folder.
void LoadTree(const fs::path& dir, const std::string& folder, Resources::SpriteList& out) {
  std::error_code ec;
  if (fs::is_regular_file(dir / kManifestName, ec)) {
    // For folder "fx" the label in log lines is "sprites/fx/sprites.json"; for the root it is
    // "sprites/sprites.json".
    ManifestContext ctx{std::string(kSpriteRoot) + "/" + (folder.empty() ? "" : folder + "/") + kManifestName,
                        folder, dir};
    LoadManifest(ctx, out);
  }
  for (const fs::path& sub : SortedSubfolders(dir)) {
    const std::string name = sub.filename().string();
    LoadTree(sub, folder.empty() ? name : folder + "/" + name, out);
  }
}

// A missing folder yields an empty result that gets cached like any other, so the warning isn't
// repeated until the cache is cleared.
CachedFolder LoadFolder(const std::string& folder) {
  const fs::path dir = fs::path(Resources::assetRoot()) / kSpriteRoot / folder;
  std::error_code ec;
  CachedFolder out;
  if (!fs::is_directory(dir, ec)) {
    Log::Warn("Resources: no sprite folder '" + folder + "' (" + dir.string() + ")");
    return out;
  }
  LoadTree(dir, folder, out.sprites);
  for (const auto& sprite : out.sprites) {
    // emplace leaves an existing key alone and so keeps the first sprite; insert_or_assign
    // overwrites and ends with the last.
    out.byName.emplace(sprite->name, sprite);
    out.lastByName.insert_or_assign(sprite->name, sprite);
  }
  return out;
}

// The reference points into the cache: adding other folders leaves it valid, but ClearCache ends
// it.
const CachedFolder& Cached(std::string_view folder) {
  static const CachedFolder kNone;
  auto& folders = Shared().folders;
  // Skins look their folder up every frame under the name it was cached by: no new string then.
  // Keys are normalised names, which never hold a ".." step, so a refused name cannot match.
  if (auto hit = folders.find(folder); hit != folders.end()) return hit->second;
  const auto name = Resources::NormaliseFolder(folder);
  if (!name) {
    Log::Warn("Resources: refused sprite folder '" + std::string(folder) + "' (it leaves the sprite root)");
    return kNone;
  }
  // A second lookup, because different spellings share one entry: "fx/" misses above but finds
  // "fx" here.
  auto it = folders.find(*name);
  if (it == folders.end()) it = folders.emplace(*name, LoadFolder(*name)).first;
  return it->second;
}

}  // namespace

// Splits at either slash, drops empty and "." steps and joins the rest with "/", so "./fx\hit/"
// becomes "fx/hit". Any ".." step refuses the whole name, even in "fx/../ui", which would stay
// inside the root.
std::optional<std::string> Resources::NormaliseFolder(std::string_view folder) {
  std::string out;
  std::string step;
  auto flush = [&]() -> bool {
    if (step == "..") return false;
    if (!step.empty() && step != ".") out += (out.empty() ? "" : "/") + step;
    step.clear();
    return true;
  };
  for (char c : folder) {
    if (c == '/' || c == '\\') {
      if (!flush()) return std::nullopt;
    } else {
      step += c;
    }
  }
  // The last step has no slash after it, so it is flushed here; without this "fx/hit" would end as
  // "fx".
  if (!flush()) return std::nullopt;
  return out;
}

// Includes the sprites of all subfolders. A refused or missing folder gives an empty list.
Resources::SpriteList Resources::LoadAll(std::string_view folder) { return Cached(folder).sprites; }

std::shared_ptr<const Sprite> Resources::Find(std::string_view folder, std::string_view name) {
  const CachedFolder& cached = Cached(folder);
  auto it = cached.byName.find(name);
  return it == cached.byName.end() ? nullptr : it->second;
}

// Where a name repeats, this gives the one loaded last, so a deeper or later-sorted subfolder wins
// over the folder's own manifest.
std::shared_ptr<const Sprite> Resources::FindLast(std::string_view folder, std::string_view name) {
  const CachedFolder& cached = Cached(folder);
  auto it = cached.lastByName.find(name);
  return it == cached.lastByName.end() ? nullptr : it->second;
}

// "fx/hit/spark" looks for "spark" in folder "fx/hit". Without a slash the folder is empty, which
// loads and searches the whole sprite tree.
std::shared_ptr<const Sprite> Resources::Load(std::string_view path) {
  const auto slash = path.find_last_of("/\\");
  const std::string_view folder = slash == std::string_view::npos ? std::string_view{} : path.substr(0, slash);
  const std::string_view name = slash == std::string_view::npos ? path : path.substr(slash + 1);
  auto sprite = Find(folder, name);
  if (!sprite) Log::Warn("Resources: no sprite '" + std::string(path) + "'");
  return sprite;
}

void Resources::SetAssetRoot(std::string root) {
  Shared().root = std::move(root);
  // Cache keys don't include the root, so entries from the old one would otherwise still be found.
  ClearCache();
}

std::string Resources::assetRoot() {
  const std::string& root = Shared().root;
  return root.empty() ? DefaultRoot() : root;
}

void Resources::SetArtRoot(std::optional<std::string> root) {
  Shared().art = std::move(root);
  ClearCache();
}

std::string Resources::artRoot() {
  const State& state = Shared();
  // An explicit choice wins, even an empty one.
  if (state.art) return *state.art;
  // The painted pictures belong to the shipped manifests, not to a test's own asset folder.
  return state.root.empty() ? DefaultArtRoot() : std::string{};
}

// Sprites already handed out live on through their shared pointers. The raised generation lets a
// holder notice that its sprites predate the clear.
void Resources::ClearCache() {
  Shared().folders.clear();
  ++Shared().generation;
}

std::uint64_t Resources::cacheGeneration() { return Shared().generation; }

}  // namespace engine
