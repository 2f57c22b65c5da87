#pragma once
// A fighter costume layer: each frame, after the animation has chosen its picture, the same-named
// picture of the costume's sprite folder is shown instead. The folder is read once per scene from
// the customise menu's key ("default" written when absent). The head (`CostumeScript`) and the
// outfit (`CostumeBaseScript`) differ only in their key and folder root.
#include <string>
#include <string_view>

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/render/resources.h"

namespace engine {
class SpriteRenderer;
}

class CostumeSkin : public engine::Component {
 public:
  static constexpr std::string_view kDefaultFolder = "default";

  void Awake() override;
  void LateUpdate() override;

  // The folder the pictures come from: root + folder name.
  const std::string& path() const { return path_; }

  std::string folderName;
  engine::Resources::SpriteList spriteArray1;
  engine::Ref<engine::SpriteRenderer> renderer;

 protected:
  CostumeSkin(std::string_view key, std::string_view root) : key_(key), root_(root) {}

 private:
  std::string_view key_;
  std::string_view root_;
  std::string path_;
};
