/*
 * Collects the body's sprite renderers once on waking and picks two of them by position, so their
 * order in the hierarchy matters.
 */
#include "opponent/body_bag_instantion.h"

#include <string>

#include "engine/core/log.h"
#include "engine/render/sprite_renderer.h"

namespace {
constexpr std::size_t kRightGlove = 7;
constexpr std::size_t kLeftGlove = 8;
}  // namespace

void BodyBagInstantion::Awake() {
  spRndr.clear();
  for (engine::SpriteRenderer* r : gameObject().GetComponentsInChildren<engine::SpriteRenderer>(true)) {
    spRndr.emplace_back(r);
  }
  if (spRndr.size() <= kLeftGlove) {
    engine::Log::Info("BodyBagInstantion: " + std::to_string(spRndr.size()) +
                      " renderers on the body, no glove renderers at 7 and 8");
  }
  // Each index is checked on its own: with exactly 8 renderers the right glove is set and the left
  // one is null.
  spritesR = kRightGlove < spRndr.size() ? spRndr[kRightGlove] : nullptr;
  spritesL = kLeftGlove < spRndr.size() ? spRndr[kLeftGlove] : nullptr;
}
