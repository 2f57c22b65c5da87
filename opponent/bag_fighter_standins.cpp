// What the fighter's knock-out needs of the bag's celebration until the bag's end state brings
// the whole of it: the end-of-fight skip flag, and the fighter told the celebration is over.
#include "common/call_record.h"
#include "fighter/player.h"
#include "fighter/touch_examples.h"
#include "opponent/bag.h"

namespace {
constexpr float kCelebrationLength = 4;  // s from the start of the celebration to its end
}

void Bag::Celebrate() {
  RecordCall(calls, "Bag", "Celebrate");
  if (touchExamples) touchExamples->AnyKeyOn();
  Invoke("DoneCelebrating", [this] {
    if (playerInstance) playerInstance->doneCelebrating = true;
  }, kCelebrationLength);
}
