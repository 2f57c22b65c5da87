/*
 * Ties the window, events, audio and painting to a world and drives them frame by frame. Each
 * frame handles waiting events, steps the world, paints, optionally saves the picture and then
 * presents it. A closed window, a quit request from the world, the end of Run and destruction all
 * lead to End, which guards the quit notice with a flag.
 */
#include "engine/backend/sdl/sdl_runner.h"

#include <SDL.h>

#include <algorithm>
#include <cstdlib>

#include "engine/audio/audio_system.h"
#include "engine/backend/sdl/sdl_audio_device.h"
#include "engine/backend/sdl/sdl_event_pump.h"
#include "engine/backend/sdl/sdl_frame_painter.h"
#include "engine/backend/sdl/sdl_screenshot.h"
#include "engine/core/log.h"
#include "engine/core/world.h"
#include "engine/platform/services.h"

namespace engine {
namespace {
// Without vsync the loop sleeps to about the phone's refresh rate instead of spinning.
constexpr double kTargetFrameSeconds = 1.0 / 60.0;
constexpr double kMillisPerSecond = 1000.0;

double SecondsSince(Uint64 start) {
  return static_cast<double>(SDL_GetPerformanceCounter() - start) /
         static_cast<double>(SDL_GetPerformanceFrequency());
}
}  // namespace

// The constructor is private, so std::make_unique cannot reach it.
std::unique_ptr<SdlRunner> SdlRunner::Open(World& world, const SdlWindowOptions& window) {
  auto context = SdlContext::Open(window);
  if (!context) return nullptr;
  return std::unique_ptr<SdlRunner>(new SdlRunner(world, std::move(context)));
}

// The pump and painter use *context_, since the parameter has already been moved from. The context
// is declared before them in the header, so it is built first and destroyed last.
SdlRunner::SdlRunner(World& world, std::unique_ptr<SdlContext> context)
    : world_(world),
      context_(std::move(context)),
      pump_(std::make_unique<SdlEventPump>(world, *context_)),
      painter_(std::make_unique<SdlFramePainter>(context_->renderer())) {
  // Sets the screen size before any step, so game code never sees an unset one.
  const PixelRect area = context_->letterbox().area();
  world_.screen().width = area.w;
  world_.screen().height = area.h;
  world_.screen().dpi = context_->displayDpi();
  if (auto device =
          SdlAudioDevice::Open(world_.audio().clips(), std::string(DOJO_AUDIO_DIR))) {
    world_.audio().SetDevice(std::move(device));
  }
  world_.services().SetUrlOpener([](const std::string& url) {
    if (SDL_OpenURL(url.c_str()) != 0) Log::Warn("sdl: could not open " + url + ": " + SDL_GetError());
  });
}

// Both calls go through world_, so the world must outlive the runner.
SdlRunner::~SdlRunner() {
  End();
  world_.services().SetUrlOpener(nullptr);
}

void SdlRunner::End() {
  if (ended_) return;
  // Set before the notice, so a call that comes back in while the world handles it returns at
  // once.
  ended_ = true;
  world_.NotifyApplicationQuit();
}

bool SdlRunner::Frame(double dt, const std::string& screenshotPath) {
  if (ended_) return false;
  if (!pump_->Pump()) {
    End();
    return false;
  }
  world_.Step(dt);
  painter_->Paint(world_, context_->letterbox(), pump_->editing());
  // Read before presenting, because the back buffer's content is undefined afterwards. A failed
  // save does not stop the run but shows in Run's exit code.
  if (!screenshotPath.empty() && !SdlScreenshot::Save(context_->renderer(), screenshotPath))
    screenshotFailed_ = true;
  SDL_RenderPresent(context_->renderer());
  // Checked after presenting, so the frame in which the game asks to quit is still shown.
  if (world_.quitRequested()) End();
  return !ended_;
}

void SdlRunner::Pace(std::uint64_t frameStart) const {
  if (context_->vsync()) return;
  const double left = kTargetFrameSeconds - SecondsSince(frameStart);
  // A frame that took 5 ms leaves about 11.67 and sleeps 11 ms. The check keeps a late frame's
  // negative rest from being cast to an unsigned delay.
  if (left > 0) SDL_Delay(static_cast<Uint32>(left * kMillisPerSecond));
}

int SdlRunner::Run(std::int64_t frames, const std::string& screenshotPath) {
  const bool fixed = !screenshotPath.empty();
  Uint64 last = SDL_GetPerformanceCounter();
  for (std::int64_t i = 1; !ended_ && (frames < 0 || i <= frames); ++i) {
    const Uint64 start = SDL_GetPerformanceCounter();
    const double real =
        static_cast<double>(start - last) / static_cast<double>(SDL_GetPerformanceFrequency());
    // Measured from start to start, so time spent sleeping in Pace counts towards the next step.
    last = start;
    // A 2 second stall steps only 0.1. Counting from 1 makes i == frames the last frame, the one
    // that is saved.
    Frame(fixed ? kFixedFrameSeconds : std::min(real, kMaxFrameSeconds), i == frames ? screenshotPath : "");
    if (!fixed) Pace(start);
  }
  End();
  return screenshotFailed_ ? EXIT_FAILURE : EXIT_SUCCESS;
}

}  // namespace engine
