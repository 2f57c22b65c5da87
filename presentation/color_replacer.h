#pragma once
// A palette swap made at run time: at creation the original sprite's pixels are copied into a new
// texture with some colours replaced, and the renderer shows a sprite over it. From scene start the
// renderer's "_MainTex" steps through a sheet of `columns` x `rows` frames, `framesPerSecond`
// frames a second, for ever.
//
// A colour matches an old colour when each of its red, green and blue bytes lies strictly inside
// (old - tolerance, old + tolerance), so a tolerance of 0 matches nothing and 1 only the exact
// colour. The old colours are applied in order over the whole picture, each seeing what the ones
// before it wrote.
#include <memory>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/render/texture_2d.h"
#include "engine/time/routine.h"

namespace engine {
class SpriteRenderer;
struct Sprite;
}  // namespace engine

class colorReplacer : public engine::Component {
 public:
  static constexpr const char* kLengthMismatch = "aryOldColors and aryNewColors should be of equal length";
  static constexpr const char* kLengthArgument = "aryOldColors and aryNewColors";

  void Awake() override;
  void Start() override;

  // Recolours `originalTexture2D` into `recoloredTexture2D`. Returns false, with the argument
  // error in the log, when the two lists differ in length; nothing is then written.
  bool colorReplace(const std::vector<engine::Color32>& fromColors, const std::vector<engine::Color32>& toColors);

  std::shared_ptr<const engine::Sprite> originalSprite;
  bool recolored = true;
  std::vector<engine::Color32> aryOldColors;
  std::vector<engine::Color32> aryNewColors;
  int tolerance = 0;
  int columns = 3;
  int rows = 3;
  int frameNumbers = 8;
  float framesPerSecond = 8;

  int index = 0;
  engine::Ref<engine::SpriteRenderer> myRenderer;
  std::vector<engine::Color32> aryPixels;
  std::shared_ptr<engine::Texture2D> originalTexture2D;
  std::shared_ptr<engine::Texture2D> recoloredTexture2D;

 private:
  bool Matches(engine::Color32 pixel, engine::Color32 old) const;
  bool SheetIsUsable() const;
  engine::Routine Sheet();
};
