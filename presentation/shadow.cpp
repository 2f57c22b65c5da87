/*
 * Finds its target by name once at start, then copies its x every frame.
 */
#include "presentation/shadow.h"

#include "engine/core/log.h"

void Shadow::Start() {
  gO = Find(objectToFollow);
  if (!gO) engine::Log::Info("Shadow: nothing named '" + objectToFollow + "' to follow");
}

void Shadow::Update() {
  // A target awaiting destruction is no longer followed.
  if (!gO || gO->destroyPending()) return;
  const engine::Vec3 own = transform().position();
  transform().SetPosition({gO->transform().position().x, own.y, own.z});
}
