#pragma once
// The effect templates of the fight: pooled sparks hand themselves back to their pool, one-off
// copies remove themselves when their clip (assets/anim/fx_*.json) has played.
#include "engine/core/prefab.h"

namespace ServicesTemplates {
// Pooled: returned to the pool by PoolDestroyer (PoolDestroyerHits for the hit markers).
engine::Prefab HitPuff();
engine::Prefab BlockFx();
engine::Prefab ParrySparkPooled();
engine::Prefab StoneHurt();
engine::Prefab HitMarker();
// One-off copies.
engine::Prefab ParrySpark();
engine::Prefab ClashSpark();
engine::Prefab WaterSpark();
engine::Prefab StoneBreak();
engine::Prefab Thunder();
// Carries the wall break: the broken wall and the slow motion come with its clip.
engine::Prefab WallPlanks();
engine::Prefab BrokenWall();
engine::Prefab GroundSmoke();
engine::Prefab WoodBreaks();
engine::Prefab BoardBreak();
engine::Prefab Throwable();
}  // namespace ServicesTemplates
