#pragma once
// The fight scene's costume layers on the fighter's body, head and belt objects, with the base
// sprite folders each renderer looks its frames up in. Without a base folder a renderer would look
// a frame up in the folder of the costume picture it shows, and a frame the costume lacks would
// lose the animation's picture.
namespace engine {
class Object;
}

inline constexpr const char* kFighterHeadFolder = "fighter_head";
inline constexpr const char* kFighterBeltFolder = "fighter_belt";

void WearFighterCostumes(engine::Object& body, engine::Object& head, engine::Object& belt);
