/*
 * Raw events wait in queue_ until BeginFrame applies them to the fingers and key arrays, computes
 * the derived finger values and then calls the subscribers. State is complete before the first
 * handler runs, so handlers of one frame see the same fingers, apart from a drag claim made on the
 * way. Released fingers stay in fingers_ with up set until EndFrame, which lets queries and the
 * final handlers still see them. held_ carries over between frames, while pressed_ and released_
 * last for one.
 */
#include "engine/input/input.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/core/log.h"
#include "engine/core/world.h"
#include "engine/render/camera.h"
#include "engine/time/time.h"
#include "engine/ui/button.h"
#include "engine/ui/graphic.h"
#include "engine/ui/ui_raycaster.h"

namespace engine {
namespace {

// Frame times add up in double precision; a finger held exactly the gesture time must still count.
constexpr double kTimeSlack = 1e-9;

// The result indexes arrays of kKeyCount without a check, so callers validate the key first.
std::size_t Slot(Key key) { return static_cast<std::size_t>(key); }

}  // namespace

Input::Input(World& world) : world_(world) {}

// --- raw events -----------------------------------------------------------------------------------

bool Input::Refuse(const char* what, Vec2 screen) const {
  // True means the event must be dropped. A NaN position let through would make the swipe
  // comparison in Release false and so turn a quick release into a tap.
  if (std::isfinite(screen.x) && std::isfinite(screen.y)) return false;
  Log::Warn(std::string("Input: refused ") + what + " with a non-finite position");
  return true;
}

void Input::QueueFingerDown(int finger, Vec2 screen) {
  // Key::Count only fills the field. It is one past the key arrays, so finger events must never
  // reach ApplyKey.
  if (!Refuse("finger down", screen)) queue_.push_back({RawKind::Down, finger, screen, Key::Count});
}
void Input::QueueFingerMove(int finger, Vec2 screen) {
  if (!Refuse("finger move", screen)) queue_.push_back({RawKind::Move, finger, screen, Key::Count});
}
void Input::QueueFingerUp(int finger, Vec2 screen) {
  if (!Refuse("finger up", screen)) queue_.push_back({RawKind::Up, finger, screen, Key::Count});
}
// The empty position is never read: Apply leaves a cancelled finger where it last was.
void Input::QueueFingerCancel(int finger) { queue_.push_back({RawKind::Cancel, finger, {}, Key::Count}); }

void Input::QueueKeyDown(Key key) {
  if (!IsValidKey(key)) {
    Log::Warn("Input: refused unknown key " + std::to_string(static_cast<int>(key)));
    return;
  }
  queue_.push_back({RawKind::KeyDown, 0, {}, key});
}

void Input::QueueKeyUp(Key key) {
  if (!IsValidKey(key)) {
    Log::Warn("Input: refused unknown key " + std::to_string(static_cast<int>(key)));
    return;
  }
  queue_.push_back({RawKind::KeyUp, 0, {}, key});
}

// --- frame ----------------------------------------------------------------------------------------

void Input::BeginFrame() {
  ForgetReleased();
  // Read once, so all events applied in a frame share one time; a finger pressed and released
  // within it has age 0.
  now_ = world_.time().realtimeSinceStartup;
  for (Finger& f : fingers_) {
    // Saved before the queue is applied, so screenDelta covers the whole frame: moves from x 10 to
    // 15 and then 30 give 20.
    f.lastScreenPosition = f.screenPosition;
    f.down = false;
  }
  ApplyQueue();
  RefreshFingers();
  Deliver();
}

void Input::EndFrame() {
  pressed_.fill(false);
  released_.fill(false);
  ForgetReleased();
}

void Input::ForgetReleased() {
  std::erase_if(fingers_, [](const Finger& f) { return f.up; });
}

void Input::ApplyQueue() {
  std::size_t used = 0;
  for (; used < queue_.size(); ++used) {
    // A reference into queue_, so nothing under Apply may queue an event. Handlers can, because
    // they run later, in Deliver.
    const RawEvent& e = queue_[used];
    // Otherwise fingers_ would hold two entries with one index. Of a queued down, up, down, up for
    // finger 0, the first two are applied now and the last two next frame.
    if (e.kind == RawKind::Down && ReleasedThisFrame(e.finger)) break;
    Apply(e);
  }
  queue_.erase(queue_.begin(), queue_.begin() + static_cast<std::ptrdiff_t>(used));
}

void Input::Apply(const RawEvent& e) {
  // Key events carry finger 0 as a filler, which must not be looked up as a real finger.
  Finger* finger = (e.kind == RawKind::KeyDown || e.kind == RawKind::KeyUp) ? nullptr : Touching(e.finger);
  switch (e.kind) {
    case RawKind::Down:
      if (finger != nullptr) {
        Log::Warn("Input: finger " + std::to_string(e.finger) + " came down twice; taken as a move");
        finger->screenPosition = e.screen;
      } else {
        Press(e.finger, e.screen);
      }
      return;
    case RawKind::KeyDown:
    case RawKind::KeyUp:
      ApplyKey(e.key, e.kind == RawKind::KeyDown);
      return;
    default:
      break;
  }
  if (finger == nullptr) {
    Log::Warn("Input: event for finger " + std::to_string(e.finger) + ", which is not touching; ignored");
    return;
  }
  // The position is updated before Release, which measures the travel from it.
  if (e.kind != RawKind::Cancel) finger->screenPosition = e.screen;
  if (e.kind == RawKind::Up || e.kind == RawKind::Cancel) Release(*finger, e.kind == RawKind::Cancel);
}

void Input::Press(int index, Vec2 screen) {
  Finger f;
  f.index = index;
  f.screenPosition = f.startScreenPosition = f.lastScreenPosition = screen;
  f.startTime = now_;
  f.down = true;
  // The raycast happens only at touch-down; later moves change neither field. A graphic without a
  // button still counts as UI.
  if (Graphic* top = UiRaycaster::Raycast(world_, screen)) {
    f.startedOverUi = true;
    f.buttonAtDown = top->GetComponentInParent<Button>();
  }
  // Appending keeps fingers_ in touch-down order, which delivery relies on.
  fingers_.push_back(f);
}

void Input::Release(Finger& f, bool cancelled) {
  f.up = true;
  f.cancelled = cancelled;
  // Computed here because f.age and f.swipeDelta are not refreshed until the whole queue has been
  // applied.
  const double age = now_ - f.startTime;
  if (cancelled || age > kGestureSeconds + kTimeSlack) return;
  const float travel = (f.screenPosition - f.startScreenPosition).magnitude();
  // The threshold itself counts as a swipe: at 200 dpi, 50 pixels of travel is a swipe and 49 a
  // tap; at 400 dpi the limit is 100.
  f.swipe = travel >= swipeThresholdPixels();
  f.tap = !f.swipe;
}

void Input::ApplyKey(Key key, bool down) {
  const std::size_t k = Slot(key);
  // Checking held_ keeps a repeated key down from counting as a new press. A key pressed and
  // released in one frame sets both pressed_ and released_ and ends up not held.
  if (down && !held_[k]) pressed_[k] = true;
  if (!down && held_[k]) released_[k] = true;
  held_[k] = down;
}

void Input::RefreshFingers() {
  if (fingers_.empty()) return;
  Camera* camera = Camera::main(world_);
  // Released fingers are refreshed too, so their handlers see the final age and swipeDelta.
  for (Finger& f : fingers_) {
    f.age = now_ - f.startTime;
    f.swipeDelta = f.screenPosition - f.startScreenPosition;
    f.worldPosition = camera != nullptr
                          ? camera->ScreenToWorldPoint({f.screenPosition.x, f.screenPosition.y, kFingerDepth})
                          : Vec3{f.screenPosition.x, f.screenPosition.y, 0};
  }
}

void Input::Deliver() {
  // Handlers may queue events or subscribe, but never change fingers_ during delivery.
  for (const Finger& f : fingers_) {
    if (f.down) List(Gesture::Down).Deliver(f);
  }
  for (const Finger& f : fingers_) {
    // A finger held from an earlier frame gets no set in the frame it lifts; the down test lets
    // one through for a finger that came and went within this frame.
    if (!f.up || f.down) List(Gesture::Set).Deliver(f);
  }
  for (const Finger& f : fingers_) {
    if (f.up) DeliverRelease(f);
  }
  // Runs even when there are no fingers.
  done_.Deliver(fingers_);
}

void Input::DeliverRelease(const Finger& f) {
  List(Gesture::Up).Deliver(f);
  if (f.tap) List(Gesture::Tap).Deliver(f);
  if (f.swipe) List(Gesture::Swipe).Deliver(f);
  // A press released on the button it began on clicks it, however long it was held: menus
  // must not punish a slow finger. A cancelled finger never clicks.
  if (f.cancelled || f.claimedByDrag || !f.buttonAtDown) return;
  // Read after the up, tap and swipe handlers, since one of them may have removed the button. The
  // test above also rules out a null target, which would match empty space under the finger.
  Button* target = f.buttonAtDown.get();
  if (UiRaycaster::ButtonAt(world_, f.screenPosition) == target) target->Click();
}

void Input::ClaimForDrag(int fingerIndex) {
  // Touching skips lifted fingers, so a claim must be made before the frame of release. It then
  // holds until the finger is forgotten.
  if (Finger* f = Touching(fingerIndex)) f->claimedByDrag = true;
}

// --- queries --------------------------------------------------------------------------------------

Finger* Input::Touching(int index) {
  for (Finger& f : fingers_) {
    // At most one entry can match, because Press runs only when no finger with this index is
    // touching.
    if (f.index == index && !f.up) return &f;
  }
  return nullptr;
}

bool Input::ReleasedThisFrame(int index) const {
  return std::any_of(fingers_.begin(), fingers_.end(), [&](const Finger& f) { return f.index == index && f.up; });
}

int Input::touchCount() const {
  return static_cast<int>(std::count_if(fingers_.begin(), fingers_.end(), [](const Finger& f) { return !f.up; }));
}

const Finger* Input::GetFinger(int index) const {
  for (const Finger& f : fingers_) {
    // Unlike Touching, this also returns a finger released this frame. The pointer is into
    // fingers_ and must not be kept beyond the frame.
    if (f.index == index) return &f;
  }
  return nullptr;
}

float Input::swipeThresholdPixels() const {
  const float dpi = world_.screen().dpi;
  if (std::isfinite(dpi) && dpi > 0) return kSwipePixels * dpi / kReferenceDpi;
  // Asked for at each quick release, so the flag limits the warning to one per Input.
  if (!warnedDpi_) {
    warnedDpi_ = true;
    Log::Warn("Input: screen dpi " + std::to_string(dpi) + " is not usable; swipes measured at 200 dpi");
  }
  return kSwipePixels;
}

// The validity test must come first, as it guards the array index.
bool Input::GetKeyDown(Key key) const { return IsValidKey(key) && pressed_[Slot(key)]; }
bool Input::GetKeyUp(Key key) const { return IsValidKey(key) && released_[Slot(key)]; }
bool Input::GetKey(Key key) const { return IsValidKey(key) && held_[Slot(key)]; }
bool Input::GetDevKeyDown(Key key) const { return world_.developerBuild() && GetKeyDown(key); }
bool Input::GetDevKeyUp(Key key) const { return world_.developerBuild() && GetKeyUp(key); }

// --- subscribers ----------------------------------------------------------------------------------

InputSubscription Input::Subscribe(Gesture gesture, Component& owner, FingerHandler handler) {
  // Ids start at 1, leaving 0 for the empty token. done_ draws on the same counter, so an id is
  // unique across all lists and Unsubscribe needs no gesture.
  const std::uint64_t id = nextSubscription_++;
  List(gesture).Add(id, owner, std::move(handler));
  return {id};
}

InputSubscription Input::SubscribeFingerDown(Component& owner, FingerHandler handler) {
  return Subscribe(Gesture::Down, owner, std::move(handler));
}
InputSubscription Input::SubscribeFingerSet(Component& owner, FingerHandler handler) {
  return Subscribe(Gesture::Set, owner, std::move(handler));
}
InputSubscription Input::SubscribeFingerUp(Component& owner, FingerHandler handler) {
  return Subscribe(Gesture::Up, owner, std::move(handler));
}
InputSubscription Input::SubscribeFingerTap(Component& owner, FingerHandler handler) {
  return Subscribe(Gesture::Tap, owner, std::move(handler));
}
InputSubscription Input::SubscribeFingerSwipe(Component& owner, FingerHandler handler) {
  return Subscribe(Gesture::Swipe, owner, std::move(handler));
}
InputSubscription Input::SubscribeFingersDone(Component& owner, FingersDoneHandler handler) {
  const std::uint64_t id = nextSubscription_++;
  done_.Add(id, owner, std::move(handler));
  return {id};
}

void Input::Unsubscribe(InputSubscription token) {
  if (!token) return;
  for (auto& list : lists_) {
    if (list.Remove(token.id)) return;
  }
  done_.Remove(token.id);
}

}  // namespace engine
