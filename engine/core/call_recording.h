#pragma once
// The switch for the call records of common/call_record.h, a test seam: a record costs a branch
// and keeps nothing unless recording is on.
//
// Contract:
// - Off by default, so a play build never grows its owners' `calls` or the log with records.
// - On while at least one Scope lives on this thread. A World made with
//   WorldOptions::recordCalls holds one for its lifetime, so a test fixture turns recording on by
//   building its world that way (or by holding a Scope of its own).
// - Scopes nest; the last one to end turns recording off again.
namespace engine {

class CallRecording {
 public:
  static bool enabled() { return depth_ > 0; }

  class Scope {
   public:
    Scope() { ++depth_; }
    ~Scope() { --depth_; }
    Scope(const Scope&) = delete;
    Scope& operator=(const Scope&) = delete;
  };

 private:
  static thread_local int depth_;
};

}  // namespace engine
