#pragma once
// The fight HUD's scene data, built in parts: the hub with its warning images and templates, the
// HUD panel's named objects, the end-screen window, and the fight's score and rule objects.
#include <memory>
#include <string>
#include <string_view>

#include "engine/core/math.h"

namespace engine {
class Object;
class Scene;
class Transform;
struct Sprite;
}  // namespace engine
class UIManager;
namespace engine {
struct Prefab;
}

// A UI element under `parent` at `position` (canvas pixels from the parent's centre).
engine::Object& MakeElement(engine::Scene& scene, std::string_view name, engine::Transform& parent,
                            engine::Vec2 position, engine::Vec2 size);
engine::Object& MakeImage(engine::Scene& scene, std::string_view name, engine::Transform& parent,
                          engine::Vec2 position, engine::Vec2 size,
                          engine::Color color = engine::Color::white());
engine::Object& MakeLabel(engine::Scene& scene, std::string_view name, engine::Transform& parent,
                          engine::Vec2 position, std::string_view text, int fontSize);
// Plain boxes until the art comes; pieces that will carry art show their name on a placeholder.
engine::Object& Labelled(engine::Object& object);
// A stand-in picture: the backend draws a box labelled with its name.
std::shared_ptr<const engine::Sprite> PlaceholderSprite(std::string name);

// The hub "UIManager_" with children 0 underlay, 1 panel, 2..7 the lane warnings; the end screen
// adds 8 the end window, 9 the watch-ad panel and 10 the pause canvas.
UIManager& BuildHudHub(engine::Scene& scene);
void BuildHudPanel(engine::Scene& scene, engine::Transform& panel);
void BuildEndScreen(engine::Scene& scene, engine::Transform& hub);
void BuildScoreAndRules(engine::Scene& scene, engine::Transform& panel);

// The tutorial's flap (on the hub's canvas) and the hub's three hint anchors; the director's
// template with its glove and area templates.
void BuildTutorialParts(engine::Scene& scene, UIManager& hub);
engine::Prefab TutorialDirectorTemplate();
