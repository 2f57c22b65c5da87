#pragma once
// A component scenes may carry; it has no behaviour of its own.
#include "engine/core/component.h"

class GetReadyState : public engine::Component {};
