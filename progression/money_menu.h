#pragma once
// The stored gold in a plain label on its own object (the title page's gold).
#include "engine/core/component.h"

namespace engine {
class Text;
}

class MoneyMenu : public engine::Component {
 public:
  void Awake() override;

  int money = 0;
  engine::Ref<engine::Text> text;
};
