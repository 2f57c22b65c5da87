#pragma once
// A small scene that shows what the window backend draws, until the game's own scenes take over
// the start-up: a sprite without an image (a labelled box), one with an image, a text with a
// colour tag, filled images, a button that counts its clicks, a button that shows a test ad, and a
// label that reports swipes. Tests find its parts by the names below.
#include "engine/core/math.h"

namespace engine {
class Scene;
}  // namespace engine

namespace demo {
inline constexpr const char* kPlaceholderSprite = "Crate";
inline constexpr const char* kTapButton = "TapButton";
inline constexpr const char* kAdButton = "AdButton";
inline constexpr const char* kStatusLabel = "Status";
inline constexpr const char* kFillBar = "FillBar";
// Where things are, for pixel checks: the crate's colour and centre (reference pixels), the fill
// bar's rectangle (reference pixels) and how much of it is filled.
inline constexpr engine::Color kCrateColour{0.9f, 0.5f, 0.1f, 1};
inline constexpr engine::Vec2 kCrateCentre{271, 1306};
inline constexpr engine::Rect kFillBarRect{140, 820, 800, 80};
inline constexpr float kFillAmount = 0.6f;
inline constexpr engine::Color kFillColour{0.2f, 0.8f, 0.3f, 1};
inline constexpr engine::Color kFillBackColour{0.15f, 0.15f, 0.18f, 1};
}  // namespace demo

void BuildDemoScene(engine::Scene& scene);
