#pragma once
// Handlers of one input event, each owned by a component.
//
// Delivery follows subscription order and reaches owners whose object is active and not being
// destroyed. A handler may subscribe or unsubscribe during delivery: one removed before its turn
// is skipped, one added is called from the next delivery on. Owners that were destroyed are
// forgotten.
#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/object.h"

namespace engine {

template <class Fn>
class SubscriberList {
 public:
  void Add(std::uint64_t id, Component& owner, Fn fn) {
    entries_.push_back(std::make_shared<Entry>(Entry{id, &owner, owner.lifeToken(), std::move(fn)}));
  }
  bool Remove(std::uint64_t id) {
    bool found = false;
    for (auto& e : entries_) {
      if (e->id == id && !e->removed) e->removed = found = true;
    }
    Compact();
    return found;
  }
  std::size_t size() const {
    std::size_t n = 0;
    for (const auto& e : entries_) n += (!e->removed && !e->token.expired()) ? 1 : 0;
    return n;
  }

  template <class... A>
  void Deliver(const A&... args) {
    ++depth_;
    const std::size_t n = entries_.size();
    for (std::size_t i = 0; i < n && i < entries_.size(); ++i) {
      std::shared_ptr<Entry> e = entries_[i];
      if (Reachable(*e)) e->fn(args...);
    }
    --depth_;
    Compact();
  }

 private:
  struct Entry {
    std::uint64_t id;
    Component* owner;
    std::weak_ptr<void> token;
    Fn fn;
    bool removed = false;
  };

  static bool Reachable(const Entry& e) {
    if (e.removed || e.token.expired() || !e.fn) return false;
    const Object& object = e.owner->gameObject();
    return object.activeInHierarchy() && !object.destroyPending();
  }
  void Compact() {
    if (depth_ > 0) return;
    std::erase_if(entries_, [](const std::shared_ptr<Entry>& e) { return e->removed || e->token.expired(); });
  }

  std::vector<std::shared_ptr<Entry>> entries_;
  int depth_ = 0;
};

}  // namespace engine
