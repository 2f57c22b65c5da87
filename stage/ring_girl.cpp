#include "stage/ring_girl.h"

#include <string>

#include "engine/core/log.h"
#include "engine/platform/random.h"
#include "engine/ui/image.h"

namespace {
// Draws before the card settles for the next picture in turn; real draws differ long before.
constexpr int kMaxRedraws = 64;
}  // namespace

int ringGirl::lastRandomNumber = 0;

void ringGirl::Awake() {
  if (girlSprites.empty()) {
    engine::Log::Warn("ringGirl: no pictures for the ring card; the card stays empty");
    return;
  }
  const int pick = PickPicture();
  lastRandomNumber = pick;
  engine::Object* girl = Instantiate(girlPrefab);
  if (girl == nullptr) return;
  if (auto* image = girl->GetComponentInChildren<engine::Image>(true)) {
    image->sprite = girlSprites[static_cast<std::size_t>(pick)];
  } else {
    engine::Log::Warn("ringGirl: the picture template has no image");
  }
  girl->transform().SetParent(&transform(), false);
  girl->transform().SetSiblingIndex(kPictureSiblingIndex);
}

int ringGirl::PickPicture() {
  const int count = static_cast<int>(girlSprites.size());
  // With one picture the no-repeat draw could never succeed: show it again.
  if (count == 1) return 0;
  for (int draw = 0; draw < kMaxRedraws; ++draw) {
    const int pick = random().Range(0, count);
    if (pick != lastRandomNumber) return pick;
  }
  return (lastRandomNumber + 1) % count;
}
