#pragma once
// Rich-text markup of UI labels: <color=#RRGGBB>, <color=#RRGGBBAA> and <color=name> ... </color>
// colour a run; <b>, <i> and <size=N> are understood and kept as run styles. Tags nest; each kind
// closes its own latest opening. A tag that is not understood (an unknown name, a malformed
// colour, a closing tag with nothing open) stays in the text literally; a tag left open runs to
// the end.
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/math.h"
#include "engine/ui/text_run.h"

namespace engine {

class RichText {
 public:
  // Consecutive characters of one style form one run; no run is empty. `base` colours text that
  // no tag colours.
  static std::vector<TextRun> Parse(std::string_view markup, Color base);
  // The text with every understood tag removed.
  static std::string Strip(std::string_view markup);
  // #RRGGBB, #RRGGBBAA or a colour name ("red", "orange", ...); false when it is none of them.
  static bool ParseColor(std::string_view value, Color& out);
};

}  // namespace engine
