#pragma once
// The return timer of the opponent's hit markers; it behaves as the effects' one, kept apart so
// that the marker templates can be told from the effect templates.
#include "presentation/pool_destroyer.h"

class PoolDestroyerHits : public PoolDestroyer {};
