#pragma once
// Ground shadows; the bag's follows `bagGO`, which the bag points at the body in play.
#include "engine/core/component.h"

class ShadowManager : public engine::Component {
 public:
  engine::Ref<engine::Object> bagGO;
};
