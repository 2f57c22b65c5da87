#pragma once
// Where a breakable board is in its life. Only the break writes it; nothing reads it yet.
enum class TargetState { kBegin = 1, kHold = 2, kBroken = 3, kReload = 4, kEnd = 5 };
