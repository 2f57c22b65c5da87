/*
 * Makes the basic UI pieces the fight HUD is assembled from. MakeElement creates a child object
 * with a place and a size; MakeImage and MakeLabel start from it and add a picture or a text. An
 * object's name also picks its art, because MakeImage looks in the "hud" folder under that name.
 * Labelled then swaps in the result of PlaceholderSprite, which tries the same folder and falls
 * back to a named box, so renaming an object can change what it shows.
 */
#include <string>

#include "engine/core/object.h"
#include "engine/core/scene.h"
#include "engine/render/resources.h"
#include "engine/render/sprite.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "scenes/fight/hud_parts.h"

namespace {
constexpr const char* kHudSpriteFolder = "hud";
}  // namespace

engine::Object& MakeElement(engine::Scene& scene, std::string_view name, engine::Transform& parent,
                            engine::Vec2 position, engine::Vec2 size) {
  engine::Object& object = scene.CreateObject(std::string(name), &parent);
  engine::RectTransform& rect = engine::RectTransform::Of(object);
  rect.anchoredPosition = position;
  rect.sizeDelta = size;
  return object;
}

engine::Object& MakeImage(engine::Scene& scene, std::string_view name, engine::Transform& parent,
                          engine::Vec2 position, engine::Vec2 size, engine::Color color) {
  engine::Object& object = MakeElement(scene, name, parent, position, size);
  auto& image = object.AddComponent<engine::Image>();
  image.color = color;
  // The HUD's painted pictures are named after the objects that show them.
  image.sprite = engine::Resources::Find(kHudSpriteFolder, object.name);
  return object;
}

engine::Object& MakeLabel(engine::Scene& scene, std::string_view name, engine::Transform& parent,
                          engine::Vec2 position, std::string_view text, int fontSize) {
  constexpr float kLabelWidth = 400;
  // The height follows the font size and has room for one line, while the width is fixed at 400
  // whatever the text; callers needing another box change sizeDelta afterwards.
  const float height = static_cast<float>(fontSize) * engine::Text::kLineHeightPerFontSize;
  engine::Object& object = MakeElement(scene, name, parent, position, {kLabelWidth, height});
  auto& label = object.AddComponent<engine::Text>();
  label.text = std::string(text);
  label.fontSize = fontSize;
  label.alignment = engine::TextAnchor::MiddleCenter;
  return object;
}

std::shared_ptr<const engine::Sprite> PlaceholderSprite(std::string name) {
  // The HUD's pictures are painted at build time; a name without a row stays a labelled box.
  if (auto painted = engine::Resources::Find(kHudSpriteFolder, name)) return painted;
  // Each miss makes a new sprite, so two calls with one name do not share an object.
  auto sprite = std::make_shared<engine::Sprite>();
  sprite->name = std::move(name);
  sprite->placeholder = true;
  return sprite;
}

// Returns the object it was given so that it can wrap a MakeImage call; an object without an Image
// passes through unchanged.
engine::Object& Labelled(engine::Object& object) {
  if (auto* image = object.GetComponent<engine::Image>()) image->sprite = PlaceholderSprite(object.name);
  return object;
}
