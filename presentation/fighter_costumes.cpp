/*
 * Gives the head and belt renderers their base folders, adds one costume component to each of the
 * three objects, and hands the belt its sheet name and ten colours.
 */
#include "presentation/fighter_costumes.h"

#include "engine/core/object.h"
#include "engine/render/sprite_renderer.h"
#include "fight/belt_colors.h"
#include "presentation/costume_base_script.h"
#include "presentation/costume_belt_script.h"
#include "presentation/costume_script.h"

void WearFighterCostumes(engine::Object& body, engine::Object& head, engine::Object& belt) {
  // A missing renderer only skips the folder; the costume component is still added.
  if (auto* r = head.GetComponent<engine::SpriteRenderer>()) r->spriteFolder = kFighterHeadFolder;
  head.AddComponent<CostumeScript>();
  body.AddComponent<CostumeBaseScript>();
  if (auto* r = belt.GetComponent<engine::SpriteRenderer>()) r->spriteFolder = kFighterBeltFolder;
  auto& tint = belt.AddComponent<CostumeBeltScript>();
  tint.sheetName = "belt";
  // The table runs in belt order from 0, so entry 0 colours belt 1.
  const auto& c = BeltColors::kByBelt;
  tint.whiteColor = c[0];
  tint.greyColor = c[1];
  tint.yellowColor = c[2];
  tint.orangeColor = c[3];
  tint.greenColor = c[4];
  tint.blueColor = c[5];
  tint.purpleColor = c[6];
  tint.brownColor = c[7];
  tint.redColor = c[8];
  tint.blackColor = c[9];
}
