#pragma once
// The hit-indicator hub of the fight scene; it has no behaviour.
#include "engine/core/component.h"

class HitIndicatorManager : public engine::Component {};
