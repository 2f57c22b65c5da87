/*
 * Keeps run-time pictures as pixel buffers and turns a sprite into one. The constructor fixes the
 * sides and the pixel count for good, and a bulk write must match that count, which keeps the
 * index arithmetic in bounds. OfSprite builds its decoded and its plain-colour pictures the same
 * way: construct, SetPixels32, Apply. The decoder sits in one process-wide slot read at call time,
 * so installing one affects later calls only.
 */
#include "engine/render/texture_2d.h"

#include <algorithm>
#include <atomic>
#include <cmath>

#include "engine/core/log.h"
#include "engine/render/sprite.h"

namespace engine {
namespace {

// Rounds to the nearest step: 0.5 gives 127.5, stored as 128. Infinity counts as unusable like NaN
// and gives 0, not 255.
std::uint8_t Byte(float v) {
  return static_cast<std::uint8_t>(std::lround((std::isfinite(v) ? Clamp01(v) : 0.0f) * 255.0f));
}

int CheckedSide(int side, const char* what) {
  if (side >= 1 && side <= Texture2D::kMaxSide) return side;
  Log::Warn(std::string("Texture2D: ") + what + " " + std::to_string(side) + " is outside 1.." +
            std::to_string(Texture2D::kMaxSide) + "; clamped");
  return std::clamp(side, 1, Texture2D::kMaxSide);
}

Texture2D::Decoder& SharedDecoder() {
  static Texture2D::Decoder decoder;
  return decoder;
}

std::uint64_t NextId() {
  static std::atomic<std::uint64_t> next{1};
  return next++;
}

// Clamps without logging, ahead of CheckedSide. A side of 1.2 units at 100 pixels per unit gives
// 120; zero, negative and non-finite products give 1, so a sprite without extent still gets a
// pixel. The upper test comes before the cast, which keeps the result within int.
int PixelSide(float units, float pixelsPerUnit) {
  const float pixels = units * pixelsPerUnit;
  if (!std::isfinite(pixels) || pixels < 1) return 1;
  if (pixels > Texture2D::kMaxSide) return Texture2D::kMaxSide;
  return static_cast<int>(std::lround(pixels));
}

}  // namespace

Color32 Color32::From(Color c) { return {Byte(c.r), Byte(c.g), Byte(c.b), Byte(c.a)}; }

// Members are initialised in the order the class declares them; `pixels_` must stay declared after
// both sides, since its length is computed from them.
Texture2D::Texture2D(int width, int height)
    : width_(CheckedSide(width, "width")),
      height_(CheckedSide(height, "height")),
      id_(NextId()),
      pixels_(static_cast<std::size_t>(width_) * static_cast<std::size_t>(height_)) {}

std::vector<Color> Texture2D::GetPixels() const {
  std::vector<Color> out;
  out.reserve(pixels_.size());
  for (const Color32& p : pixels_) out.push_back(p.ToColor());
  return out;
}

void Texture2D::SetPixels32(const std::vector<Color32>& pixels) {
  std::vector<Color32> copy = pixels;
  SetPixels32(std::move(copy));
}

void Texture2D::SetPixels32(std::vector<Color32>&& pixels) {
  if (pixels.size() != pixels_.size()) {
    Log::Warn("Texture2D: " + std::to_string(pixels.size()) + " pixels given for a " + std::to_string(width_) +
              "x" + std::to_string(height_) + " texture; kept the old pixels");
    return;
  }
  // The buffer is replaced, not overwritten: the reference from GetPixels32 stays good, but
  // pointers and iterators into the old pixels do not.
  pixels_ = std::move(pixels);
}

Color32 Texture2D::GetPixel32(int x, int y) const {
  // Each axis is tested by itself, because x = width_ would otherwise read the first pixel of the
  // next row.
  if (x < 0 || y < 0 || x >= width_ || y >= height_) return {};
  return pixels_[static_cast<std::size_t>(x) + static_cast<std::size_t>(y) * static_cast<std::size_t>(width_)];
}

void Texture2D::SetPixel32(int x, int y, Color32 c) {
  if (x < 0 || y < 0 || x >= width_ || y >= height_) return;
  pixels_[static_cast<std::size_t>(x) + static_cast<std::size_t>(y) * static_cast<std::size_t>(width_)] = c;
}

std::shared_ptr<Texture2D> Texture2D::OfSprite(const Sprite& sprite) {
  // This result is shared with the sprite, so pixels changed through it change the sprite's
  // picture. The routes below build a new texture on each call, decoding the file again.
  if (sprite.texture) return sprite.texture;
  if (!sprite.imagePath.empty() && SharedDecoder()) {
    // Sides above the limit would be clamped by the constructor, and the buffer would then no
    // longer fit the texture. The pixel count is checked because the row copies below rely on it.
    if (auto image = SharedDecoder()(sprite.imagePath);
        image && image->width >= 1 && image->height >= 1 && image->width <= kMaxSide && image->height <= kMaxSide &&
        image->topDownPixels.size() == static_cast<std::size_t>(image->width) * static_cast<std::size_t>(image->height)) {
      auto texture = std::make_shared<Texture2D>(image->width, image->height);
      std::vector<Color32> pixels(image->topDownPixels.size());
      const auto w = static_cast<std::size_t>(image->width);
      for (int y = 0; y < image->height; ++y) {
        // Turns the rows upside down: in an image 3 rows high, y = 0 takes row 2 of the file and y
        // = 2 takes row 0.
        const auto from = static_cast<std::size_t>(image->height - 1 - y) * w;
        std::copy_n(image->topDownPixels.begin() + static_cast<std::ptrdiff_t>(from), w,
                    pixels.begin() + static_cast<std::ptrdiff_t>(static_cast<std::size_t>(y) * w));
      }
      texture->SetPixels32(std::move(pixels));
      texture->Apply();
      return texture;
    }
    Log::Warn("Texture2D: cannot decode " + sprite.imagePath + "; using the sprite's placeholder colour");
  }
  auto texture = std::make_shared<Texture2D>(PixelSide(sprite.size.x, sprite.pixelsPerUnit),
                                             PixelSide(sprite.size.y, sprite.pixelsPerUnit));
  texture->SetPixels32(std::vector<Color32>(texture->GetPixels32().size(), Color32::From(sprite.placeholderColor)));
  texture->Apply();
  return texture;
}

void Texture2D::SetDecoder(Decoder decoder) { SharedDecoder() = std::move(decoder); }
bool Texture2D::hasDecoder() { return static_cast<bool>(SharedDecoder()); }

}  // namespace engine
