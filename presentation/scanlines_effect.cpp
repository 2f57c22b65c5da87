#include "presentation/scanlines_effect.h"

#include "engine/core/log.h"
#include "engine/render/camera.h"

namespace {
constexpr const char* kLineWidth = "_LineWidth";
constexpr const char* kHardness = "_Hardness";
constexpr const char* kSpeed = "_Speed";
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
  if (draw) draw(source, destination, lines);
}
