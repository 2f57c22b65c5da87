/*
 * Walks the canvases in render-queue order and draws each element through the texture, box and
 * text painters. DrawElement sets a scroll view's clip, picks the drawing method by the graphic's
 * concrete type, then removes the clip. Rectangles pass through the Letterbox from reference
 * units, with y up, to window pixels, with y down. Order matters beyond layering: DrawText records
 * where labels went, and DrawWithoutPicture reads that record to decide whether a later panel
 * would cover one.
 */
#include "engine/backend/sdl/sdl_ui_painter.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>

#include "engine/backend/sdl/radial_fill.h"
#include "engine/backend/sdl/sdl_box_painter.h"
#include "engine/backend/sdl/sdl_text_painter.h"
#include "engine/backend/sdl/sdl_texture_cache.h"
#include "engine/render/render_queue.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/input_field.h"
#include "engine/ui/raw_image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/scroll_rect.h"
#include "engine/ui/text.h"

namespace engine {
namespace {
// The tint a button that cannot be pressed shows (a common default for disabled controls).
constexpr Color kDisabledTint{0.78f, 0.78f, 0.78f, 0.5f};
constexpr Color kEditingOutline{1.0f, 0.85f, 0.2f, 1};
constexpr float kEditingOutlineReferencePx = 6;
constexpr float kOutlineReferencePx = 4;
// Below this a panel lets what it covers show through.
constexpr float kOpaqueAlpha = 0.9f;
// A text's rim wider than this stops reading as lettering.
constexpr float kMaxOutlineReferencePx = 24;

Uint8 Byte(float v) {
  return static_cast<Uint8>(std::lround((std::isfinite(v) ? Clamp01(v) : 0.0f) * 255.0f));
}

// Strict comparisons, so rectangles that only share an edge do not overlap: one ending at x = 10
// and one starting there are apart.
bool Overlap(const PixelRect& a, const PixelRect& b) {
  return a.x < b.x + b.w && b.x < a.x + a.w && a.y < b.y + b.h && b.y < a.y + a.h;
}

HAlign HorizontalOf(TextAnchor a) {
  switch (a) {
    case TextAnchor::UpperCenter:
    case TextAnchor::MiddleCenter:
    case TextAnchor::LowerCenter:
      return HAlign::Center;
    case TextAnchor::UpperRight:
    case TextAnchor::MiddleRight:
    case TextAnchor::LowerRight:
      return HAlign::Right;
    // The left anchors end up here, as the upper ones do in VerticalOf.
    default:
      return HAlign::Left;
  }
}

VAlign VerticalOf(TextAnchor a) {
  switch (a) {
    case TextAnchor::MiddleLeft:
    case TextAnchor::MiddleCenter:
    case TextAnchor::MiddleRight:
      return VAlign::Middle;
    case TextAnchor::LowerLeft:
    case TextAnchor::LowerCenter:
    case TextAnchor::LowerRight:
      return VAlign::Bottom;
    default:
      return VAlign::Top;
  }
}

// The part of the picture that a horizontal or vertical fill shows, in texture pixels.
SDL_Rect SourceFor(const Rect& whole, const Rect& shown, SDL_Texture* texture) {
  int w = 0, h = 0;
  SDL_QueryTexture(texture, nullptr, nullptr, &w, &h);
  // An empty rectangle has no fractions to compute, so the whole texture is used rather than
  // dividing by zero.
  if (whole.width <= 0 || whole.height <= 0) return {0, 0, w, h};
  const float u0 = (shown.x - whole.x) / whole.width, u1 = (shown.xMax() - whole.x) / whole.width;
  // Texture rows run down; reference y runs up.
  const float v0 = 1 - (shown.yMax() - whole.y) / whole.height, v1 = 1 - (shown.y - whole.y) / whole.height;
  // For a bar 100 high showing its lowest 25, v0 is 0.75 and v1 is 1, so a texture 64 high is read
  // from row 48 for 16 rows.
  const auto fw = static_cast<float>(w), fh = static_cast<float>(h);
  return {static_cast<int>(std::lround(u0 * fw)), static_cast<int>(std::lround(v0 * fh)),
          static_cast<int>(std::lround((u1 - u0) * fw)), static_cast<int>(std::lround((v1 - v0) * fh))};
}
}  // namespace

// The alpha is the caller's; the graphic's own colour alpha is not read here. Only a Button on the
// same object dims it: white at alpha 0.8 becomes 0.78 grey at alpha 0.4.
Color SdlUiPainter::Tint(const Graphic& graphic, float alpha) {
  Color c{graphic.color.r, graphic.color.g, graphic.color.b, alpha};
  const Button* button = graphic.gameObject().GetComponent<Button>();
  if (button != nullptr && !button->IsInteractable()) {
    c = {c.r * kDisabledTint.r, c.g * kDisabledTint.g, c.b * kDisabledTint.b, c.a * kDisabledTint.a};
  }
  return c;
}

void SdlUiPainter::Draw(World& world, const Letterbox& box, const InputField* editing) {
  for (const CanvasDraw& canvas : RenderQueue::CollectUi(world)) {
    // Cleared per canvas, so a panel is weighed only against labels of its own canvas that were
    // drawn before it.
    textsDrawn_.clear();
    for (const UiDraw& d : canvas.elements) DrawElement(d, box);
  }
  // Drawn after all canvases, so nothing painted here covers the outline.
  if (editing != nullptr) {
    const auto* rect = editing->gameObject().GetComponent<RectTransform>();
    // At scale 0.5 the 6 reference pixels become 3; the floor of 1 keeps the outline visible at
    // tiny scales.
    const int px = std::max(1, static_cast<int>(std::lround(kEditingOutlineReferencePx * box.scale())));
    if (rect != nullptr) boxes_.Outline(box.ReferenceToWindow(rect->WorldRect()), kEditingOutline, px);
  }
}

void SdlUiPainter::DrawElement(const UiDraw& d, const Letterbox& box) {
  // The negated test also skips an alpha of NaN.
  if (d.graphic == nullptr || !(d.alpha > 0)) return;
  const bool clipped = ClipToScrollView(*d.graphic, box);
  if (const auto* image = dynamic_cast<const Image*>(d.graphic)) {
    DrawImage(*image, d, box);
  } else if (const auto* text = dynamic_cast<const Text*>(d.graphic)) {
    DrawText(*text, d, box);
  } else if (const auto* raw = dynamic_cast<const RawImage*>(d.graphic)) {
    DrawRawImage(*raw, d, box);
  }
  // Without this the clip would go on cutting the elements that follow.
  if (clipped) SDL_RenderSetClipRect(renderer_, nullptr);
}

// A scroll view shows its content only inside its viewport; its own background is not cut.
bool SdlUiPainter::ClipToScrollView(const Graphic& graphic, const Letterbox& box) {
  // The search starts at the parent, which is what leaves a scroll view's own graphic uncut.
  const Transform* up = graphic.gameObject().transform().parent();
  for (; up != nullptr; up = up->parent()) {
    const auto* scroll = up->gameObject().GetComponent<ScrollRect>();
    // A disabled scroll view does not clip, but one further up still may. The nearest enabled one
    // decides alone; clips of nested views are not intersected.
    if (scroll == nullptr || !scroll->isActiveAndEnabled()) continue;
    const RectTransform* view =
        scroll->viewport ? scroll->viewport.get() : scroll->gameObject().GetComponent<RectTransform>();
    if (view == nullptr) return false;
    const PixelRect r = box.ReferenceToWindow(view->WorldRect());
    const SDL_Rect clip{r.x, r.y, std::max(r.w, 0), std::max(r.h, 0)};
    SDL_RenderSetClipRect(renderer_, &clip);
    return true;
  }
  return false;
}

void SdlUiPainter::DrawImage(const Image& image, const UiDraw& d, const Letterbox& box) {
  const Color tint = Tint(image, d.alpha);
  SDL_Texture* texture = image.sprite ? textures_.Get(image.sprite->imagePath) : nullptr;
  const bool filled = image.type == Image::Type::Filled;
  // A radial fill is not a rectangle, so it branches off before the rectangle code, with or
  // without a texture.
  if (filled && image.fillMethod == Image::FillMethod::Radial360) {
    DrawRadial(image, texture, tint, d, box);
    return;
  }
  const Rect shown = filled ? image.FilledRect() : d.rect;
  const PixelRect rect = box.ReferenceToWindow(shown);
  if (texture == nullptr) {
    DrawWithoutPicture(image, rect, tint, box);
    return;
  }
  // The source is cut to the same share as the destination, so a partial fill crops the picture
  // instead of squeezing it.
  const SDL_Rect src = SourceFor(d.rect, shown, texture);
  const SDL_Rect dst{rect.x, rect.y, rect.w, rect.h};
  // The texture is shared by path and keeps its last modulation, so both are set before every
  // copy.
  SDL_SetTextureColorMod(texture, Byte(tint.r), Byte(tint.g), Byte(tint.b));
  SDL_SetTextureAlphaMod(texture, Byte(tint.a));
  SDL_RenderCopy(renderer_, texture, &src, &dst);
}

// An image without a picture is a plain panel in its colour: a bar's fill, a button's face, the
// ground under a label. Only where an opaque panel would cover a text the canvas drew before it
// does it shrink to an outline, so no label is ever hidden by a picture that is not there.
void SdlUiPainter::DrawWithoutPicture(const Image& image, const PixelRect& rect, Color tint, const Letterbox& box) {
  if (image.sprite) {
    boxes_.Labelled(rect, tint, image.sprite->name);
    return;
  }
  // Filled images, such as bars, stay solid even over text. The overlap test uses the labels'
  // whole boxes, not just the area of their glyphs.
  const bool hides = image.type != Image::Type::Filled && tint.a >= kOpaqueAlpha &&
                     std::any_of(textsDrawn_.begin(), textsDrawn_.end(),
                                 [&](const PixelRect& t) { return Overlap(t, rect); });
  if (!hides) {
    boxes_.Fill(rect, tint);
    return;
  }
  const int px = std::max(1, static_cast<int>(std::lround(kOutlineReferencePx * box.scale())));
  // The line is held to the panel's own size: 4 pixels on a panel 100 by 2 become 2.
  boxes_.Outline(rect, tint, std::min({px, rect.w, rect.h}));
}

void SdlUiPainter::DrawRadial(const Image& image, SDL_Texture* texture, Color tint, const UiDraw& d,
                              const Letterbox& box) {
  const auto outline =
      RadialFill::Outline(d.rect, image.fillAmount(), image.fillOrigin(), image.fillClockwise);
  // Fewer than three points enclose no area, so there is no triangle to draw.
  if (outline.size() < 3) return;
  const PixelRect whole = box.ReferenceToWindow(d.rect);
  // The tint travels in the vertices because SDL_RenderGeometry ignores the texture's colour and
  // alpha modulation. With a null texture the shape is drawn in this colour alone.
  const SDL_Color colour{Byte(tint.r), Byte(tint.g), Byte(tint.b), Byte(tint.a)};
  std::vector<SDL_Vertex> vertices;
  for (const Vec2& p : outline) {
    // u and v are the point's share of the rectangle, with v up. Window and texture rows run down,
    // so both use 1 - v: a point on the top edge has v = 1 and lands at whole.y and texture row 0.
    const float u = (p.x - d.rect.x) / d.rect.width, v = (p.y - d.rect.y) / d.rect.height;
    const SDL_FPoint at{static_cast<float>(whole.x) + u * static_cast<float>(whole.w),
                        static_cast<float>(whole.y) + (1 - v) * static_cast<float>(whole.h)};
    vertices.push_back({at, colour, {u, 1 - v}});
  }
  std::vector<int> fan;
  // Triangles fan out from point 0: five points give 0-1-2, 0-2-3 and 0-3-4. This covers the shape
  // correctly only if every outline point can be seen straight from the first.
  for (int i = 1; i + 1 < static_cast<int>(vertices.size()); ++i) fan.insert(fan.end(), {0, i, i + 1});
  SDL_RenderGeometry(renderer_, texture, vertices.data(), static_cast<int>(vertices.size()), fan.data(),
                     static_cast<int>(fan.size()));
}

void SdlUiPainter::DrawText(const Text& text, const UiDraw& d, const Letterbox& box) {
  const int px = static_cast<int>(std::lround(static_cast<float>(text.fontSize) * box.scale()));
  if (px <= 0) return;
  // Run colours carry the label's own alpha already; the groups' share comes on top.
  const float groups = CanvasGroup::AlphaOf(text.gameObject());
  const std::vector<TextRun> runs = text.runs();
  const PixelRect rect = box.ReferenceToWindow(d.rect);
  // A width of 2 at scale 1.5 gives a rim of 3 pixels; anything that rounds to 0 gives none. The
  // finite check is needed because std::clamp lets NaN through.
  const int rim = std::isfinite(text.outlineWidth)
                      ? static_cast<int>(std::lround(std::clamp(text.outlineWidth, 0.0f, kMaxOutlineReferencePx) * box.scale()))
                      : 0;
  if (rim > 0) {
    // The rim is the lettering in the outline's colour, drawn round the glyphs' place first.
    std::vector<TextRun> shadow = runs;
    // Multiplying by the run's alpha makes the rim fade with its lettering: a run at 0.5 halves
    // the outline's alpha.
    for (TextRun& run : shadow) run.color = {text.outlineColor.r, text.outlineColor.g, text.outlineColor.b,
                                             text.outlineColor.a * run.color.a};
    // Eight copies, one in each direction round the centre. Their box width is unchanged, so they
    // wrap exactly like the lettering and share one cached layout.
    for (int dx = -1; dx <= 1; ++dx) {
      for (int dy = -1; dy <= 1; ++dy) {
        if (dx == 0 && dy == 0) continue;
        const PixelRect moved{rect.x + dx * rim, rect.y + dy * rim, rect.w, rect.h};
        text_.Draw(shadow, moved, px, HorizontalOf(text.alignment), VerticalOf(text.alignment), groups, box.scale());
      }
    }
  }
  // Comes after the rim copies so the lettering lies on top of them.
  text_.Draw(runs, rect, px, HorizontalOf(text.alignment), VerticalOf(text.alignment), groups, box.scale());
  // A label with no visible text is not recorded, so it cannot turn a later panel into an outline.
  if (!text.visibleText().empty()) textsDrawn_.push_back(rect);
}

void SdlUiPainter::DrawRawImage(const RawImage& image, const UiDraw& d, const Letterbox& box) {
  // The picture itself is not drawn: a tinted box stands in its place, with the texture field as
  // its label.
  boxes_.Labelled(box.ReferenceToWindow(d.rect), Tint(image, d.alpha), image.texture);
}

}  // namespace engine
