#pragma once
// The name entry for the local high-score table: a four-letter field on its own object.
#include <string>

#include "engine/core/component.h"

namespace engine {
class InputField;
}

class NameSet : public engine::Component {
 public:
  static constexpr int kNameLength = 4;

  void Awake() override;
  // Bound to the field's end of editing.
  void SetCurrentName();

  engine::Ref<engine::InputField> inputField;
  std::string currentName;
};
