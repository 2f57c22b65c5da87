// The front page's marquee: one of four texts scrolls in from the right on two labels, the
// second following 9 s behind; every 40 s a new text starts.
#include <array>
#include <cmath>
#include <string>

#include "engine/input/input.h"
#include "engine/platform/random.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "engine/time/time.h"
#include "progression/home_manager.h"

namespace {
constexpr float kRunSeconds = 40;
constexpr float kDelayedLabelStart = 9;  // s into a run before the second label moves
constexpr float kSpeedFactor = 0.5f;
constexpr float kFirstStartX = 181;
constexpr float kSecondStartX = 201;
constexpr int kTextCount = 4;
// The leading spaces let each text enter from the right edge.
const std::string kLead(71, ' ');
const std::array<std::string, kTextCount> kTexts = {
    kLead + "welcome to Zuvelka, do you have what it takes to become a black belt?",
    kLead + "a like on <color=#1e99ff>facebook</color>, sub on the <color=red>youtube</color> or a follow on "
            "the <color=#1eceff>twitter</color> goes a long way",
    kLead + "check the website for voting on new content at  <color=red>example.com</color>",
    kLead + "welcome to Zuvelka, do you have what it takes to become a black belt?",
};

void PlaceX(const engine::Ref<engine::Text>& label, float x) {
  if (!label) return;
  engine::RectTransform& rect = engine::RectTransform::Of(label->gameObject());
  rect.SetWorldPivot({x, rect.worldPivot().y});
}
float XOf(const engine::Ref<engine::Text>& label) {
  return label ? engine::RectTransform::Of(label->gameObject()).worldPivot().x : 0;
}
// A label with no width stays where it started: there is nothing to wrap around.
float Scrolled(float s, float width, float start) { return width > 0 ? std::fmod(-s, width) : start; }
}  // namespace

void HomeManager::Update() {
  if (world().developerBuild() && input().GetKeyDown(engine::Key::T)) StartRun();
}

void HomeManager::ScrollText() { StartRun(); }

void HomeManager::PickText() {
  int pick = prevRandom;
  while (pick == prevRandom) pick = random().Range(0, kTextCount);
  const std::string& text = kTexts[static_cast<std::size_t>(pick)];
  if (tMProComponent) tMProComponent->text = text;
  if (tMProComponentDelayed) tMProComponentDelayed->text = text;
  prevRandom = pick;
}

void HomeManager::ResetMarquee() {
  PlaceX(tMProComponent, kFirstStartX);
  PlaceX(tMProComponentDelayed, kSecondStartX);
  timeLeft = kRunSeconds;
  PickText();
  StartRun();
}

// One run at a time: a second one would share timeLeft and fight over the labels.
void HomeManager::StartRun() {
  StopRoutine(marqueeRun);
  marqueeRun = StartRoutine(Marquee());
}

engine::Routine HomeManager::Marquee() {
  for (;;) {
    const float width1 = tMProComponent ? tMProComponent->preferredWidth() : 0;
    const float width2 = tMProComponentDelayed ? tMProComponentDelayed->preferredWidth() : 0;
    const float start1 = XOf(tMProComponent);
    const float start2 = XOf(tMProComponentDelayed);
    float s1 = 0;
    float s2 = 0;
    float elapsed = 0;
    while (timeLeft >= 0) {
      const float dt = time().deltaTime;
      PlaceX(tMProComponent, Scrolled(s1, width1, start1));
      s1 += scrollSpeed * dt * kSpeedFactor;
      if (elapsed >= kDelayedLabelStart) {
        PlaceX(tMProComponentDelayed, Scrolled(s2, width2, start2));
        s2 += scrollSpeed * dt * kSpeedFactor;
      }
      elapsed += dt;
      timeLeft -= dt;
      co_await engine::NextFrame();
    }
    // The reset's new run is this one going on.
    PlaceX(tMProComponent, kFirstStartX);
    PlaceX(tMProComponentDelayed, kSecondStartX);
    timeLeft = kRunSeconds;
    PickText();
  }
}
