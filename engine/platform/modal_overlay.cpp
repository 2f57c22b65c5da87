/*
 * Computes where the parts of a panel lie and routes presses to button handlers. Title and lines
 * are placed downwards from the panel's top edge, button rows upwards from its bottom edge. Adding
 * a button lays out its whole row again, so the rectangles are current before the next press.
 * PressAt and Press find a button in their own way, then both leave it to Run to decide whether
 * the handler runs.
 */
#include "engine/platform/modal_overlay.h"

#include <algorithm>

namespace engine {
namespace {
// Reference pixels, chosen so a thumb hits a button and the longest line fits in two rows of text.
constexpr float kMargin = 60;
constexpr float kTitleHeight = 120;
constexpr float kLineHeight = 130;
constexpr float kButtonHeight = 130;
constexpr float kButtonGap = 30;
constexpr float kBarHeight = 60;
// A fixed canvas height, not an offset from kPanel: moving the panel does not move the bar.
constexpr float kBarY = 900;
}  // namespace

Rect ModalOverlay::titleRect() const {
  return {kPanel.x + kMargin, kPanel.yMax() - kMargin - kTitleHeight, kPanel.width - 2 * kMargin,
          kTitleHeight};
}

Rect ModalOverlay::lineRect(std::size_t index) const {
  const Rect title = titleRect();
  const float top = title.y - kMargin / 2 - kLineHeight * static_cast<float>(index);
  return {title.x, top - kLineHeight, title.width, kLineHeight};
}

Rect ModalOverlay::progressRect() const {
  return {kPanel.x + kMargin, kBarY, kPanel.width - 2 * kMargin, kBarHeight};
}

void ModalOverlay::AddButton(std::string label, int row, std::function<void()> onPress) {
  buttons_.push_back({std::move(label), true, {}, std::max(row, 0), std::move(onPress)});
  LayOutRow(buttons_.back().row);
}

void ModalOverlay::LayOutRow(int row) {
  std::vector<Button*> inRow;
  for (auto& b : buttons_) {
    if (b.row == row) inRow.push_back(&b);
  }
  const float n = static_cast<float>(inRow.size());
  const float inner = kPanel.width - 2 * kMargin;
  // Two buttons share 780 - 30, so each is 375 wide, at x 150 and 555. AddButton stores the button
  // first, so n is at least 1.
  const float width = (inner - kButtonGap * (n - 1)) / n;
  const float y = kPanel.y + kMargin + static_cast<float>(row) * (kButtonHeight + kButtonGap);
  for (std::size_t i = 0; i < inRow.size(); ++i) {
    inRow[i]->rect = {kPanel.x + kMargin + static_cast<float>(i) * (width + kButtonGap), y, width,
                      kButtonHeight};
  }
}

void ModalOverlay::SetEnabled(std::string_view label, bool enabled) {
  for (auto& b : buttons_) {
    // Changes all buttons with this label, while FindButton returns the first.
    if (b.label == label) b.enabled = enabled;
  }
}

const ModalOverlay::Button* ModalOverlay::FindButton(std::string_view label) const {
  for (const auto& b : buttons_) {
    if (b.label == label) return &b;
  }
  return nullptr;
}

bool ModalOverlay::PressAt(Vec2 point) {
  for (const auto& b : buttons_) {
    // The first button under the point settles the press, even when it is disabled.
    if (b.rect.Contains(point)) return Run(b);
  }
  return false;
}

bool ModalOverlay::Press(std::string_view label) {
  const Button* b = FindButton(label);
  return b != nullptr && Run(*b);
}

bool ModalOverlay::Run(const Button& button) {
  if (!button.enabled || !button.onPress) return false;
  // The handler may close the overlay and so destroy this button: run a copy.
  auto handler = button.onPress;
  // Touch neither `button` nor any member after this call.
  handler();
  return true;
}

}  // namespace engine
