#pragma once
// Builds the RenderList a backend draws this frame, in order, without knowing about components'
// life cycles.
//
// Sprites: enabled renderers with a sprite on active objects, back to front by sorting layer (the
// position of its name in the queue's layer list; a name not in the list sorts as "Default", or as
// the first layer when the list has no "Default"), then sortingOrder, then creation order.
// UI: root canvases back to front (see Canvas), each with its graphics in hierarchy order, their
// rectangles in canvas reference pixels and their alpha through canvas groups.
#include <string>
#include <vector>

#include "engine/render/render_list.h"

namespace engine {

class SpriteRenderer;
class World;

class RenderQueue {
 public:
  // The game's sorting layers: stage backgrounds and props behind the fight, effects over it.
  static std::vector<std::string> GameLayers() { return {"Background", "Default", "Foreground"}; }
  RenderQueue() : RenderQueue(GameLayers()) {}
  // Layer names back to front.
  explicit RenderQueue(std::vector<std::string> sortingLayers);

  RenderList Collect(World& world) const;
  std::vector<SpriteRenderer*> CollectSprites(World& world) const;
  static std::vector<CanvasDraw> CollectUi(World& world);

  // The sort position of a layer name.
  int LayerIndex(const std::string& layer) const;
  const std::vector<std::string>& sortingLayers() const { return layers_; }

 private:
  std::vector<std::string> layers_;
  int defaultIndex_ = 0;
};

}  // namespace engine
