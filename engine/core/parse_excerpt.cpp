/*
 * Turns a byte position in a damaged text into a single printable line. DescribeJsonError trims
 * the parser's message and puts the result of DescribeParsePosition in front; both pass foreign
 * text through EscapedExcerpt, which does the escaping and cutting.
 */
#include "engine/core/parse_excerpt.h"

#include <algorithm>

namespace engine {
namespace {

// Enough to recognise the spot, short enough for one line.
constexpr std::size_t kExcerptBefore = 16;
constexpr std::size_t kExcerptAfter = 16;

}  // namespace

std::string EscapedExcerpt(std::string_view text, std::size_t maxBytes) {
  static constexpr char kHex[] = "0123456789abcdef";
  std::string out;
  const std::size_t n = std::min(text.size(), maxBytes);
  out.reserve(n + 8);
  for (std::size_t i = 0; i < n; ++i) {
    // Going through unsigned char keeps bytes from 0x80 up positive, so the shift and mask below
    // give valid indices into kHex. Byte 0xe9 becomes \xe9.
    const auto c = static_cast<unsigned char>(text[i]);
    if (c == '\n') {
      out += "\\n";
    } else if (c == '\t') {
      out += "\\t";
    } else if (c == '\\' || c == '"') {
      // Escaping quotes keeps the excerpt from closing the quotation marks put around it.
      out += '\\';
      out += static_cast<char>(c);
    } else if (c >= 0x20 && c < 0x7f) {
      out += static_cast<char>(c);
    } else {
      out += "\\x";
      out += kHex[c >> 4];
      out += kHex[c & 0xf];
    }
  }
  if (n < text.size()) out += "...";
  return out;
}

std::string DescribeParsePosition(std::string_view text, std::size_t position) {
  const std::size_t at = std::min(position, text.size());
  int line = 1, column = 1;
  for (std::size_t i = 0; i < at; ++i) {
    column = text[i] == '\n' ? 1 : column + 1;
    if (text[i] == '\n') ++line;
  }
  // The comparison comes first because an unsigned subtraction would wrap near the start of the
  // text.
  const std::size_t from = at > kExcerptBefore ? at - kExcerptBefore : 0;
  const std::size_t to = std::min(text.size(), at + kExcerptAfter);
  return "line " + std::to_string(line) + ", column " + std::to_string(column) + ", near \"" +
         (from > 0 ? "..." : "") + EscapedExcerpt(text.substr(from, to - from), to - from) +
         (to < text.size() ? "..." : "") + "\"";
}

std::string DescribeJsonError(std::string_view text, std::size_t position, std::string_view parserMessage) {
  std::string_view what = parserMessage;
  // "[json.exception.parse_error.101] parse error at line 3, column 19: <what>; last read: '<bytes>'; <expected>"
  if (const auto colon = what.find(": "); what.rfind("[json.exception", 0) == 0 && colon != std::string_view::npos) {
    what.remove_prefix(colon + 2);
  }
  std::string kept(what);
  if (const auto read = what.find("; last read: '"); read != std::string_view::npos) {
    // The search runs from the back because the echoed bytes may themselves contain this phrase.
    // For "syntax error; last read: 'x'; expected ']'" the text kept is "syntax error; expected
    // ']'".
    const auto expected = what.rfind("; expected ");
    kept = std::string(what.substr(0, read)) +
           (expected != std::string_view::npos && expected > read ? std::string(what.substr(expected)) : "");
  }
  // What remains is the parser's own wording, but keep it to one safe line all the same.
  return DescribeParsePosition(text, position) + ": " + EscapedExcerpt(kept, 160);
}

}  // namespace engine
