/*
 * Supplies a label's runs and estimates its size. Both estimates count visibleText, so understood
 * tags take no room, and both use fontSize alone, so a size tag does not change them.
 */
#include "engine/ui/text.h"

#include <algorithm>
#include <string_view>

#include "engine/ui/utf8.h"

namespace engine {
namespace {

std::vector<std::string_view> Lines(std::string_view text) {
  std::vector<std::string_view> lines;
  std::size_t start = 0;
  // Running one step past the end closes the last line, so empty text still yields one empty line.
  for (std::size_t i = 0; i <= text.size(); ++i) {
    if (i == text.size() || text[i] == '\n') {
      lines.push_back(text.substr(start, i - start));
      start = i + 1;
    }
  }
  return lines;
}

}  // namespace

std::vector<TextRun> Text::runs() const {
  if (richText) return RichText::Parse(text, color);
  if (text.empty()) return {};
  TextRun run;
  run.text = text;
  run.color = color;
  return {run};
}

std::string Text::visibleText() const { return richText ? RichText::Strip(text) : text; }

float Text::preferredWidth() const {
  // Held in a local because Lines returns views into it.
  const std::string shown = visibleText();
  std::size_t widest = 0;
  for (std::string_view line : Lines(shown)) widest = std::max(widest, utf8::Length(line));
  // Lines of 2 and 4 characters at font size 20 give 4 x 20 x 0.55 = 44.
  return static_cast<float>(widest) * static_cast<float>(std::max(fontSize, 0)) * kGlyphWidthPerFontSize;
}

float Text::preferredHeight() const {
  const std::string shown = visibleText();
  // Without this, empty text would be one line high.
  if (shown.empty()) return 0;
  return static_cast<float>(Lines(shown).size()) * static_cast<float>(std::max(fontSize, 0)) * kLineHeightPerFontSize;
}

}  // namespace engine
