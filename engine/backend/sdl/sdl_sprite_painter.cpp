/*
 * Turns each sprite's world bounds into an output rectangle and fills it from a run-time texture,
 * an image file or, failing that, a labelled placeholder box. Sprites are drawn in the order of
 * the given list, later ones on top. Cached textures carry their blend and tint settings from one
 * draw to the next, so the drawing code sets them anew for each sprite.
 */
#include "engine/backend/sdl/sdl_sprite_painter.h"

#include <SDL.h>

#include <cmath>

#include "engine/backend/sdl/sdl_box_painter.h"
#include "engine/backend/sdl/sdl_texture_cache.h"
#include "engine/core/transform.h"
#include "engine/render/camera.h"
#include "engine/render/sprite_renderer.h"

namespace engine {
namespace {
constexpr const char* kColorProperty = "_Color";
constexpr const char* kFlashProperty = "_FlashAmount";

// Clamps before scaling, so bright tints above 1 stop at 255, and NaN or infinity becomes 0
// instead of an undefined conversion. 0.5 gives 128.
Uint8 Byte(float v) {
  return static_cast<Uint8>(std::lround((std::isfinite(v) ? Clamp01(v) : 0.0f) * 255.0f));
}

Color Multiply(Color a, Color b) { return {a.r * b.r, a.g * b.g, a.b * b.b, a.a * b.a}; }
}  // namespace

// Channels are not clamped here; that happens in Byte when the tint reaches SDL.
Color SdlSpritePainter::TintOf(const SpriteRenderer& r) {
  return Multiply(r.color, r.material().GetColor(kColorProperty));
}

void SdlSpritePainter::Draw(const Camera& camera, const std::vector<SpriteRenderer*>& sprites,
                            const CameraTarget& target) {
  for (const SpriteRenderer* r : sprites) {
    if (r != nullptr && r->sprite) DrawOne(camera, *r, target);
  }
}

void SdlSpritePainter::DrawOne(const Camera& camera, const SpriteRenderer& r, const CameraTarget& target) {
  const Rect bounds = r.WorldBounds();
  const Vec3 low = camera.WorldToScreenPoint({bounds.x, bounds.y, 0});
  const Vec3 high = camera.WorldToScreenPoint({bounds.xMax(), bounds.yMax(), 0});
  const int x0 = target.originX + static_cast<int>(std::lround(low.x));
  const int x1 = target.originX + static_cast<int>(std::lround(high.x));
  // The upper world edge becomes the smaller output y. With bottomY 900, screen heights 100 to 300
  // give rows 600 to 800. Edges are rounded one by one, so touching sprites share an edge.
  const int y0 = target.bottomY - static_cast<int>(std::lround(high.y));
  const int y1 = target.bottomY - static_cast<int>(std::lround(low.y));
  const PixelRect rect{x0, y0, x1 - x0, y1 - y0};
  if (rect.w <= 0 || rect.h <= 0) return;
  const Color tint = TintOf(r);
  if (const SpriteRenderer::TexturePart part = r.DrawnTexturePart(); part.texture) {
    // A run-time texture: only the part its sprite and "_MainTex" select.
    SDL_Texture* texture = textures_.Get(part.texture);
    const int h = part.texture->height();
    const int sx = static_cast<int>(std::lround(part.pixels.x));
    const int sw = static_cast<int>(std::lround(part.pixels.xMax())) - sx;
    // The part is measured y up, while SDL counts texture rows from the top. In a 64 high texture,
    // the part from y 0 to 16 starts at row 48 and is 16 rows high.
    const int top = h - static_cast<int>(std::lround(part.pixels.yMax()));
    const int sh = h - static_cast<int>(std::lround(part.pixels.y)) - top;
    if (texture != nullptr && sw > 0 && sh > 0) {
      const SDL_Rect source{sx, top, sw, sh};
      DrawImage(texture, r, rect, tint, &source);
    }
  } else if (SDL_Texture* texture = textures_.Get(r.sprite->imagePath)) {
    DrawImage(texture, r, rect, tint);
  } else {
    // Also reached when the image path yields no texture, so the sprite stays visible as a box.
    boxes_.Labelled(rect, Multiply(tint, r.sprite->placeholderColor), r.sprite->name);
  }
}

void SdlSpritePainter::DrawImage(SDL_Texture* texture, const SpriteRenderer& r, const PixelRect& rect,
                                 Color tint, const SDL_Rect* source) {
  const SDL_Rect dst{rect.x, rect.y, rect.w, rect.h};
  // The pivot in the drawn box, y down, mirrored with the picture.
  const float px = r.drawnMirroredX() ? 1 - r.sprite->pivot.x : r.sprite->pivot.x;
  const float py = 1 - r.sprite->pivot.y;
  // SDL wants the turning point relative to the drawn rectangle, not to the output. An 80 by 40
  // box with pivot 0.25, 0, mirrored in x, turns about 60, 40.
  const SDL_Point centre{static_cast<int>(std::lround(px * static_cast<float>(rect.w))),
                         static_cast<int>(std::lround(py * static_cast<float>(rect.h)))};
  // Screen y runs down, so a counter-clockwise turn in the world is a negative SDL angle.
  const double angle = -static_cast<double>(r.transform().eulerAngles().z);
  const int flip = (r.drawnMirroredX() ? SDL_FLIP_HORIZONTAL : 0) | (r.flipY ? SDL_FLIP_VERTICAL : 0);
  // The texture may have been used by another sprite with other settings, so blend mode, colour
  // and alpha are all set before drawing.
  SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
  SDL_SetTextureColorMod(texture, Byte(tint.r), Byte(tint.g), Byte(tint.b));
  SDL_SetTextureAlphaMod(texture, Byte(tint.a));
  SDL_RenderCopyEx(renderer_, texture, source, &dst, angle, &centre, static_cast<SDL_RendererFlip>(flip));
  const float flash = r.material().GetFloat(kFlashProperty);
  // Written as a negation so that NaN also ends here.
  if (!(flash > 0)) return;
  // The second pass adds the texture's own untinted colours on top with the same placement. Its
  // strength follows the tint's alpha, so a faded sprite flashes less: flash 0.5 at alpha 0.5
  // gives 64 of 255.
  SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_ADD);
  SDL_SetTextureColorMod(texture, 255, 255, 255);
  SDL_SetTextureAlphaMod(texture, Byte(flash * tint.a));
  SDL_RenderCopyEx(renderer_, texture, source, &dst, angle, &centre, static_cast<SDL_RendererFlip>(flip));
  // Additive blending must not leak into other users of the shared texture.
  SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
}

}  // namespace engine
