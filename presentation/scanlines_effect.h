#pragma once
// The optional scan-line look of the fight camera: a full-screen pass over the camera's image.
// The rig switches it on and off from the setting "ScanLines". Without its shader (or with no
// material to draw through) the image passes through unchanged.
#include <functional>
#include <memory>
#include <string>

#include "engine/core/component.h"
#include "engine/render/material_properties.h"
#include "engine/render/render_image.h"

class ScanlinesEffect : public engine::Component {
 public:
  enum class Pass { None, PassThrough, ScanLines };
  // Draws `source` into `destination`, through `material` when it is not null.
  using Draw = std::function<void(const engine::RenderImage& source, const engine::RenderImage& destination,
                                  const engine::MaterialProperties* material)>;

  void OnEnable() override;
  void OnDisable() override;

  // Made from the shader on first use; null while there is no shader.
  engine::MaterialProperties* material();
  void OnRenderImage(const engine::RenderImage& source, const engine::RenderImage& destination);

  std::string shader;  // the scan-line shader asset; empty: none
  float lineWidth = 2.0f;
  float hardness = 0.9f;
  float displacementSpeed = 0.1f;
  Draw draw;  // set by the backend that owns the images

  Pass lastPass() const { return lastPass_; }
  bool hasMaterial() const { return material_ != nullptr; }

 private:
  std::unique_ptr<engine::MaterialProperties> material_;
  Pass lastPass_ = Pass::None;
};
