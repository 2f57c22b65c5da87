#pragma once
// Small scene lookups the camera rig uses at scene start.
#include <string_view>

#include "engine/core/object.h"

class Helper {
 public:
  // The T of the first direct child whose tag is `tag`; grandchildren are not looked at.
  template <class T>
  static T* FindComponentInChildWithTag(const engine::Object& parent, std::string_view tag) {
    for (const engine::Transform* child : parent.transform().children()) {
      if (child->gameObject().CompareTag(tag)) return child->gameObject().GetComponent<T>();
    }
    return nullptr;
  }
};
