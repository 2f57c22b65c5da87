/*
 * Paints a whole frame in a fixed order: black, the enabled cameras by depth, the canvases, then
 * the service panels. A camera's rectangle is turned from y-up screen pixels into an output
 * viewport, then painted straight to the window under a clip or, with a post effect, through two
 * cached off-screen images. Everything draws with one shared renderer, so a step that changes its
 * target or clip puts the window and no clip back before the next step runs.
 */
#include "engine/backend/sdl/sdl_frame_painter.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>

#include "engine/backend/sdl/sdl_box_painter.h"
#include "engine/backend/sdl/sdl_overlay_painter.h"
#include "engine/backend/sdl/sdl_sprite_painter.h"
#include "engine/backend/sdl/sdl_text_painter.h"
#include "engine/backend/sdl/sdl_texture_cache.h"
#include "engine/backend/sdl/sdl_ui_painter.h"
#include "engine/core/log.h"
#include "engine/core/world.h"
#include "engine/platform/services.h"
#include "engine/render/camera.h"
#include "engine/render/render_queue.h"

namespace engine {

// Members are built in the header's declaration order, not in the order of this list. A painter
// that is handed *text_, *textures_ or *boxes_ therefore needs that member declared above it.
SdlFramePainter::SdlFramePainter(SDL_Renderer* renderer)
    : renderer_(renderer),
      text_(std::make_unique<SdlTextPainter>(renderer)),
      textures_(std::make_unique<SdlTextureCache>(renderer)),
      boxes_(std::make_unique<SdlBoxPainter>(renderer, *text_)),
      sprites_(std::make_unique<SdlSpritePainter>(renderer, *textures_, *boxes_)),
      ui_(std::make_unique<SdlUiPainter>(renderer, *textures_, *boxes_, *text_)),
      overlays_(std::make_unique<SdlOverlayPainter>(renderer, *text_)) {}

// The renderer is not owned here and must still be alive now, since the images belong to it.
SdlFramePainter::~SdlFramePainter() {
  for (SDL_Texture* t : targets_) {
    if (t != nullptr) SDL_DestroyTexture(t);
  }
}

void SdlFramePainter::ClearAll() {
  SDL_SetRenderTarget(renderer_, nullptr);
  SDL_RenderSetClipRect(renderer_, nullptr);
  SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
  SDL_RenderClear(renderer_);
}

void SdlFramePainter::Paint(World& world, const Letterbox& box, const InputField* editing) {
  ClearAll();
  std::vector<Camera*> cameras;
  for (Camera* c : world.FindObjectsOfType<Camera>()) {
    if (c->enabled()) cameras.push_back(c);
  }
  // Lower depth is painted first and ends up underneath. The stable sort keeps cameras of equal
  // depth in the order they were found, so depths 0, -1, 0 give the -1 camera and then the two
  // zeros, the same way each frame.
  std::stable_sort(cameras.begin(), cameras.end(),
                   [](const Camera* a, const Camera* b) { return a->depth < b->depth; });
  for (const Camera* c : cameras) PaintCamera(world, *c, box);
  ui_->Draw(world, box, editing);
  overlays_->Draw(world.services().overlays(), box);
}

void SdlFramePainter::PaintCamera(World& world, const Camera& camera, const Letterbox& box) {
  const Rect px = camera.pixelRect();
  const PixelRect& area = box.area();
  // Screen pixels (y up inside the 9:16 area) to output pixels.
  const int x0 = area.x + static_cast<int>(std::lround(px.x));
  // Both edges are rounded, not the width, so viewports that share an edge meet without a gap: one
  // ending at 100.5 and one starting there both use 101.
  const int x1 = area.x + static_cast<int>(std::lround(px.xMax()));
  // The y axis flips here. With an area at y 0 and 900 high, a camera covering screen y 0 to 450
  // gets output rows 450 to 900.
  const int y0 = area.y + area.h - static_cast<int>(std::lround(px.yMax()));
  const int y1 = area.y + area.h - static_cast<int>(std::lround(px.y));
  const PixelRect viewport{x0, y0, x1 - x0, y1 - y0};
  if (viewport.w <= 0 || viewport.h <= 0) return;
  if (camera.postEffect) {
    PaintThroughEffect(world, camera, viewport, box);
    return;
  }
  const SDL_Rect clip{viewport.x, viewport.y, viewport.w, viewport.h};
  // Sprites may reach past the viewport; the clip keeps them out of the bars and other cameras'
  // pictures.
  SDL_RenderSetClipRect(renderer_, &clip);
  boxes_->Fill(viewport, camera.backgroundColor);
  sprites_->Draw(camera, RenderQueue().CollectSprites(world), {area.x, area.y + area.h});
  SDL_RenderSetClipRect(renderer_, nullptr);
}

// A new size drops both images, so a caller needing the pair must ask for both with the same size
// or the first pointer dangles. A failed creation leaves the slot null and is tried again on the
// next call.
SDL_Texture* SdlFramePainter::Target(int index, int w, int h) {
  if (w != targetW_ || h != targetH_) {
    for (SDL_Texture*& t : targets_) {
      if (t != nullptr) SDL_DestroyTexture(t);
      t = nullptr;
    }
    targetW_ = w;
    targetH_ = h;
  }
  SDL_Texture*& t = targets_[index];
  if (t == nullptr)
    t = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGBA8888, SDL_TEXTUREACCESS_TARGET, w, h);
  return t;
}

void SdlFramePainter::PaintThroughEffect(World& world, const Camera& camera, const PixelRect& viewport,
                                         const Letterbox& box) {
  SDL_Texture* source = Target(0, viewport.w, viewport.h);
  SDL_Texture* destination = Target(1, viewport.w, viewport.h);
  if (source == nullptr || destination == nullptr) {
    // Painting repeats every frame, so the warning is given only once.
    if (!targetsFailedLogged_)
      Log::Warn(std::string("render: no off-screen images, post effects skipped: ") + SDL_GetError());
    targetsFailedLogged_ = true;
    return;
  }
  SDL_SetRenderTarget(renderer_, source);
  boxes_->Fill({0, 0, viewport.w, viewport.h}, camera.backgroundColor);
  // Inside the image the viewport's corner is the origin.
  const PixelRect& area = box.area();
  // Shifts the area's lower-left corner by the viewport's position. For the viewport at row 450 of
  // a 900 high area, bottomY becomes 450, the bottom edge of the 450 high image.
  const CameraTarget target{area.x - viewport.x, area.y + area.h - viewport.y};
  sprites_->Draw(camera, RenderQueue().CollectSprites(world), target);
  SDL_SetRenderTarget(renderer_, destination);
  SDL_RenderCopy(renderer_, source, nullptr, nullptr);
  SDL_SetRenderTarget(renderer_, nullptr);
  RenderImage out{destination, viewport.w, viewport.h, nullptr};
  // The window is the target when the effect starts, so each fill selects the destination itself.
  // The captured pointer is good only during this call, as Target may later replace the image.
  out.FillRect = [this, destination](const Rect& r, Color c) {
    SDL_SetRenderTarget(renderer_, destination);
    boxes_->Fill({static_cast<int>(r.x), static_cast<int>(r.y), static_cast<int>(r.width),
                  static_cast<int>(r.height)},
                 c);
  };
  camera.postEffect({source, viewport.w, viewport.h, nullptr}, out);
  // A fill leaves the destination selected; the final copy has to go to the window.
  SDL_SetRenderTarget(renderer_, nullptr);
  const SDL_Rect dst{viewport.x, viewport.y, viewport.w, viewport.h};
  SDL_RenderCopy(renderer_, destination, nullptr, &dst);
}

}  // namespace engine
