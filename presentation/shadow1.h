#pragma once
// A ground-shadow component kept on scene objects for the editor; it does nothing.
#include "engine/core/component.h"

class Shadow1 : public engine::Component {};
