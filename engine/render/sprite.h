#pragma once
// A sprite asset: the picture a renderer or a UI image shows. Sprites are values shared read-only
// (shared_ptr<const Sprite>) between the resource cache and every user.
#include <memory>
#include <string>

#include "engine/core/math.h"

namespace engine {

class Texture2D;

struct Sprite {
  static constexpr float kDefaultPixelsPerUnit = 100;

  std::string name;
  // Folder under the sprite root it came from, normalised ("CostumeTest/Head"); empty for sprites
  // made in code.
  std::string folder;
  // Extent in world units.
  Vec2 size{1, 1};
  // Point of the sprite's box that sits on the transform's position, 0..1 on each axis:
  // (0.5, 0.5) is the centre, (0.5, 0) the bottom middle.
  Vec2 pivot{0.5f, 0.5f};
  // Absolute path of the image file; empty when there is none and the backend draws a labelled box.
  std::string imagePath;
  float pixelsPerUnit = kDefaultPixelsPerUnit;
  // A stand-in made for a frame name no folder holds: drawn as a box labelled with the name.
  bool placeholder = false;
  // The colour of the labelled box drawn while there is no image (times the renderer's colour),
  // so placeholder art can tell the stage, the fighter and the bag apart.
  Color placeholderColor = Color::white();
  // A sprite made at run time over a texture shows `textureRect` of it (pixels, origin bottom
  // left) instead of an image file.
  std::shared_ptr<Texture2D> texture;
  Rect textureRect;

  // A sprite over part of a run-time texture: its size is the rectangle's pixels over
  // `pixelsPerUnit`. A rectangle outside the texture is clipped to it; a null texture, an empty
  // rectangle or a pixels-per-unit that is not positive is logged and gives null.
  static std::shared_ptr<const Sprite> Create(std::shared_ptr<Texture2D> texture, Rect rect, Vec2 pivot,
                                              float pixelsPerUnit = kDefaultPixelsPerUnit);
};

}  // namespace engine
