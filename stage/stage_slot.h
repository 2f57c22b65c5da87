#pragma once
// The fight runs along a strip of stage slots; backgrounds and item drops both step by one slot.
namespace StageSlot {
inline constexpr float kWidth = 13.3f;  // world units between two neighbouring slots
}  // namespace StageSlot
