#pragma once
// An empty component left on a few scene objects; it does nothing.
#include "engine/core/component.h"

class NewBehaviourScript : public engine::Component {};
