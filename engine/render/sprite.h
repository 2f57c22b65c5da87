#pragma once
// A sprite asset: the picture a renderer or a UI image shows. Sprites are values shared read-only
// (shared_ptr<const Sprite>) between the resource cache and every user.
#include <string>

#include "engine/core/math.h"

namespace engine {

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
};

}  // namespace engine
