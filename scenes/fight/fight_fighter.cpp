/*
 * Assembles the fighter: the HUD pieces, then the body, then the five builders that take the body
 * as their argument. The touch zones come last, and the object they return becomes the player's
 * introCollider.
 */
#include "common/scene_names.h"
#include "engine/core/log.h"
#include "engine/core/object.h"
#include "engine/core/scene.h"
#include "engine/core/world.h"
#include "fighter/player.h"
#include "scenes/fight/fight_parts.h"
#include "scenes/fight/fighter_parts.h"

void BuildFighter(engine::Scene& scene) {
  BuildFighterHud(scene);
  engine::Object& fighter = BuildFighterBody(scene);
  BuildFighterDamageParts(scene, fighter);
  BuildFighterPowerUpParts(scene, fighter);
  BuildFighterJumpParts(scene, fighter);
  BuildFighterSpecialParts(scene, fighter);
  BuildFighterNunchakuParts(scene, fighter);
  engine::Object& skipZone = BuildFighterTouchZones(scene);
  fighter.GetComponent<Player>()->introCollider = skipZone;
}
