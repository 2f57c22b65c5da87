#include "presentation/scanlines_effect.h"

#include <cmath>

#include "engine/core/log.h"
#include "engine/time/time.h"
#include "engine/render/camera.h"

namespace {
constexpr const char* kLineWidth = "_LineWidth";
constexpr const char* kHardness = "_Hardness";
constexpr const char* kSpeed = "_Speed";
// How dark a line gets at full hardness: the picture must stay readable under it.
constexpr float kDarkestLine = 0.55f;
// The lines scroll this many pixels per second at a displacement speed of 1.
constexpr float kScrollPixelsPerSpeed = 60.0f;

// Dark bands `width` pixels high, one every two widths, scrolled down over time.
void PaintLines(const engine::RenderImage& image, float width, float hardness, float offset) {
  if (!image.FillRect || width < 1.0f || image.height <= 0) return;
  const float period = 2.0f * width;
  const float start = std::fmod(offset, period) - period;
  const engine::Color shade{0, 0, 0, kDarkestLine * engine::Clamp01(hardness)};
  for (float y = start; y < static_cast<float>(image.height); y += period) {
    image.FillRect({0, y, static_cast<float>(image.width), width}, shade);
  }
}
}  // namespace

void ScanlinesEffect::OnEnable() {
  auto* camera = GetComponent<engine::Camera>();
  if (camera == nullptr) {
    engine::Log::Info("ScanlinesEffect: no camera on " + gameObject().name);
    return;
  }
  camera->postEffect = [this](const engine::RenderImage& source, const engine::RenderImage& destination) {
    OnRenderImage(source, destination);
  };
}

void ScanlinesEffect::OnDisable() {
  if (auto* camera = GetComponent<engine::Camera>()) camera->postEffect = nullptr;
  material_.reset();  // the next use makes a fresh one
  lastPass_ = Pass::None;
}

engine::MaterialProperties* ScanlinesEffect::material() {
  if (shader.empty()) return nullptr;
  if (!material_) material_ = std::make_unique<engine::MaterialProperties>();
  return material_.get();
}

void ScanlinesEffect::OnRenderImage(const engine::RenderImage& source,
                                    const engine::RenderImage& destination) {
  engine::MaterialProperties* lines = material();
  if (lines != nullptr) {
    lines->SetFloat(kLineWidth, lineWidth);
    lines->SetFloat(kHardness, hardness);
    lines->SetFloat(kSpeed, displacementSpeed);
  }
  lastPass_ = lines != nullptr ? Pass::ScanLines : Pass::PassThrough;
  if (draw) {
    draw(source, destination, lines);
    return;
  }
  // The backend has already copied the picture into the destination; only the lines are ours.
  if (lines != nullptr) {
    const float offset = static_cast<float>(time().realtimeSinceStartup) * displacementSpeed * kScrollPixelsPerSpeed;
    PaintLines(destination, lineWidth, hardness, offset);
  }
}
