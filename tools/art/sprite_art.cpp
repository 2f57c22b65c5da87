/*
 * Picks the painter by the sprite's exact folder name and leaves the choice of shape to the
 * painter, except for the two small drop extras drawn here.
 */
#include "tools/art/sprite_art.h"

#include "tools/art/painters.h"

namespace art {

bool DrawSprite(Canvas& c, const std::string& folder, const std::string& name) {
  if (folder == "bag" || folder == "bag2" || folder == "bag3" || folder == "stoneBag") {
    DrawBag(c, folder, name);
  } else if (folder == "bag_misc") {
    DrawBagMisc(c, name);
  } else if (folder == "stage") {
    DrawBackground(c, name);
  } else if (folder == "stage_props") {
    DrawProp(c, name);
  } else if (folder == "ring_cards") {
    DrawRingCard(c, TrailingNumber(name));
  } else if (folder == "drops") {
    // "item12" draws kind 12, which DrawItem wraps to 5, the star; a name without a number draws
    // kind 0, the coin.
    DrawItem(c, TrailingNumber(name));
  } else if (folder == "drops_misc") {
    if (Has(name, "Shadow")) c.Ellipse({c.widthUnits() / 2, c.heightUnits() / 2}, {c.widthUnits() * 0.48f, c.heightUnits() * 0.45f}, {0, 0, 0, 0.35f});
    else c.Capsule({0.1f, c.heightUnits() / 2}, {c.widthUnits() - 0.1f, c.heightUnits() / 2}, c.heightUnits() * 0.3f, {0.55f, 0.35f, 0.15f, 1}, kRim);
  } else if (folder == "fx") {
    DrawEffect(c, name);
  } else if (folder == "hud") {
    DrawHud(c, name);
  } else if (folder == "hud_hearts") {
    DrawHearts(c, name);
  } else {
    // Nothing has been drawn on the canvas at this point.
    return false;
  }
  return true;
}

}  // namespace art
