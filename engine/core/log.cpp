/*
 * Writes each log line to a bounded in-memory buffer and, unless echo is off, to stderr. Both the
 * buffer and the echo flag are function-local statics, built on first use, so logging works even
 * during static initialisation.
 */
#include "engine/core/log.h"

#include <cstdio>
#include <cstdlib>

namespace engine {
namespace {
std::deque<Log::Line>& Buffer() {
  static std::deque<Log::Line> lines;
  return lines;
}
bool& Echo() {
  // The environment is read once, on first use; the variable silences echo even when set to an
  // empty value.
  static bool echo = std::getenv("DOJO_QUIET_LOG") == nullptr;
  return echo;
}
}  // namespace

void Log::Info(std::string_view text) { Write(Level::Info, text); }
void Log::Warn(std::string_view text) { Write(Level::Warn, text); }

void Log::Write(Level level, std::string_view text) {
  auto& lines = Buffer();
  // Dropping the oldest line before adding keeps the size within kCapacity.
  if (lines.size() >= kCapacity) lines.pop_front();
  lines.push_back({level, std::string(text)});
  if (Echo()) {
    std::fprintf(stderr, "%s%.*s\n", level == Level::Warn ? "[warn] " : "",
                 static_cast<int>(text.size()), text.data());
  }
}

const std::deque<Log::Line>& Log::Lines() { return Buffer(); }

bool Log::Contains(std::string_view fragment) { return Count(fragment) > 0; }

std::size_t Log::Count(std::string_view fragment) {
  std::size_t n = 0;
  for (const auto& line : Buffer()) {
    if (line.text.find(fragment) != std::string::npos) ++n;
  }
  return n;
}

void Log::Clear() { Buffer().clear(); }
void Log::SetEcho(bool echo) { Echo() = echo; }

}  // namespace engine
