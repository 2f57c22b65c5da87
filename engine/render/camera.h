#pragma once
// An orthographic camera looking along +z from its object's position (rotation is not used: the
// game is 2D).
//
// Screen coordinates are pixels of World::screen() with y growing upwards from the bottom-left
// corner. The view is `orthographicSize` world units from its centre to its top edge, and as wide
// as the aspect of its viewport on the screen makes it. `rect` is the viewport in normalised screen
// coordinates (0..1). A point's depth is its distance along +z in front of the camera.
//
// A size that is not a positive finite number, or a viewport with no area, is logged once and
// replaced by a usable default for the computation, so screen and world conversions never divide
// by zero.
#include <functional>

#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/render/render_image.h"

namespace engine {

class World;

class Camera : public Component {
 public:
  static constexpr float kDefaultOrthographicSize = 5;
  static constexpr const char* kMainCameraTag = "MainCamera";

  float orthographicSize = kDefaultOrthographicSize;
  Rect rect{0, 0, 1, 1};
  Color backgroundColor{0.19f, 0.3f, 0.47f, 1};
  // Cameras draw from low depth to high.
  float depth = 0;
  // Full-screen effect over what this camera drew; the backend calls it with its own images.
  std::function<void(const RenderImage& source, const RenderImage& destination)> postEffect;

  // Viewport width over height on the current screen.
  float aspect() const;
  // The viewport in screen pixels.
  Rect pixelRect() const;
  // The world rectangle the camera shows.
  Rect worldViewRect() const;

  // screen.z is the depth in front of the camera; the result's z is the camera's z plus that depth.
  Vec3 ScreenToWorldPoint(Vec3 screen) const;
  // The result's z is the point's depth in front of the camera.
  Vec3 WorldToScreenPoint(Vec3 world) const;

  // The first enabled camera on an active object tagged "MainCamera", else the first enabled
  // camera on an active object; null when there is none. Walks only the world's cameras.
  static Camera* main(World& world);

 protected:
  void OnAttached() override;
  void OnDetaching() override;

 private:
  float SafeOrthographicSize() const;
  Rect SafePixelRect() const;
  mutable bool warnedSize_ = false;
  mutable bool warnedRect_ = false;
};

}  // namespace engine
