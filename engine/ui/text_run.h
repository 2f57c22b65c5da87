#pragma once
// A stretch of label text drawn in one style.
#include <string>

#include "engine/core/math.h"

namespace engine {

struct TextRun {
  std::string text;
  Color color;
  bool bold = false;
  bool italic = false;
  int size = 0;  // 0: the label's own font size
};

}  // namespace engine
