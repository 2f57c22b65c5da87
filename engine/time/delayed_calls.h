#pragma once
// Calls delayed by name on scaled time (Invoke, CancelInvoke, IsInvoking).
//
// Several pending calls of one name are independent. A delay of 0 runs no earlier than the next
// frame. Calls stop when their component is destroyed.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class Component;
class Time;

class DelayedCalls {
 public:
  explicit DelayedCalls(Time& time) : time_(time) {}

  // repeatRate > 0 makes the call repeat every repeatRate seconds after the first.
  void Invoke(Component& owner, std::string name, std::function<void()> fn, float delay,
              float repeatRate = 0);
  void Cancel(const Component& owner, std::string_view name);
  void CancelAll(const Component& owner);
  bool IsInvoking(const Component& owner, std::string_view name) const;
  void RunDue();
  std::size_t pendingCount() const;

 private:
  struct Call {
    const Component* owner;
    std::weak_ptr<void> token;
    std::string name;
    std::function<void()> fn;
    double target;
    std::int64_t frame;
    float rate;
    bool cancelled;
  };
  Time& time_;
  std::vector<Call> calls_;
  bool running_ = false;
};

}  // namespace engine
