/*
 * Builds the simple UI pieces of the plain screens as scene objects and returns a reference to
 * each, so that the caller can go on adjusting it. A piece is created in the scene, placed through
 * its RectTransform and then given its visible component, if it has one. TextButton is put
 * together from the others: Box makes the face, a Button joins it on the same object, and Label
 * adds the text as a child. No state is kept between calls.
 */
#include "scenes/menu_widgets.h"

#include <utility>

#include "engine/core/object.h"
#include "engine/core/scene.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"

namespace menu_widgets {
namespace {
constexpr engine::Color kButtonGrey{0.3f, 0.3f, 0.3f, 1};

// Sets position and size only; anchors and pivot stay as RectTransform::Of gives them, so
// `position` is measured from those anchors.
engine::RectTransform& Place(engine::Object& object, engine::Vec2 position, engine::Vec2 size) {
  engine::RectTransform& rect = engine::RectTransform::Of(object);
  rect.anchoredPosition = position;
  rect.sizeDelta = size;
  return rect;
}
}  // namespace

engine::Object& Canvas(engine::Scene& scene, std::string name, int sortingOrder) {
  engine::Object& root = scene.CreateObject(std::move(name));
  root.AddComponent<engine::Canvas>().sortingOrder = sortingOrder;
  engine::RectTransform::Of(root);
  return root;
}

engine::Text& Label(engine::Scene& scene, engine::Transform& parent, std::string name, std::string text,
                    engine::Vec2 position, engine::Vec2 size) {
  engine::Object& object = scene.CreateObject(std::move(name), &parent);
  Place(object, position, size);
  auto& label = object.AddComponent<engine::Text>();
  label.text = std::move(text);
  label.fontSize = kLabelFontSize;
  label.alignment = engine::TextAnchor::MiddleCenter;
  // In TextButton the label covers the whole face; as no raycast target it lets clicks through to
  // the button under it.
  label.raycastTarget = false;
  return label;
}

engine::Image& Box(engine::Scene& scene, engine::Transform& parent, std::string name, engine::Color color,
                   engine::Vec2 position, engine::Vec2 size) {
  engine::Object& object = scene.CreateObject(std::move(name), &parent);
  Place(object, position, size);
  auto& image = object.AddComponent<engine::Image>();
  image.color = color;
  return image;
}

engine::Button& TextButton(engine::Scene& scene, engine::Transform& parent, std::string name, std::string text,
                           engine::Vec2 position, std::function<void()> onClick, engine::Vec2 size) {
  // `name` is copied here, not moved, because the label's name is built from it below:
  // "WatchAdCoinButton" gets a child "WatchAdCoinButtonText".
  engine::Image& face = Box(scene, parent, name, kButtonGrey, position, size);
  auto& button = face.gameObject().AddComponent<engine::Button>();
  button.onClick.AddListener(std::move(onClick));
  Label(scene, face.gameObject().transform(), name + "Text", std::move(text), {0, 0}, size);
  return button;
}

// Follows the size of its parent, where CornerPage keeps the fixed reference size.
engine::Object& Page(engine::Scene& scene, engine::Transform& parent, std::string name) {
  engine::Object& page = scene.CreateObject(std::move(name), &parent);
  engine::RectTransform::Of(page).StretchToParent();
  return page;
}

engine::Object& CornerPage(engine::Scene& scene, engine::Transform& parent, std::string name) {
  engine::Object& page = scene.CreateObject(std::move(name), &parent);
  engine::RectTransform& rect = engine::RectTransform::Of(page);
  // With anchors and pivot all at (0, 0), the position is that of the lower-left corner. The
  // anchors coincide, so sizeDelta is the full size and not a margin; that is why the reference
  // width and height are written out below.
  rect.anchorMin = rect.anchorMax = rect.pivot = {0, 0};
  rect.anchoredPosition = {0, 0};
  rect.sizeDelta = {engine::RectTransform::kReferenceRect.width, engine::RectTransform::kReferenceRect.height};
  return page;
}

}  // namespace menu_widgets
