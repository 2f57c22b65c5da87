#pragma once
// Placeholder pictures other than the fighter: the bags, the stage and its props, drops, effects
// and the HUD's icons. Each is chosen by the sprite's folder and the words in its name, so a new
// frame of an existing kind needs only its manifest row.
#include <string>

#include "tools/art/canvas.h"

namespace art {

// False when nothing knows how to draw that folder's sprites (the caller reports it).
bool DrawSprite(Canvas& canvas, const std::string& folder, const std::string& name);

}  // namespace art
