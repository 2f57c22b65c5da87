#pragma once
// The inspectable record of every platform-service call and notice of one world.
//
// Each entry is also written to the log as one line, so a play session shows what the services
// did. Texts never hold secrets in the clear: callers mask them before recording. The record keeps
// the most recent kCapacity entries, so a long session cannot grow it without bound.
#include <cstddef>
#include <cstdint>
#include <deque>
#include <functional>
#include <string>
#include <string_view>

namespace engine {

class ServiceJournal {
 public:
  enum class Kind { Call, Notice, Dropped };
  struct Entry {
    Kind kind;
    std::int64_t frame;
    std::string text;  // "<service>: <what>"
  };
  using FrameSource = std::function<std::int64_t()>;

  explicit ServiceJournal(FrameSource frame) : frame_(std::move(frame)) {}

  void Call(std::string_view service, std::string_view what);
  void Notice(std::string_view service, std::string_view what);
  // A notice that found no live receiver: logged as a warning.
  void Dropped(std::string_view service, std::string_view what);

  const std::deque<Entry>& entries() const { return entries_; }
  std::size_t Count(std::string_view fragment) const;
  std::size_t Count(Kind kind, std::string_view fragment) const;
  void Clear() { entries_.clear(); }
  static constexpr std::size_t kCapacity = 1024;

 private:
  void Add(Kind kind, std::string_view service, std::string_view what);

  FrameSource frame_;
  std::deque<Entry> entries_;
};

}  // namespace engine
