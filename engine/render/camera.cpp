/*
 * Maps between screen pixels and world units for an orthographic view, and picks the world's main
 * camera. The conversions combine SafePixelRect with worldViewRect, which itself takes its height
 * from SafeOrthographicSize and its width from aspect. Both safe getters replace unusable settings
 * without changing the public fields. Attaching and detaching keep the world's camera registry
 * current, and main searches that registry.
 */
#include "engine/render/camera.h"

#include <cmath>

#include "engine/core/log.h"
#include "engine/core/object.h"
#include "engine/core/world.h"

namespace engine {

// The flag is never reset, so a camera warns once about its size even if the size is corrected and
// broken again.
float Camera::SafeOrthographicSize() const {
  if (std::isfinite(orthographicSize) && orthographicSize > 0) return orthographicSize;
  if (!warnedSize_) {
    warnedSize_ = true;
    Log::Warn("Camera on '" + gameObject().name + "': orthographic size " + std::to_string(orthographicSize) +
              " is not positive; using " + std::to_string(kDefaultOrthographicSize));
  }
  return kDefaultOrthographicSize;
}

Rect Camera::pixelRect() const {
  const Screen& screen = world().screen();
  return {rect.x * static_cast<float>(screen.width), rect.y * static_cast<float>(screen.height),
          rect.width * static_cast<float>(screen.width), rect.height * static_cast<float>(screen.height)};
}

// The comparisons with 0 also fail for NaN. The fallback is at least 1 by 1 pixel, so a 0 by 0
// screen gives aspect 1 instead of a division by zero.
Rect Camera::SafePixelRect() const {
  const Rect pixels = pixelRect();
  if (std::isfinite(pixels.x) && std::isfinite(pixels.y) && pixels.width > 0 && pixels.height > 0 &&
      std::isfinite(pixels.width) && std::isfinite(pixels.height)) {
    return pixels;
  }
  if (!warnedRect_) {
    warnedRect_ = true;
    Log::Warn("Camera on '" + gameObject().name + "': viewport has no area on the screen; using the whole screen");
  }
  const Screen& screen = world().screen();
  return {0, 0, std::fmax(1.0f, static_cast<float>(screen.width)), std::fmax(1.0f, static_cast<float>(screen.height))};
}

float Camera::aspect() const {
  const Rect pixels = SafePixelRect();
  return pixels.width / pixels.height;
}

// With size 5 on a full 1920x1080 viewport, the half height is 5 and the half width about 8.89, so
// the view is about 17.78 by 10 units.
Rect Camera::worldViewRect() const {
  const float halfHeight = SafeOrthographicSize();
  const float halfWidth = halfHeight * aspect();
  const Vec3 centre = transform().position();
  return {centre.x - halfWidth, centre.y - halfHeight, 2 * halfWidth, 2 * halfHeight};
}

// Goes through viewport fractions u and v. For that same view centred on the origin, pixel (960,
// 1080) gives u 0.5 and v 1, hence world (0, 5). Points outside the viewport are extrapolated, not
// clamped.
Vec3 Camera::ScreenToWorldPoint(Vec3 screen) const {
  const Rect pixels = SafePixelRect();
  const Rect view = worldViewRect();
  const float u = (screen.x - pixels.x) / pixels.width;
  const float v = (screen.y - pixels.y) / pixels.height;
  return {view.x + u * view.width, view.y + v * view.height, transform().position().z + screen.z};
}

Vec3 Camera::WorldToScreenPoint(Vec3 world) const {
  const Rect pixels = SafePixelRect();
  const Rect view = worldViewRect();
  const float u = (world.x - view.x) / view.width;
  const float v = (world.y - view.y) / view.height;
  return {pixels.x + u * pixels.width, pixels.y + v * pixels.height, world.z - transform().position().z};
}

void Camera::OnAttached() { world().RegisterCamera(*this); }
void Camera::OnDetaching() { world().UnregisterCamera(*this); }

Camera* Camera::main(World& world) {
  // The registry is kept in creation order, as a search over every component would meet them.
  // The answer itself is not kept: tags and activity change at run time without telling anyone,
  // and the walk over a scene's one or two cameras costs less than checking a kept answer would.
  Camera* first = nullptr;
  for (Camera* camera : world.cameras()) {
    if (!camera->enabled() || camera->destroyPending() || !camera->gameObject().activeInHierarchy() ||
        camera->gameObject().destroyPending()) {
      continue;
    }
    // A tagged camera wins at once, even after untagged ones; `first` is only the fallback.
    if (camera->gameObject().CompareTag(kMainCameraTag)) return camera;
    if (first == nullptr) first = camera;
  }
  return first;
}

}  // namespace engine
