#pragma once
// The tutorial director; the HUD hub makes it for the tutorial. Its steps land with the tutorial.
#include "engine/core/component.h"

class TutorialManager : public engine::Component {};
