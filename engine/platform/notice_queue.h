#pragma once
// Notices waiting for the service-dispatch phase at the start of a frame.
//
// A service never calls the game back inside the call that caused a notice: it posts the notice
// here with the earliest frame (and real time) at which it may arrive, and the dispatch phase runs
// whatever is due, in posting order. A notice posted while the dispatch runs waits for a later
// frame, so a receiver that reacts to a notice with a new call never recurses into itself.
#include <cstddef>
#include <cstdint>
#include <functional>
#include <vector>

namespace engine {

class NoticeQueue {
 public:
  struct Due {
    std::int64_t frame = 0;  // the first frame whose dispatch may deliver it
    double realtime = 0;     // and the real time it waits for (0: none)
  };

  void Post(Due due, std::function<void()> deliver);
  // Runs every notice due at `frame` and `realtime`, oldest first.
  void RunDue(std::int64_t frame, double realtime);
  void Clear() { items_.clear(); }
  std::size_t size() const { return items_.size(); }

 private:
  struct Item {
    Due due;
    std::function<void()> deliver;
  };
  static bool IsDue(const Item& item, std::int64_t frame, double realtime);

  std::vector<Item> items_;
};

}  // namespace engine
