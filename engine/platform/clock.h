#pragma once
namespace engine {
class Clock {};
}  // namespace engine
