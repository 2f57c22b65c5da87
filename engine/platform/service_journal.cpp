/*
 * Turns each service event into one text line, logs it and keeps it in a bounded queue that Count
 * searches. Call, Notice and Dropped differ in the kind they pass to Add, which does the work.
 */
#include "engine/platform/service_journal.h"

#include "engine/core/log.h"

namespace engine {

void ServiceJournal::Call(std::string_view service, std::string_view what) { Add(Kind::Call, service, what); }

void ServiceJournal::Notice(std::string_view service, std::string_view what) {
  Add(Kind::Notice, service, what);
}

void ServiceJournal::Dropped(std::string_view service, std::string_view what) {
  // The original text stays inside, so a Count without a kind finds dropped notices too.
  Add(Kind::Dropped, service, std::string("dropped ") + std::string(what) + " (no live receiver)");
}

void ServiceJournal::Add(Kind kind, std::string_view service, std::string_view what) {
  std::string text = std::string(service) + ": " + std::string(what);
  if (kind == Kind::Dropped) {
    Log::Warn(text);
  } else {
    Log::Info(text);
  }
  // Evicts the oldest entry before adding, so the size never exceeds kCapacity and Count covers
  // just the retained entries.
  if (entries_.size() >= kCapacity) entries_.pop_front();
  // Without a frame source the entry is stamped 0.
  entries_.push_back({kind, frame_ ? frame_() : 0, std::move(text)});
}

std::size_t ServiceJournal::Count(std::string_view fragment) const {
  std::size_t n = 0;
  for (const auto& e : entries_) {
    if (e.text.find(fragment) != std::string::npos) ++n;
  }
  return n;
}

std::size_t ServiceJournal::Count(Kind kind, std::string_view fragment) const {
  std::size_t n = 0;
  for (const auto& e : entries_) {
    if (e.kind == kind && e.text.find(fragment) != std::string::npos) ++n;
  }
  return n;
}

}  // namespace engine
