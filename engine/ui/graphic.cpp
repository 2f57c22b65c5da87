#include "engine/ui/graphic.h"

#include "engine/core/object.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/rect_transform.h"

namespace engine {

void Graphic::OnAttached() { RectTransform::Of(gameObject()); }

RectTransform& Graphic::rectTransform() const { return RectTransform::Of(gameObject()); }

Canvas* Graphic::canvas() const {
  Canvas* nearest = GetComponentInParent<Canvas>();
  return nearest != nullptr ? nearest->rootCanvas() : nullptr;
}

float Graphic::EffectiveAlpha() const { return color.a * CanvasGroup::AlphaOf(gameObject()); }

}  // namespace engine
