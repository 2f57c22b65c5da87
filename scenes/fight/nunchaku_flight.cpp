#include "scenes/fight/nunchaku_flight.h"

#include "engine/core/log.h"
#include "engine/core/object.h"
#include "engine/core/transform.h"
#include "engine/time/time.h"

namespace {
// The bag's top hurt box spans x 2.0..4.0 and y 3.6..7.6 from the fighter's feet: the first leg
// crosses it, the third passes 0.2 over it. The last ends inside "FloorCheck" (y -0.4..0).
constexpr NunchakuFlight::Leg kPath[] = {
    {{4.8f, 4.5f, 0}, 0.3f},
    {{4.8f, 8.0f, 0}, 0.15f},
    {{0.4f, 8.0f, 0}, 0.35f},
    {{0.4f, -0.4f, 0}, 0.45f},
};
// A copy still alive this long after its last leg found no floor box; it goes rather than hang.
constexpr float kNoFloorGrace = 0.5f;
}  // namespace

std::span<const NunchakuFlight::Leg> NunchakuFlight::Path() { return kPath; }

void NunchakuFlight::Start() { origin_ = transform().position() - kSpawn; }

void NunchakuFlight::Update() {
  elapsed_ += time().deltaTime;
  float t = elapsed_;
  engine::Vec3 from = kSpawn;
  for (const Leg& leg : kPath) {
    if (t < leg.seconds) {
      transform().SetPosition(origin_ + from + (leg.to - from) * (t / leg.seconds));
      return;
    }
    t -= leg.seconds;
    from = leg.to;
  }
  if (!landed_) {
    landed_ = true;
    transform().SetPosition(origin_ + from);
  }
  if (t >= kNoFloorGrace) {
    engine::Log::Info("NunchakuFlight: no floor under the thrown nunchaku");
    Destroy(gameObject());
  }
}
