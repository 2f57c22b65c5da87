#include "engine/render/sprite_renderer.h"

#include <cmath>

#include "engine/core/log.h"
#include "engine/core/object.h"
#include "engine/render/resources.h"
#include "engine/render/texture_2d.h"

namespace engine {

void SpriteRenderer::ShowFrame(const std::string& spriteName) {
  if (sprite && sprite->name == spriteName) return;
  const std::string folder = !spriteFolder.empty() ? spriteFolder : (sprite ? sprite->folder : std::string{});
  if (auto found = Resources::Find(folder, spriteName)) {
    sprite = std::move(found);
    return;
  }
  sprite = Placeholder(spriteName);
}

std::shared_ptr<const Sprite> SpriteRenderer::Placeholder(const std::string& name) {
  auto it = placeholders_.find(name);
  if (it != placeholders_.end()) return it->second;
  Sprite stand;
  stand.name = name;
  stand.folder = !spriteFolder.empty() ? spriteFolder : (sprite ? sprite->folder : std::string{});
  if (sprite) {
    stand.size = sprite->size;
    stand.pivot = sprite->pivot;
    stand.pixelsPerUnit = sprite->pixelsPerUnit;
    stand.placeholderColor = sprite->placeholderColor;
  }
  stand.placeholder = true;
  Log::Warn("SpriteRenderer on '" + gameObject().name + "': no sprite '" + name + "' in folder '" + stand.folder +
            "'; showing a labelled box");
  auto made = std::make_shared<const Sprite>(std::move(stand));
  placeholders_.emplace(name, made);
  return made;
}

// Two mirrorings cancel out, hence the comparison instead of an "or".
bool SpriteRenderer::drawnMirroredX() const { return flipX != transform().mirroredX(); }

SpriteRenderer::TexturePart SpriteRenderer::DrawnTexturePart() const {
  TexturePart part;
  const std::shared_ptr<Texture2D>& main = material_.GetTexture(kMainTexture);
  part.texture = main ? main : (sprite ? sprite->texture : nullptr);
  if (!part.texture) return part;
  const auto w = static_cast<float>(part.texture->width());
  const auto h = static_cast<float>(part.texture->height());
  // The sprite's rectangle in texture units; a sprite from a file over a "_MainTex" covers it all.
  Rect uv{0, 0, 1, 1};
  // The rectangle is in pixels of the sprite's own texture, so it applies only when that texture
  // is the one drawn.
  if (sprite && sprite->texture == part.texture) {
    const Rect& r = sprite->textureRect;
    uv = {r.x / w, r.y / h, r.width / w, r.height / h};
  }
  const Vec2 scale = material_.GetTextureScale(kMainTexture);
  const Vec2 offset = material_.GetTextureOffset(kMainTexture);
  // With uv.x = 0.25, uv.xMax() = 0.75, scale 0.5 and offset 0.25, the part runs from 0.375 to
  // 0.625: pixels 48 to 80 of a 128-wide texture. Each low edge is the floor for its high edge, so
  // a negative scale gives an empty part, not a negative width.
  const float x0 = Clamp(uv.x * scale.x + offset.x, 0, 1);
  const float y0 = Clamp(uv.y * scale.y + offset.y, 0, 1);
  const float x1 = Clamp(uv.xMax() * scale.x + offset.x, x0, 1);
  const float y1 = Clamp(uv.yMax() * scale.y + offset.y, y0, 1);
  part.pixels = {x0 * w, y0 * h, (x1 - x0) * w, (y1 - y0) * h};
  return part;
}

Rect SpriteRenderer::WorldBounds() const {
  const Vec3 position = transform().position();
  if (!sprite) return {position.x, position.y, 0, 0};
  const Vec3 scale = transform().lossyScale();
  const float w = sprite->size.x * std::fabs(scale.x);
  const float h = sprite->size.y * std::fabs(scale.y);
  // Mirroring turns the box about its pivot. At x = 10 with a width of 2 and pivot 0.25, the box
  // starts at 9.5, or at 8.5 when mirrored.
  const float pivotX = drawnMirroredX() ? 1 - sprite->pivot.x : sprite->pivot.x;
  const float pivotY = flipY != (scale.y < 0) ? 1 - sprite->pivot.y : sprite->pivot.y;
  return {position.x - pivotX * w, position.y - pivotY * h, w, h};
}

}  // namespace engine
