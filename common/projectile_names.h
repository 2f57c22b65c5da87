#pragma once
// What the thrown things' clips and controllers call each other.
#include <string_view>

namespace ProjectileAnim {
// Controller triggers: the fireball's fade and hit, the stick's fade.
inline constexpr std::string_view kCollide = "collide";
inline constexpr std::string_view kDestroy = "destroy";
// Clip events.
inline constexpr std::string_view kFireballSpawned = "FireballSpawned";
inline constexpr std::string_view kTurnColliderOn = "TurnColliderOn";
inline constexpr std::string_view kSpawnFightStick = "SpawnFightStick";
inline constexpr std::string_view kMoveLeft = "MoveLeft";
inline constexpr std::string_view kDestroyObject = "DestroyObject";
}  // namespace ProjectileAnim

