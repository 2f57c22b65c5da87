/*
 * Turns a marked-up label string into styled runs of characters. Parse walks the string once,
 * handing what lies between a '<' and the next '>' to ApplyTag, which either changes the running
 * Style or refuses and leaves it as it was. Characters that are not part of an accepted tag go to
 * Append, which compares the style in force with the last run to extend it or open a new one.
 * Strip joins the text of the same runs, so both agree on which tags count.
 */
#include "engine/ui/rich_text.h"

#include <array>
#include <charconv>
#include <cstdlib>
#include <utility>

namespace engine {
namespace {

constexpr int kMaxSize = 1000;

struct NamedColor {
  std::string_view name;
  unsigned rgba;
};

// Packed with red in the high byte and alpha in the low one, as FromRgba unpacks them. Names are
// matched exactly, so "Red" is not found.
constexpr std::array<NamedColor, 22> kNamedColors{{
    {"aqua", 0x00ffffffu},     {"black", 0x000000ffu}, {"blue", 0x0000ffffu},   {"brown", 0xa52a2affu},
    {"cyan", 0x00ffffffu},     {"darkblue", 0x0000a0ffu}, {"fuchsia", 0xff00ffffu}, {"green", 0x008000ffu},
    {"grey", 0x808080ffu},     {"lightblue", 0xadd8e6ffu}, {"lime", 0x00ff00ffu}, {"magenta", 0xff00ffffu},
    {"maroon", 0x800000ffu},   {"navy", 0x000080ffu},  {"olive", 0x808000ffu},  {"orange", 0xffa500ffu},
    {"purple", 0x800080ffu},   {"red", 0xff0000ffu},   {"silver", 0xc0c0c0ffu}, {"teal", 0x008080ffu},
    {"white", 0xffffffffu},    {"yellow", 0xffff00ffu},
}};

Color FromRgba(unsigned v) {
  return Color::FromBytes(static_cast<int>((v >> 24) & 0xff), static_cast<int>((v >> 16) & 0xff),
                          static_cast<int>((v >> 8) & 0xff), static_cast<int>(v & 0xff));
}

bool ParseHex(std::string_view digits, unsigned& out) {
  for (char c : digits) {
    const bool hex = (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F');
    if (!hex) return false;
  }
  // Six or eight digits, the lengths ParseColor lets through, fit in 32 bits, so the value cannot
  // overflow.
  auto [end, ec] = std::from_chars(digits.data(), digits.data() + digits.size(), out, 16);
  return ec == std::errc{} && end == digits.data() + digits.size();
}

std::string_view Unquoted(std::string_view v) {
  // The size check keeps a lone quote from counting as both ends; it stays and makes the value
  // fail to parse.
  if (v.size() >= 2 && v.front() == '"' && v.back() == '"') return v.substr(1, v.size() - 2);
  return v;
}

// Colours and sizes are stacks because a closing tag must bring back the outer value. Bold and
// italic need only a depth: in <b><b>x</b>y</b> the y is still bold, at depth 1.
struct Style {
  std::vector<Color> colors;
  int bold = 0;
  int italic = 0;
  std::vector<int> sizes;
};

// Applies one tag's content (between < and >) to the style; false when it is not understood.
bool ApplyTag(std::string_view tag, Style& style) {
  if (tag.starts_with("color=")) {
    Color c;
    if (!RichText::ParseColor(Unquoted(tag.substr(6)), c)) return false;
    style.colors.push_back(c);
    return true;
  }
  if (tag.starts_with("size=")) {
    int size = 0;
    const std::string_view v = Unquoted(tag.substr(5));
    auto [end, ec] = std::from_chars(v.data(), v.data() + v.size(), size);
    // Comparing end with the end of the value refuses trailing characters, so "12px" fails
    // although 12 was read. A minus sign parses and is caught by the range check.
    if (ec != std::errc{} || end != v.data() + v.size() || size <= 0 || size > kMaxSize) return false;
    style.sizes.push_back(size);
    return true;
  }
  if (tag == "b") return ++style.bold, true;
  if (tag == "i") return ++style.italic, true;
  // A closing tag with nothing open fails its condition and reaches the final false, which keeps
  // pop_back off an empty stack and the counts from going negative.
  if (tag == "/color" && !style.colors.empty()) return style.colors.pop_back(), true;
  if (tag == "/size" && !style.sizes.empty()) return style.sizes.pop_back(), true;
  if (tag == "/b" && style.bold > 0) return --style.bold, true;
  if (tag == "/i" && style.italic > 0) return --style.italic, true;
  return false;
}

TextRun Styled(const Style& style, Color base) {
  TextRun run;
  run.color = style.colors.empty() ? base : style.colors.back();
  run.bold = style.bold > 0;
  run.italic = style.italic > 0;
  run.size = style.sizes.empty() ? 0 : style.sizes.back();
  return run;
}

bool SameStyle(const TextRun& a, const TextRun& b) {
  return a.color == b.color && a.bold == b.bold && a.italic == b.italic && a.size == b.size;
}

void Append(std::vector<TextRun>& runs, const Style& style, Color base, char c) {
  TextRun next = Styled(style, base);
  // Styles are compared, not tags, so a<b></b>c stays one run "ac".
  if (runs.empty() || !SameStyle(runs.back(), next)) runs.push_back(std::move(next));
  runs.back().text += c;
}

}  // namespace

bool RichText::ParseColor(std::string_view value, Color& out) {
  if (value.starts_with('#')) {
    const std::string_view digits = value.substr(1);
    unsigned v = 0;
    if ((digits.size() != 6 && digits.size() != 8) || !ParseHex(digits, v)) return false;
    // Six digits carry no alpha, so they move up a byte and become opaque: ff8000 turns into
    // ff8000ff.
    out = FromRgba(digits.size() == 6 ? (v << 8) | 0xffu : v);
    return true;
  }
  for (const NamedColor& named : kNamedColors) {
    if (named.name == value) {
      out = FromRgba(named.rgba);
      return true;
    }
  }
  return false;
}

std::vector<TextRun> RichText::Parse(std::string_view markup, Color base) {
  std::vector<TextRun> runs;
  Style style;
  for (std::size_t i = 0; i < markup.size(); ++i) {
    if (markup[i] == '<') {
      const std::size_t close = markup.find('>', i + 1);
      // A refused tag costs only its '<', and the scan goes on with the next character. In "1 < 2
      // <b>x" the first '<' pairs with the far '>' and is refused, yet <b> is still found later.
      if (close != std::string_view::npos && ApplyTag(markup.substr(i + 1, close - i - 1), style)) {
        // Lands on the '>', which the loop's own increment then steps over.
        i = close;
        continue;
      }
    }
    Append(runs, style, base, markup[i]);
  }
  return runs;
}

std::string RichText::Strip(std::string_view markup) {
  std::string out;
  // The base colour can be anything here: it may affect where runs split, but not their joined
  // text.
  for (const TextRun& run : Parse(markup, Color::white())) out += run.text;
  return out;
}

}  // namespace engine
