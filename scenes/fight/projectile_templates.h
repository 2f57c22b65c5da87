#pragma once
// The templates of what the fighter sends at the bag: the fireballs, the assist's fight stick and
// the thrown object. Each flies on its own component and leaves at the end of its fade clip
// (assets/anim/fireball.json, thrown_stick.json, thrown_object.json); the fireball and the stick
// also carry a Destroyer cap, so a copy whose clip never reaches its end still goes.
#include <array>
#include <string_view>

#include "engine/core/prefab.h"

namespace ProjectileTemplates {
inline constexpr std::string_view kFireballName = "Fireball";
inline constexpr std::string_view kFireballRBName = "FireballRB";
// Never "FightStick": its copies would read as the lane obstacle "FightStick(Clone)".
inline constexpr std::string_view kThrownStickName = "ThrownFightStick";
inline constexpr std::string_view kThrowableName = "throwableGO";
inline constexpr float kLifeCap = 5;  // s: longer than any flight and fade

// The things thrown from the hands by type (index 0 unused): the fighter's held picture and the
// flying copy show the same one.
inline constexpr std::array<std::string_view, 5> kThrowableSprites = {"slipper", "vase", "iceBlock", "chair",
                                                                      "dodgeball"};
inline constexpr const char* kThrowableFolder = "obstacles";

// `typeFB` 1: the meter fireball's single hit; 2: the rhythm break's double hit.
engine::Prefab Fireball(std::string_view name, int typeFB);
engine::Prefab ThrownFightStick();
engine::Prefab Throwable();
}  // namespace ProjectileTemplates
