/*
 * Makes a sprite over part of a run-time texture, refusing bad input before it allocates anything.
 * The rectangle is cut to the texture first and the size taken from what is left, so a clipped
 * sprite shrinks in world units rather than stretching.
 */
#include "engine/render/sprite.h"

#include <algorithm>
#include <cmath>

#include "engine/core/log.h"
#include "engine/render/texture_2d.h"

namespace engine {

std::shared_ptr<const Sprite> Sprite::Create(std::shared_ptr<Texture2D> texture, Rect rect, Vec2 pivot,
                                             float pixelsPerUnit) {
  if (!texture) {
    Log::Warn("Sprite::Create: no texture");
    return nullptr;
  }
  if (!(pixelsPerUnit > 0) || !std::isfinite(pixelsPerUnit)) {
    Log::Warn("Sprite::Create: pixels per unit must be positive");
    return nullptr;
  }
  const auto w = static_cast<float>(texture->width());
  const auto h = static_cast<float>(texture->height());
  const float x0 = std::isfinite(rect.x) ? Clamp(rect.x, 0, w) : 0;
  const float y0 = std::isfinite(rect.y) ? Clamp(rect.y, 0, h) : 0;
  // The far edge is clamped from the near edge up, so the width cannot go negative. With a
  // 64-pixel-wide texture, x = -10 and width 30 give x0 = 0 and x1 = 20.
  const float x1 = std::isfinite(rect.xMax()) ? Clamp(rect.xMax(), x0, w) : x0;
  const float y1 = std::isfinite(rect.yMax()) ? Clamp(rect.yMax(), y0, h) : y0;
  if (!(x1 > x0) || !(y1 > y0)) {
    Log::Warn("Sprite::Create: the rectangle holds no pixel of the texture");
    return nullptr;
  }
  auto sprite = std::make_shared<Sprite>();
  sprite->textureRect = {x0, y0, x1 - x0, y1 - y0};
  sprite->size = {(x1 - x0) / pixelsPerUnit, (y1 - y0) / pixelsPerUnit};
  sprite->pivot = {std::isfinite(pivot.x) ? Clamp01(pivot.x) : 0.5f, std::isfinite(pivot.y) ? Clamp01(pivot.y) : 0.5f};
  sprite->pixelsPerUnit = pixelsPerUnit;
  sprite->texture = std::move(texture);
  return sprite;
}

}  // namespace engine
