#pragma once
// A re-skin over two named sheets of one folder, root + folder + "/" + sheet: each frame the
// "tired" sheet, then "sheetIdle1", replace the animation's picture by name, so a name in both ends
// on the "sheetIdle1" picture. Unlike the costumes it follows its key every frame; the folder
// names are rebuilt only when the key's text changes. `ReSkinAnimation` and
// `ReSkinAnimationAttire` differ in their key and root.
#include <string>
#include <string_view>

#include "engine/core/component.h"
#include "engine/core/ref.h"

namespace engine {
class SpriteRenderer;
}

class ReSkinSheets : public engine::Component {
 public:
  static constexpr std::string_view kSheetName = "sheetIdle1";
  static constexpr std::string_view kSheetName2 = "tired";

  void Awake() override;
  void LateUpdate() override;

  // The two sheets' folders for the key's current text.
  const std::string& sheetPath() const { return sheet_; }
  const std::string& sheetPath2() const { return sheet2_; }

  engine::Ref<engine::SpriteRenderer> renderer;

 protected:
  ReSkinSheets(std::string_view key, std::string_view root) : key_(key), root_(root) {}

 private:
  void Follow();
  std::string_view key_;
  std::string_view root_;
  std::string folder_;
  std::string sheet_, sheet2_;
  bool built_ = false;
};
