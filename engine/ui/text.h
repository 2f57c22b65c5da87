#pragma once
// A UI label. With richText on (the default) colour tags in `text` colour runs of it (see
// RichText); with it off the stored text shows literally, tags and all.
//
// The preferred width is an estimate for layout, not a measurement of a font: the widest line's
// characters x fontSize x kGlyphWidthPerFontSize. The backend draws with a system font.
#include <string>
#include <vector>

#include "engine/ui/graphic.h"
#include "engine/ui/rich_text.h"

namespace engine {

enum class TextAnchor {
  UpperLeft, UpperCenter, UpperRight,
  MiddleLeft, MiddleCenter, MiddleRight,
  LowerLeft, LowerCenter, LowerRight,
};

class Text : public Graphic {
 public:
  // Average advance of one character as a share of the font size, a fair figure for the UI font.
  static constexpr float kGlyphWidthPerFontSize = 0.55f;
  // Line height as a share of the font size.
  static constexpr float kLineHeightPerFontSize = 1.15f;

  std::string text;
  int fontSize = 14;
  TextAnchor alignment = TextAnchor::UpperLeft;
  bool richText = true;
  // Lettering drawn with a rim round every glyph (banners over a busy stage); a width of 0, in
  // reference pixels, draws none.
  Color outlineColor{0, 0, 0, 1};
  float outlineWidth = 0;

  // The runs to draw, coloured from `color` outside tags.
  std::vector<TextRun> runs() const;
  // What the reader sees: the text without understood tags (or the stored text when richText is off).
  std::string visibleText() const;
  float preferredWidth() const;
  float preferredHeight() const;
};

}  // namespace engine
