#pragma once
// A picture made or changed at run time: 8-bit RGBA pixels, row by row from the bottom row, so
// pixel (x, y) sits at x + y * width. Changes to the pixels reach the screen after Apply, which
// bumps `version`: the window backend uploads a texture again only when its version moved.
//
// OfSprite gives a sprite's pixels: the texture it was made over; else its image file, decoded by
// the decoder the window backend installs (headless runs have none); else a block of its pixel
// size in its placeholder colour.
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/math.h"

namespace engine {

struct Sprite;

struct Color32 {
  std::uint8_t r = 0, g = 0, b = 0, a = 0;
  constexpr bool operator==(const Color32&) const = default;
  static Color32 From(Color c);
  Color ToColor() const { return Color::FromBytes(r, g, b, a); }
};

// A decoded image file: rows from the top, as image files store them.
struct DecodedImage {
  int width = 0;
  int height = 0;
  std::vector<Color32> topDownPixels;
};

class Texture2D {
 public:
  // Sizes beyond this are refused (a corrupt manifest must not ask for gigabytes).
  static constexpr int kMaxSide = 4096;
  using Decoder = std::function<std::optional<DecodedImage>(const std::string& path)>;

  // Sides below 1 or above kMaxSide are logged and clamped. New pixels are clear.
  Texture2D(int width, int height);

  int width() const { return width_; }
  int height() const { return height_; }
  // Unique for the process, so a backend cache can tell two textures at one address apart.
  std::uint64_t id() const { return id_; }
  std::uint64_t version() const { return version_; }

  const std::vector<Color32>& GetPixels32() const { return pixels_; }
  std::vector<Color> GetPixels() const;
  // A buffer of another length is logged and ignored: the texture keeps its pixels.
  void SetPixels32(const std::vector<Color32>& pixels);
  void SetPixels32(std::vector<Color32>&& pixels);
  // Out-of-range reads give clear; writes are ignored.
  Color32 GetPixel32(int x, int y) const;
  void SetPixel32(int x, int y, Color32 c);
  void Apply() { ++version_; }

  static std::shared_ptr<Texture2D> OfSprite(const Sprite& sprite);
  static void SetDecoder(Decoder decoder);
  static bool hasDecoder();

 private:
  int width_;
  int height_;
  std::uint64_t id_;
  std::uint64_t version_ = 0;
  std::vector<Color32> pixels_;
};

}  // namespace engine
