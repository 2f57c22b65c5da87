#pragma once
// Draws a sprite at its object's transform.
//
// Animators show frames through ShowFrame(name): the name is looked up in `spriteFolder`, or,
// when that is empty, in the folder the current sprite came from (with neither, in every sprite
// folder). A name found nowhere gets a
// placeholder sprite of that name with the current sprite's size and pivot, so a missing image
// still shows as a labelled box of the right size (logged once per name and renderer).
//
// Drawn when the renderer is enabled, its object active and it has a sprite. Order: sorting layer
// (see RenderQueue), then sortingOrder, then creation order. `color` tints the sprite; the
// material's "_Color" (white unless set) multiplies on top of it.
#include <map>
#include <memory>
#include <string>

#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/core/sprite_frame_sink.h"
#include "engine/render/material_properties.h"
#include "engine/render/sprite.h"

namespace engine {

class Texture2D;

class SpriteRenderer : public Component, public SpriteFrameSink {
 public:
  static constexpr const char* kDefaultSortingLayer = "Default";
  static constexpr const char* kMainTexture = "_MainTex";

  std::shared_ptr<const Sprite> sprite;
  Color color;
  bool flipX = false;
  bool flipY = false;
  int sortingOrder = 0;
  std::string sortingLayer = kDefaultSortingLayer;
  // Where ShowFrame looks frames up; empty: the current sprite's folder.
  std::string spriteFolder;

  MaterialProperties& material() { return material_; }
  const MaterialProperties& material() const { return material_; }

  void ShowFrame(const std::string& spriteName) override;

  // The drawn box in world units: the sprite's size scaled by the transform, placed by its pivot
  // and mirrored by flipX and by a mirrored transform. A turn about z is not part of the box.
  // A renderer without a sprite gives an empty box at its position.
  Rect WorldBounds() const;
  // Whether the picture is mirrored in x once flipX and the transform's mirroring are combined.
  bool drawnMirroredX() const;

  // The run-time texture this renderer draws and the part of it shown (pixels, origin bottom
  // left): the material's "_MainTex" when set, else the sprite's own texture; null for a sprite
  // drawn from its image file. The sprite's rectangle goes through "_MainTex"'s scale and offset;
  // the part is clipped to the texture and may come out empty.
  struct TexturePart {
    std::shared_ptr<Texture2D> texture;
    Rect pixels;
  };
  TexturePart DrawnTexturePart() const;

 private:
  std::shared_ptr<const Sprite> Placeholder(const std::string& name);

  MaterialProperties material_;
  std::map<std::string, std::shared_ptr<const Sprite>, std::less<>> placeholders_;
};

}  // namespace engine
