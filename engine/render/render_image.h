#pragma once
// An image the backend renders into, handed to a camera's post effect. Opaque to the model: only
// the backend that made it knows what `native` points at.
namespace engine {

struct RenderImage {
  void* native = nullptr;
  int width = 0;
  int height = 0;
};

}  // namespace engine
