/*
 * A tagged entry spawns the planks first and schedules the re-read of the marker after, so a new
 * position serves later throws; other tags return before either happens.
 */
#include "stage/wall_break_check.h"

#include "common/stage_prop_names.h"
#include "engine/core/log.h"
#include "engine/physics/box_collider_2d.h"

void WallBreakCheck::OnTriggerEnter2D(engine::BoxCollider2D& other) {
  if (other.gameObject().tag != StagePropTag::kWallBreak) return;
  Instantiate(planks, planksPoint);
  Invoke("UpdatePlanksSpawnPosition", [this] { UpdatePlanksSpawnPosition(); }, kUpdateDelay);
}

void WallBreakCheck::UpdatePlanksSpawnPosition() {
  if (!planksSpawnGO) {
    engine::Log::Warn("WallBreakCheck: no planks marker; the planks keep their point");
    return;
  }
  planksPoint = planksSpawnGO->transform().position();
}
