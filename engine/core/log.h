#pragma once
// The engine's log: every line goes to stderr and to a ring buffer that tests read.
#include <cstddef>
#include <deque>
#include <string>
#include <string_view>

namespace engine {

class Log {
 public:
  enum class Level { Info, Warn };
  struct Line {
    Level level;
    std::string text;
  };

  static void Info(std::string_view text);
  static void Warn(std::string_view text);

  // The most recent lines, oldest first (at most capacity()).
  static const std::deque<Line>& Lines();
  static bool Contains(std::string_view fragment);
  static std::size_t Count(std::string_view fragment);
  static void Clear();
  static std::size_t capacity() { return kCapacity; }
  // Tests and benchmarks silence stderr; the ring buffer is always written.
  static void SetEcho(bool echo);

 private:
  static constexpr std::size_t kCapacity = 4096;
  static void Write(Level level, std::string_view text);
};

}  // namespace engine
