#pragma once
// Runs a world in a window: events in, one world step, the picture out, once per frame. Opening
// it also puts the mixer behind the world's audio (a world without a sound device stays silent).
//
// The play loop measures real time and caps a frame at kMaxFrameSeconds, so a stall (a debugger,
// a dragged window) never turns into a leap in game time. With a screenshot to take the loop
// steps fixed 1/60 s frames instead, so the same command gives the same picture. Closing the
// window or Application quit sends the quit notice exactly once (it flushes the settings store).
// This header keeps SDL out of its includers.
#include <cstdint>
#include <memory>
#include <string>

#include "engine/backend/sdl/letterbox.h"
#include "engine/backend/sdl/sdl_context.h"

namespace engine {

class SdlEventPump;
class SdlFramePainter;
class World;

class SdlRunner {
 public:
  static constexpr double kMaxFrameSeconds = 0.1;
  static constexpr double kFixedFrameSeconds = 1.0 / 60.0;

  // Null, with a log line, when no window can be opened.
  static std::unique_ptr<SdlRunner> Open(World& world, const SdlWindowOptions& window = {});
  ~SdlRunner();
  SdlRunner(const SdlRunner&) = delete;
  SdlRunner& operator=(const SdlRunner&) = delete;

  // Plays until the window closes or the game quits, or for `frames` frames (< 0: no limit);
  // with a path, frame `frames` is written there as a PNG. Returns the process exit code.
  int Run(std::int64_t frames = -1, const std::string& screenshotPath = {});
  // One frame of `dt` real seconds. With a path, the frame's picture is written there before it
  // is shown. False once the run has ended.
  bool Frame(double dt, const std::string& screenshotPath = {});
  bool ended() const { return ended_; }

  Letterbox letterbox() const { return context_->letterbox(); }
  SdlContext& context() { return *context_; }
  const SdlFramePainter& painter() const { return *painter_; }

 private:
  SdlRunner(World& world, std::unique_ptr<SdlContext> context);
  void End();
  void Pace(std::uint64_t frameStart) const;

  World& world_;
  std::unique_ptr<SdlContext> context_;
  std::unique_ptr<SdlEventPump> pump_;
  std::unique_ptr<SdlFramePainter> painter_;
  bool ended_ = false;
  bool screenshotFailed_ = false;
};

}  // namespace engine
