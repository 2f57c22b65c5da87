/*
 * Keeps one exam button selected and pulls the row until that button is centred. Start sizes the
 * per-button arrays, places the row at the stored exam and makes a first selection. While
 * `draggin` is set, Update measures each button's distance from the centre, wraps those too far
 * left and selects again. Once it is clear, Update measures nothing more and only eases the panel
 * towards the button left in `minButtonNum`. The arrays run parallel to `bttns` and must be sized
 * before anything is measured.
 */
#include "progression/scroll_rect_snap.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "common/save_keys.h"
#include "engine/core/log.h"
#include "engine/store/prefs.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/time/time.h"

namespace {
constexpr float kStartSpacing = 600;  // the row's spacing the start position is made for
constexpr float kWrapBeyond = 300;    // a button this far left of the centre jumps to the far end
constexpr float kSnapRate = 10;       // the slide's share of the way per second
constexpr float kSelectedScale = 1412;
constexpr float kOtherScale = 700;
constexpr int kSelectedSibling = 10;  // drawn over its neighbours
constexpr int kOtherSibling = 1;
constexpr int kStarsChild = 1;
constexpr int kMaxStars = 3;

// A missing rect counts as world x 0, so a row without a centre marker snaps around the origin.
float XOf(const engine::Ref<engine::RectTransform>& rect) { return rect ? rect->worldPivot().x : 0; }
}  // namespace

void ScrollRectSnap::Start() {
  bttnLength = static_cast<int>(bttns.size());
  distances.assign(bttns.size(), 0);
  distReposition.assign(bttns.size(), 0);
  // With fewer than two buttons the spacing stays 0, and a wrap then moves a button by nothing.
  if (bttnLength >= 2 && bttns[0] && bttns[1]) {
    bttnDistance = static_cast<int>(std::fabs(bttns[1]->anchoredPosition.x - bttns[0]->anchoredPosition.x));
  }
  if (!prefs().HasKey(SaveKeys::kCurrentExam)) prefs().SetInt(SaveKeys::kCurrentExam, 1);
  startButton = prefs().GetInt(SaveKeys::kCurrentExam, 1);
  starHolder.assign(bttns.size(), nullptr);
  for (std::size_t k = 0; k < bttns.size(); ++k) {
    if (bttns[k] && bttns[k]->transform().childCount() > kStarsChild) {
      starHolder[k] = &bttns[k]->transform().GetChild(kStarsChild)->gameObject();
    }
  }
  // In float: a stored exam far out of range must not overflow the product.
  if (panel) panel->anchoredPosition = {kStartSpacing - kStartSpacing * static_cast<float>(startButton), 0};
  if (!panel) engine::Log::Warn("ScrollRectSnap: no row to move");
  MeasureDistances(false);
  SelectNearest();
  ShowStars();
}

void ScrollRectSnap::StartDrag() { draggin = true; }
void ScrollRectSnap::EndDrag() { draggin = false; }

void ScrollRectSnap::Update() {
  if (draggin) {
    MeasureDistances(true);
    SelectNearest();
    return;
  }
  // Aim at where the selected button is now: after a wrap it no longer sits at its first place.
  const auto selected = static_cast<std::size_t>(minButtonNum);
  if (selected < bttns.size() && bttns[selected]) {
    // The row has to move by the opposite of the button's own offset: a button at 1200 is centred
    // with the panel at -1200.
    LerpToBttn(static_cast<int>(std::lround(-bttns[selected]->anchoredPosition.x)));
  }
}

void ScrollRectSnap::LerpToBttn(int position) {
  if (!panel) return;
  // The clamp stops a long frame from overshooting. At 0.02 s the share is 0.2, so a row at 0
  // aiming for -600 moves to -120; from 0.1 s on it lands on the target at once.
  const float t = std::clamp(time().deltaTime * kSnapRate, 0.0f, 1.0f);
  const float x = panel->anchoredPosition.x;
  panel->anchoredPosition = {x + (static_cast<float>(position) - x) * t, panel->anchoredPosition.y};
}

float ScrollRectSnap::CentreX() const { return XOf(center); }

void ScrollRectSnap::MeasureDistances(bool wrap) {
  const float centre = CentreX();
  for (std::size_t k = 0; k < bttns.size(); ++k) {
    distReposition[k] = centre - XOf(bttns[k]);
    distances[k] = std::fabs(distReposition[k]);
    // The shift is one full row: ten buttons spaced 600 apart send this one 6000 to the right. Its
    // distance was taken before the jump, so the new place counts from the next measurement.
    if (wrap && distReposition[k] > kWrapBeyond && bttns[k]) {
      bttns[k]->anchoredPosition.x += static_cast<float>(bttnDistance) * static_cast<float>(bttnLength);
    }
  }
}

void ScrollRectSnap::SelectNearest() {
  if (distances.empty()) return;
  const float nearest = *std::min_element(distances.begin(), distances.end());
  for (std::size_t k = 0; k < bttns.size(); ++k) {
    if (!bttns[k]) continue;
    // The comparison is exact because `nearest` is copied out of the same array. Buttons at equal
    // distance are all enlarged, and the last of them becomes `minButtonNum`.
    const bool selected = distances[k] == nearest;
    if (selected) minButtonNum = static_cast<int>(k);
    const float scale = selected ? kSelectedScale : kOtherScale;
    bttns[k]->transform().SetLocalScale({scale, scale, 0});
    bttns[k]->transform().SetSiblingIndex(selected ? kSelectedSibling : kOtherSibling);
    engine::Transform& element = bttns[k]->transform();
    // Child 0 carries the pressable button, while child 1 holds the stars.
    if (element.childCount() == 0) continue;
    if (auto* button = element.GetChild(0)->gameObject().GetComponent<engine::Button>()) button->interactable = selected;
  }
}

void ScrollRectSnap::ShowStars() {
  for (std::size_t k = 0; k < SaveKeys::kBeltStars.size() && k < StarsInArray.size(); ++k) {
    const std::string_view key = SaveKeys::kBeltStars[k];
    if (!prefs().HasKey(key)) prefs().SetInt(key, 0);
    StarsInArray[k] = prefs().GetInt(key, 0);
  }
  for (std::size_t k = 0; k < starHolder.size() && k < StarsInArray.size(); ++k) {
    const int rating = StarsInArray[k];
    // A rating of 0 or one outside 1 to 3 lights no star. Stars are only switched on here, so the
    // scene must start with them off.
    if (!starHolder[k] || rating < 1 || rating > kMaxStars) continue;
    engine::Transform& stars = starHolder[k]->transform();
    for (int s = 0; s < rating && s < stars.childCount(); ++s) {
      if (auto* star = stars.GetChild(s)->gameObject().GetComponent<engine::Image>()) star->SetEnabled(true);
    }
  }
}
