#pragma once
// Small builders for the plain screens' UI (start-up, menu, loading, board-exam placeholder):
// placeholder art, a label font size that reads on a phone, buttons with a text on them.
#include <functional>
#include <string>

#include "engine/core/math.h"
#include "engine/core/ref.h"

namespace engine {
class Button;
class Image;
class Object;
class Scene;
class Text;
class Transform;
}  // namespace engine

namespace menu_widgets {

inline constexpr int kLabelFontSize = 64;
inline constexpr engine::Vec2 kButtonSize{600, 140};

// A root canvas object named `name`.
engine::Object& Canvas(engine::Scene& scene, std::string name, int sortingOrder = 0);
engine::Text& Label(engine::Scene& scene, engine::Transform& parent, std::string name, std::string text,
                    engine::Vec2 position, engine::Vec2 size = {900, 100});
engine::Image& Box(engine::Scene& scene, engine::Transform& parent, std::string name, engine::Color color,
                   engine::Vec2 position, engine::Vec2 size);
// A grey box with `text` on it; `onClick` runs on every click.
engine::Button& TextButton(engine::Scene& scene, engine::Transform& parent, std::string name, std::string text,
                           engine::Vec2 position, std::function<void()> onClick, engine::Vec2 size = kButtonSize);

// A full-screen element under `parent` (stretched over it).
engine::Object& Page(engine::Scene& scene, engine::Transform& parent, std::string name);
// A full-screen element placed by its lower-left corner (the customise page and its tabs).
engine::Object& CornerPage(engine::Scene& scene, engine::Transform& parent, std::string name);

// A click handler that calls `op` on the component while it lives.
template <class T>
std::function<void()> On(T& target, void (T::*op)()) {
  return [ref = engine::Ref<T>(target), op] {
    if (ref) (ref.get()->*op)();
  };
}

}  // namespace menu_widgets
