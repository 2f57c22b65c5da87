#pragma once
// The fight scene's real fighter (body, head and belt controllers, the relay, the hitboxes), a
// recording bag, an audio service, and two recording hurt boxes where the bag's will stand, on
// the headless 60 Hz clock. Taps go straight to the entry points between frames.
#include <functional>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "engine/backend/headless/headless_runner.h"
#include "engine/core/world.h"

namespace engine {
class Animator;
}
class AudioManager;
class Bag;
class Player;

struct NormalsSceneOptions {
  int sceneIndex = 2;
  bool withBag = true;
  bool withHeadAndBelt = true;  // false: a body without its head and belt objects
  bool withTouchZones = false;  // the fight scene's HUD pieces and tap zones as well
  std::vector<std::pair<std::string, int>> prefs = {};
};

class NormalsFixture {
 public:
  struct Tap {
    char limb;  // 'P' punch, 'K' kick
    double at;  // s after the first frame
  };
  struct Enter {
    std::string hurtBox;
    std::string tag;
    std::int64_t frame;
  };

  explicit NormalsFixture(NormalsSceneOptions options = {});

  Player& player() const { return *player_; }
  engine::Animator& body() const { return *body_; }
  engine::Animator* head() const { return head_; }
  engine::Animator* belt() const { return belt_; }
  Bag* bag() const { return bag_; }
  AudioManager& audio() const { return *audio_; }
  engine::HeadlessRunner& runner() { return runner_; }
  std::int64_t frame() const { return frame_; }
  // Called after every frame the fixture steps.
  std::function<void()> everyFrame;

  void StepFrame();
  void StepFrames(int n);
  // Plays the taps at their frames, then runs `tail` more seconds.
  void Play(const std::vector<Tap>& taps, double tail = 1.5);
  // The same taps on the punch and kick zones of the screen.
  void PlayOnZones(const std::vector<Tap>& taps, double tail = 1.5);
  // The bag's reports as "s<code>" (start) and "e<code>" (end), from `from` on.
  std::vector<std::string> Codes(std::size_t from = 0) const;
  // The frame each of the bag's reports arrived in, in order.
  const std::vector<std::int64_t>& codeFrames() const { return codeFrames_; }
  const std::vector<Enter>& enters() const { return enters_; }
  std::vector<std::string> EnterTags() const;
  // The body's state after each frame, and whether the head and belt matched it every frame.
  const std::vector<std::string>& trace() const { return trace_; }
  bool lockstep() const { return lockstep_; }
  // What the real hurt's first step does to a running normal.
  void Hurt();

 private:
  engine::World world_{engine::WorldOptions{}.WithCallRecords()};
  engine::HeadlessRunner runner_;
  Player* player_ = nullptr;
  engine::Animator* body_ = nullptr;
  engine::Animator* head_ = nullptr;
  engine::Animator* belt_ = nullptr;
  Bag* bag_ = nullptr;
  AudioManager* audio_ = nullptr;
  void AfterFrame();
  std::int64_t frame_ = 0;
  std::vector<Enter> enters_;
  std::vector<std::int64_t> codeFrames_;
  std::vector<std::string> trace_;
  bool lockstep_ = true;
};

std::string Join(const std::vector<std::string>& items);

// The tap chains a tester plays: the taps, the codes the bag hears ("s" start, "e" end), the
// attack tags the hurt boxes see, and the kicks counted.
struct ChainCase {
  const char* name;
  std::vector<NormalsFixture::Tap> taps;
  std::string codes;
  std::string tags;
  int kicks;
};
void PrintTo(const ChainCase& c, std::ostream* os);
const std::vector<ChainCase>& TapChains();
