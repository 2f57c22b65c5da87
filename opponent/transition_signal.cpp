#include "opponent/transition_signal.h"

#include <string>

#include "common/bag_names.h"
#include "common/tags.h"
#include "engine/core/log.h"
#include "opponent/bag.h"

void TransitionSignal::Awake() {
  OnAnimationEvent(std::string(BagBodyEvent::kGrabOn620HurtLogic), [this] { GrabOn620HurtLogic(); });
}

void TransitionSignal::GrabOn620HurtLogic() {
  if (!bag) {
    engine::Object* owner = FindWithTag(ObjectTag::kBag);
    if (owner != nullptr) bag = owner->GetComponent<Bag>();
  }
  if (!bag) {
    engine::Log::Warn("TransitionSignal: no Bag tagged \"Bag\" for the grab");
    return;
  }
  bag->GrabbedLogic();
}
