#include "engine/platform/notice_queue.h"

#include <utility>

namespace engine {
namespace {
// Real time is a sum of frame lengths; a duration that adds up to 0.99999 s must still end at 1 s.
constexpr double kRealtimeSlack = 1e-6;
}  // namespace

void NoticeQueue::Post(Due due, std::function<void()> deliver) {
  items_.push_back({due, std::move(deliver)});
}

bool NoticeQueue::IsDue(const Item& item, std::int64_t frame, double realtime) {
  return item.due.frame <= frame && item.due.realtime <= realtime + kRealtimeSlack;
}

void NoticeQueue::RunDue(std::int64_t frame, double realtime) {
  std::vector<Item> waiting;
  std::vector<Item> due;
  for (auto& item : items_) (IsDue(item, frame, realtime) ? due : waiting).push_back(std::move(item));
  items_ = std::move(waiting);
  // A receiver may post more; those land behind the waiting ones and are not due this frame.
  for (auto& item : due) item.deliver();
}

}  // namespace engine
