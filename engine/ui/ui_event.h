#pragma once
// A list of handlers called together: a button's onClick, an input field's onEndEdit, a video
// player's loopPointReached.
//
// Handlers run in the order they were added. A handler may add or remove handlers while the event
// runs: one removed before its turn is skipped, one added runs from the next Invoke on. A handler
// added with an owner component is skipped, and later forgotten, once that owner is destroyed.
#include <cstdint>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "engine/core/component.h"

namespace engine {

template <class... Args>
class UiEvent {
 public:
  using Handler = std::function<void(Args...)>;
  using ListenerId = std::uint64_t;

  ListenerId AddListener(Handler handler) { return Add(std::move(handler), {}, false); }
  ListenerId AddListener(Component& owner, Handler handler) {
    return Add(std::move(handler), owner.lifeToken(), true);
  }
  void RemoveListener(ListenerId id) {
    for (auto& e : entries_) {
      if (e->id == id) e->removed = true;
    }
    Compact();
  }
  void RemoveAllListeners() {
    for (auto& e : entries_) e->removed = true;
    Compact();
  }
  int listenerCount() const {
    int n = 0;
    for (const auto& e : entries_) n += Live(*e) ? 1 : 0;
    return n;
  }

  void Invoke(Args... args) {
    ++depth_;
    const std::size_t n = entries_.size();
    for (std::size_t i = 0; i < n && i < entries_.size(); ++i) {
      std::shared_ptr<Entry> entry = entries_[i];
      if (Live(*entry)) entry->handler(args...);
    }
    --depth_;
    Compact();
  }

 private:
  struct Entry {
    ListenerId id;
    Handler handler;
    std::weak_ptr<void> owner;
    bool owned;
    bool removed = false;
  };

  static bool Live(const Entry& e) { return !e.removed && e.handler && !(e.owned && e.owner.expired()); }

  ListenerId Add(Handler handler, std::weak_ptr<void> owner, bool owned) {
    entries_.push_back(std::make_shared<Entry>(Entry{nextId_, std::move(handler), std::move(owner), owned}));
    return nextId_++;
  }
  void Compact() {
    if (depth_ > 0) return;
    std::erase_if(entries_, [](const std::shared_ptr<Entry>& e) { return !Live(*e); });
  }

  std::vector<std::shared_ptr<Entry>> entries_;
  ListenerId nextId_ = 1;
  int depth_ = 0;
};

}  // namespace engine
