#pragma once
// Where a damaged text file stops making sense, in a form fit for one log line: the line and
// column, and a short excerpt around the spot with every byte that is not plain printable ASCII
// escaped (\n, \t, \xNN). The file's own bytes never reach the log raw, so a binary or hostile
// file cannot break a log line, a terminal or a log reader.
#include <cstddef>
#include <string>
#include <string_view>

namespace engine {

// "line L, column C, near "<excerpt>"". `position` counts bytes from 0 and may lie past the end.
std::string DescribeParsePosition(std::string_view text, std::size_t position);

// `parserMessage` is the JSON parser's own text; its echo of the bytes it last read and its own
// position prefix are dropped, the rest (what it expected) kept.
std::string DescribeJsonError(std::string_view text, std::size_t position, std::string_view parserMessage);

// `text` with the bytes above escaped, cut to `maxBytes` of the original (marked "...").
std::string EscapedExcerpt(std::string_view text, std::size_t maxBytes);

}  // namespace engine
