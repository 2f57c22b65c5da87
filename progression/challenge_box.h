#pragma once
// One challenge's box on the challenges tab: its four-line text and its backing.
#include "engine/core/ref.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

struct ChallengeBox {
  engine::Ref<engine::Text> text;
  engine::Ref<engine::Image> image;
};
