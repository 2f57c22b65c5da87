#pragma once
// Skeleton bodies note every call that crosses between subsystems: one log line "<Class>.<Op>"
// and one entry "Op(args)" in the owner's `calls`, so a test sees what crossed before the real
// behaviour lands. Each owner replaces these bodies with the behaviour in turn.
// Only while a test turns recording on (engine/core/call_recording.h): in play a record formats
// nothing and keeps nothing, so `calls` and the log stay flat however long the fight runs.
#include <sstream>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/core/call_recording.h"
#include "engine/core/log.h"

namespace call_record_detail {
template <class T>
void AppendArg(std::ostringstream& out, const T& value) {
  if constexpr (std::is_same_v<T, bool>) {
    out << (value ? "true" : "false");
  } else {
    out << value;
  }
}
}  // namespace call_record_detail

template <class... Args>
void RecordCall(std::vector<std::string>& calls, std::string_view owner, std::string_view op,
                const Args&... args) {
  if (!engine::CallRecording::enabled()) return;
  std::ostringstream entry;
  entry << op;
  if constexpr (sizeof...(Args) > 0) {
    entry << '(';
    bool first = true;
    ((entry << (first ? "" : ","), call_record_detail::AppendArg(entry, args), first = false), ...);
    entry << ')';
  }
  engine::Log::Info(std::string(owner) + "." + std::string(op));
  calls.push_back(entry.str());
}
