// Paints every sprite the sprite manifests list without an image of their own, into the build
// tree: art_gen <assets folder> <output folder>. The fighter's frames are posed from
// assets/art/fighter_poses.json at the times the animation controllers show them; the rest are
// drawn by kind (see sprite_art.h). Exits non-zero when a data file cannot be read, so a broken
// table stops the build instead of shipping stand-ins.
#include <algorithm>
#include <atomic>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <thread>
#include <vector>

#include <nlohmann/json.hpp>

#include "tools/art/canvas.h"
#include "tools/art/figure.h"
#include "tools/art/pose_table.h"
#include "tools/art/png_writer.h"
#include "tools/art/sprite_art.h"

namespace fs = std::filesystem;
using nlohmann::json;

namespace {
constexpr float kDefaultPixelsPerUnit = 100;
// Big pictures (the stage) are painted coarser: they are shown large but are flat colour.
constexpr float kMaxPixels = 1024;
constexpr const char* kFighterFolder = "fighter";
// The pictures are independent: a few painters at once keep a clean build's share short.
constexpr unsigned kMaxPainters = 4;

struct FrameTime {
  std::string clip;
  float t = 0;  // normalised
};

bool ReadJson(const fs::path& path, json& out) {
  std::ifstream in(path);
  if (!in) return false;
  out = json::parse(in, nullptr, false);
  return !out.is_discarded();
}

// Every frame of every controller clip: the clip that shows it and when.
std::map<std::string, FrameTime> FrameTimes(const fs::path& animDir, int& failures) {
  std::map<std::string, FrameTime> times;
  std::vector<fs::path> files;
  for (const auto& e : fs::directory_iterator(animDir)) {
    if (e.path().extension() == ".json") files.push_back(e.path());
  }
  std::sort(files.begin(), files.end());
  for (const fs::path& file : files) {
    json doc;
    if (!ReadJson(file, doc) || !doc.is_object()) {
      std::fprintf(stderr, "art_gen: cannot read %s\n", file.string().c_str());
      ++failures;
      continue;
    }
    const json clips = doc.value("clips", json::object());
    for (auto it = clips.begin(); it != clips.end(); ++it) {
      const float length = it->value("length", 0.0f);
      for (const json& frame : it->value("frames", json::array())) {
        if (!frame.is_object() || !frame.contains("sprite") || !frame["sprite"].is_string()) continue;
        const float t = length > 0 ? frame.value("time", 0.0f) / length : 0;
        times.emplace(frame["sprite"].get<std::string>(), FrameTime{it.key(), t});
      }
    }
  }
  return times;
}

// The costume folders are the fighter in other colours: each row's "figureTint" multiplies the
// painted figure; with "figureFill" the figure takes the tint outright (the belt sheet, white so
// the fight's belt colour shows as it is).
bool FigureFolder(const std::string& folder) {
  return folder == kFighterFolder || folder.rfind("fighter_", 0) == 0 || folder.rfind("CostumeTest/", 0) == 0;
}

void Tint(std::vector<std::uint8_t>& rgba, const json& entry) {
  const json tint = entry.value("figureTint", json());
  if (!tint.is_array() || tint.size() != 3 || !tint[0].is_number() || !tint[1].is_number() || !tint[2].is_number()) {
    return;
  }
  const bool fill = entry.value("figureFill", false);
  for (std::size_t i = 0; i + 3 < rgba.size(); i += 4) {
    for (std::size_t k = 0; k < 3; ++k) {
      const float t = std::clamp(tint[k].get<float>(), 0.0f, 1.0f);
      rgba[i + k] = static_cast<std::uint8_t>(fill ? 255.0f * t : static_cast<float>(rgba[i + k]) * t);
    }
  }
}

art::Rgba TileColour(const json& entry) {
  const json c = entry.value("placeholderColor", json());
  if (c.is_array() && c.size() >= 3 && c[0].is_number() && c[1].is_number() && c[2].is_number()) {
    return {c[0].get<float>(), c[1].get<float>(), c[2].get<float>(), 1};
  }
  return {0.5f, 0.5f, 0.55f, 1};
}

art::FigureLayer LayerOf(const std::string& name) {
  if (name.rfind("fighter_head_", 0) == 0) return art::FigureLayer::Head;
  if (name.rfind("fighter_belt_", 0) == 0) return art::FigureLayer::Belt;
  return art::FigureLayer::Body;
}

struct Job {
  std::string folder;
  json entry;
  float pixelsPerUnit;
};

struct Generator {
  fs::path out;
  art::PoseTable poses;
  std::map<std::string, FrameTime> times;
  std::vector<Job> jobs;
  std::atomic<int> written{0}, failures{0};

  void Paint(const Job& job) {
    const std::string& folder = job.folder;
    const json& entry = job.entry;
    const std::string name = entry.value("name", "");
    float ppu = entry.value("pixelsPerUnit", job.pixelsPerUnit);
    float w = 0, h = 0;
    if (entry.contains("size") && entry["size"].is_array() && entry["size"].size() == 2 &&
        entry["size"][0].is_number() && entry["size"][1].is_number()) {
      w = entry["size"][0].get<float>();
      h = entry["size"][1].get<float>();
    } else if (entry.contains("pixels") && entry["pixels"].is_array() && entry["pixels"].size() == 2 &&
               entry["pixels"][0].is_number() && entry["pixels"][1].is_number() && ppu > 0) {
      w = entry["pixels"][0].get<float>() / ppu;
      h = entry["pixels"][1].get<float>() / ppu;
    }
    if (name.empty() || !(w > 0) || !(h > 0) || !(ppu > 0) || name.find('/') != std::string::npos ||
        name.find("..") != std::string::npos) {
      return;  // the game logs bad rows itself; a name that would leave the folder is never written
    }
    ppu = std::min(ppu, kMaxPixels / std::max(w, h));
    art::Canvas canvas(w, h, ppu);
    if (FigureFolder(folder)) {
      const auto found = times.find(name);
      const art::Pose pose = found == times.end() ? poses.At("idle", 0) : poses.At(found->second.clip, found->second.t);
      art::DrawFigure(canvas, pose, LayerOf(name));
    } else if (!art::DrawSprite(canvas, folder, name)) {
      std::fprintf(stderr, "art_gen: no painter for folder '%s' ('%s'); drawing a plain tile\n", folder.c_str(),
                   name.c_str());
      canvas.Box({0, 0}, {w, h}, TileColour(entry), 0.04f);
    }
    const fs::path file = out / "sprites" / folder / (name + ".png");
    std::vector<std::uint8_t> pixels = canvas.rgba();
    Tint(pixels, entry);
    if (art::WritePng(file.string(), canvas.width(), canvas.height(), pixels)) {
      ++written;
    } else {
      std::fprintf(stderr, "art_gen: cannot write %s\n", file.string().c_str());
      ++failures;
    }
  }

  void Folder(const fs::path& dir, const std::string& folder) {
    json doc;
    if (!ReadJson(dir / "sprites.json", doc) || !doc.is_object() || !doc.contains("sprites") ||
        !doc["sprites"].is_array()) {
      std::fprintf(stderr, "art_gen: cannot read %s\n", (dir / "sprites.json").string().c_str());
      ++failures;
      return;
    }
    const float ppu = doc.value("pixelsPerUnit", kDefaultPixelsPerUnit);
    bool any = false;
    for (const json& entry : doc["sprites"]) {
      // A sprite with its own picture file keeps it.
      if (entry.is_object() && !entry.contains("image")) {
        jobs.push_back({folder, entry, ppu});
        any = true;
      }
    }
    std::error_code ec;
    if (any) fs::create_directories(out / "sprites" / folder, ec);
  }

  void PaintAll() {
    std::atomic<std::size_t> next{0};
    auto work = [&] {
      for (std::size_t i = next++; i < jobs.size(); i = next++) Paint(jobs[i]);
    };
    const unsigned count = std::clamp(std::thread::hardware_concurrency(), 1u, kMaxPainters);
    std::vector<std::thread> painters;
    for (unsigned i = 1; i < count; ++i) painters.emplace_back(work);
    work();
    for (std::thread& t : painters) t.join();
  }
};

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3) {
    std::fprintf(stderr, "usage: art_gen <assets folder> <output folder>\n");
    return 2;
  }
  const fs::path assets = argv[1];
  Generator gen;
  gen.out = argv[2];
  json poseDoc;
  if (!ReadJson(assets / "art" / "fighter_poses.json", poseDoc)) {
    std::fprintf(stderr, "art_gen: cannot read %s\n", (assets / "art" / "fighter_poses.json").string().c_str());
    return 1;
  }
  std::vector<std::string> errors;
  gen.poses = art::PoseTable::Read(poseDoc, errors);
  for (const std::string& e : errors) std::fprintf(stderr, "art_gen: fighter_poses.json: %s\n", e.c_str());
  int unreadable = 0;
  gen.times = FrameTimes(assets / "anim", unreadable);
  gen.failures += unreadable;

  std::vector<fs::path> folders;
  for (const auto& e : fs::recursive_directory_iterator(assets / "sprites")) {
    if (e.is_regular_file() && e.path().filename() == "sprites.json") folders.push_back(e.path().parent_path());
  }
  std::sort(folders.begin(), folders.end());
  for (const fs::path& dir : folders) gen.Folder(dir, fs::relative(dir, assets / "sprites").generic_string());
  gen.PaintAll();
  std::printf("art_gen: %d pictures\n", gen.written.load());
  return gen.failures == 0 && errors.empty() ? 0 : 1;
}
