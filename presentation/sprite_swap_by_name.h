#pragma once
// Skins: after the animation has chosen this frame's picture, show the picture of the same name
// from another sprite folder. The bag's type skins and the fighter's costumes both work this way,
// so an animation authored once for the base folder drives every skin.
#include <string_view>

namespace engine {
class SpriteRenderer;
}

// Replaces the renderer's sprite with `folder`'s sprite of the same name (the last of several).
// A renderer without a
// sprite, an empty folder, or a name the folder lacks leaves the picture as the animation set it.
// Returns whether a picture was swapped in.
bool SpriteSwapByName(engine::SpriteRenderer& renderer, std::string_view folder);
