#pragma once
// A modal panel of a platform service (the test ad, the consent panel), kept backend-neutral.
//
// The model holds what a backend draws and where, in reference pixels of the 1080x1920 canvas with
// the origin at the lower left (y grows upwards, like screen positions): a title, lines of text, an
// optional progress bar and buttons laid out in rows. While an overlay is open the backend gives it
// every press and nothing else sees input. Pressing a disabled button does nothing.
#include <cstddef>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/math.h"

namespace engine {

class ModalOverlay {
 public:
  struct Button {
    std::string label;
    bool enabled = true;
    Rect rect;
    int row = 0;  // 0 is the bottom row
    std::function<void()> onPress;
  };

  static constexpr Rect kPanel{90, 560, 900, 800};

  explicit ModalOverlay(std::string title) : title_(std::move(title)) {}

  const std::string& title() const { return title_; }
  Rect titleRect() const;
  const std::vector<std::string>& lines() const { return lines_; }
  void AddLine(std::string text) { lines_.push_back(std::move(text)); }
  Rect lineRect(std::size_t index) const;

  // Progress in 0..1; negative means the overlay has no bar.
  float progress() const { return progress_; }
  void SetProgress(float progress) { progress_ = Clamp01(progress); }
  bool hasProgress() const { return progress_ >= 0; }
  Rect progressRect() const;

  // Buttons of one row share its width evenly, in the order they were added.
  void AddButton(std::string label, int row, std::function<void()> onPress);
  void SetEnabled(std::string_view label, bool enabled);
  const std::vector<Button>& buttons() const { return buttons_; }
  const Button* FindButton(std::string_view label) const;

  // A press at a reference point: runs the enabled button under it. True when one ran.
  bool PressAt(Vec2 point);
  // Presses a button by label (tests, keyboard shortcuts). True when it was there and enabled.
  bool Press(std::string_view label);

 private:
  void LayOutRow(int row);
  bool Run(const Button& button);

  std::string title_;
  std::vector<std::string> lines_;
  float progress_ = -1;
  std::vector<Button> buttons_;
};

}  // namespace engine
