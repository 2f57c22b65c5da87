#pragma once
// The body's skin by bag type: after the animation has chosen this frame's picture, the picture
// of the same name from the current type's sprite folder is shown instead.
#include <string>

#include "engine/core/component.h"
#include "engine/render/resources.h"

namespace engine {
class SpriteRenderer;
}

class BagSpriteChange : public engine::Component {
 public:
  void Awake() override;
  void Start() override;
  void LateUpdate() override;

  // Types outside 0..3 keep the current folder; the new skin shows from the next frame on.
  void ChangeSprites(int i);
  int BagType() const { return bagType; }
  void BagType(int value) { bagType = value; }
  // Walks through every skin folder, ending on the plain one. Nothing starts it.
  engine::Routine LoadUpSprites();

  // The skin folder of a type, or null outside 0..3.
  static const char* FolderOf(int type);

  int bagType = 0;
  std::string folderName = "bag";
  engine::Resources::SpriteList spriteArray1;
  engine::Ref<engine::SpriteRenderer> renderer;
  bool lateUpdateBl = false;

 private:
  void Load();
  engine::Routine LateUpdateBlAfter();
  std::string sheetName;  // appended to the folder; nothing sets it
};
