/*
 * Recolours a copy of the original sprite's texture in Awake, then plays a sprite sheet by
 * shifting the material's texture offset. Awake has to come before Start, because it finds the
 * renderer that Start and the endless Sheet routine draw through. The two halves are otherwise
 * independent: with a renderer and a usable sheet, the animation plays even when the recolouring
 * was switched off or refused.
 */
#include "presentation/color_replacer.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/core/log.h"
#include "engine/core/object.h"
#include "engine/render/sprite.h"
#include "engine/render/sprite_renderer.h"

namespace {
constexpr engine::Vec2 kCentrePivot{0.5f, 0.5f};
constexpr int kByteRange = 256;

// A sprite over the whole of a texture.
std::shared_ptr<const engine::Sprite> WholeSprite(std::shared_ptr<engine::Texture2D> texture) {
  // The size is read here because the next line moves the pointer away.
  const engine::Rect all{0, 0, static_cast<float>(texture->width()), static_cast<float>(texture->height())};
  return engine::Sprite::Create(std::move(texture), all, kCentrePivot);
}
}  // namespace

void colorReplacer::Awake() {
  if (auto* own = GetComponent<engine::SpriteRenderer>()) {
    myRenderer = *own;
  } else {
    engine::Log::Warn("colorReplacer: no sprite renderer on \"" + gameObject().name + "\"");
  }
  if (!originalSprite) {
    engine::Log::Warn("colorReplacer on \"" + gameObject().name + "\": no originalSprite; nothing recoloured");
    return;
  }
  originalTexture2D = engine::Texture2D::OfSprite(*originalSprite);
  if (!recolored) {
    // The renderer gets the whole original texture; `recoloredTexture2D` stays null, so a later
    // colorReplace call is refused.
    if (myRenderer) myRenderer->sprite = WholeSprite(originalTexture2D);
    return;
  }
  // The target has to exist before colorReplace runs, and in the source's size, since the full
  // pixel array is written into it.
  recoloredTexture2D = std::make_shared<engine::Texture2D>(originalTexture2D->width(), originalTexture2D->height());
  // A refused set-up leaves the renderer as it was.
  if (!colorReplace(aryOldColors, aryNewColors)) return;
  if (!myRenderer) return;
  myRenderer->sprite = WholeSprite(recoloredTexture2D);
  // This is the texture slot that Start scales and Sheet shifts.
  myRenderer->material().SetTexture(engine::SpriteRenderer::kMainTexture, recoloredTexture2D);
}

bool colorReplacer::Matches(engine::Color32 pixel, engine::Color32 old) const {
  // Beyond a byte's range every window is the same; the clamp keeps the sums from overflowing.
  const int window = std::clamp(tolerance, -kByteRange, kByteRange);
  // Both ends are exclusive: a tolerance of 10 around 200 accepts 191 to 209. A negative tolerance
  // gives an empty window.
  auto inside = [window](int value, int centre) { return value > centre - window && value < centre + window; };
  // Alpha is not compared, so a transparent pixel can match too.
  return inside(pixel.r, old.r) && inside(pixel.g, old.g) && inside(pixel.b, old.b);
}

bool colorReplacer::colorReplace(const std::vector<engine::Color32>& fromColors,
                                 const std::vector<engine::Color32>& toColors) {
  if (!originalTexture2D || !recoloredTexture2D) {
    engine::Log::Warn("colorReplacer: no texture to recolour");
    return false;
  }
  // Read afresh from the original on each call, so a second recolouring does not build on the
  // first.
  aryPixels = originalTexture2D->GetPixels32();
  if (aryOldColors.size() != aryNewColors.size()) {
    engine::Log::Warn(std::string("colorReplacer: ") + kLengthMismatch + " (argument: " + kLengthArgument + ")");
    return false;
  }
  // The lists passed in are walked pairwise; a shorter replacement list would index past its end.
  if (toColors.size() < fromColors.size()) {
    engine::Log::Warn("colorReplacer: fewer new colours than old ones; nothing recoloured");
    return false;
  }
  const int width = originalTexture2D->width();
  const int height = originalTexture2D->height();
  // With the pairs red to blue and blue to green, a red pixel ends up green.
  for (std::size_t i = 0; i < fromColors.size(); ++i) {
    for (int y = 0; y < height; ++y) {
      for (int x = 0; x < width; ++x) {
        // Rows lie one after another: in a texture 4 wide, x 1 and y 2 give index 9. The casts
        // come before the product so that it cannot overflow an int.
        engine::Color32& pixel = aryPixels[static_cast<std::size_t>(x) + static_cast<std::size_t>(y) * static_cast<std::size_t>(width)];
        if (!Matches(pixel, fromColors[i])) continue;
        // The pixel keeps its own alpha; that of the new colour is ignored.
        pixel = {toColors[i].r, toColors[i].g, toColors[i].b, pixel.a};
      }
    }
  }
  recoloredTexture2D->SetPixels32(aryPixels);
  recoloredTexture2D->Apply();
  return true;
}

bool colorReplacer::SheetIsUsable() const {
  // Zero columns or rows would divide by zero in Start and Sheet. NaN fails the `> 0` test, and an
  // infinite rate is refused because it would make the wait between frames 0.
  if (columns >= 1 && rows >= 1 && frameNumbers >= 1 && framesPerSecond > 0 && std::isfinite(framesPerSecond)) {
    return true;
  }
  engine::Log::Warn("colorReplacer on \"" + gameObject().name + "\": a sheet of " + std::to_string(columns) + "x" +
                    std::to_string(rows) + ", " + std::to_string(frameNumbers) + " frames at " +
                    std::to_string(framesPerSecond) + " a second cannot play; no sheet animation");
  return false;
}

void colorReplacer::Start() {
  if (!myRenderer || !SheetIsUsable()) return;
  // Shrinks the view to one cell: a 3x3 sheet shows a third of the texture each way.
  myRenderer->material().SetTextureScale(engine::SpriteRenderer::kMainTexture,
                                         {1.0f / static_cast<float>(columns), 1.0f / static_cast<float>(rows)});
  StartRoutine(Sheet());
}

engine::Routine colorReplacer::Sheet() {
  // The rate is read once, so changing it later does not affect a running animation.
  const float step = 1.0f / framesPerSecond;
  // The index advances before it is drawn: from 0 with 8 frames, the order is 1 to 7, then 0.
  while (true) {
    // One step on, back to 0 after the last frame (and from any index outside the sheet).
    index = index >= 0 && index < frameNumbers - 1 ? index + 1 : 0;
    if (myRenderer) {
      // Frame 5 in a 3x3 sheet is row 1, column 2, so the offset is (2/3, 1/3).
      const int row = index / columns;
      const int column = index - row * columns;
      myRenderer->material().SetTextureOffset(
          engine::SpriteRenderer::kMainTexture,
          {static_cast<float>(column) / static_cast<float>(columns), static_cast<float>(row) / static_cast<float>(rows)});
    }
    engine::Log::Info("Index: " + std::to_string(index));
    co_await engine::Wait(step);
  }
}
