/*
 * Reads JSON values without throwing and turns a syntax error into text for a log. Member looks a
 * key up and the typed readers take the pointer it returns, so a missing key passes through as
 * null and comes out as nullopt. The stored kind is tested before any conversion, because
 * converting the wrong kind would throw. FindSyntaxError stands apart: it runs the parser over raw
 * text with a handler that notes only the error.
 */
#include "engine/anim/json_fields.h"

#include <cmath>
#include <cstdint>
#include <limits>
#include <sstream>

#include <nlohmann/json.hpp>

#include "engine/core/parse_excerpt.h"

namespace engine::json_fields {
namespace {

// Records where a text stops being JSON without the parser throwing.
struct ErrorFinder : nlohmann::json_sax<Json> {
  std::size_t position = 0;
  std::string message;
  // True lets the parser go on; the values are dropped, so no document is built.
  bool null() override { return true; }
  bool boolean(bool) override { return true; }
  bool number_integer(number_integer_t) override { return true; }
  bool number_unsigned(number_unsigned_t) override { return true; }
  bool number_float(number_float_t, const string_t&) override { return true; }
  bool string(string_t&) override { return true; }
  bool binary(binary_t&) override { return true; }
  bool start_object(std::size_t) override { return true; }
  bool key(string_t&) override { return true; }
  bool end_object() override { return true; }
  bool start_array(std::size_t) override { return true; }
  bool end_array() override { return true; }
  bool parse_error(std::size_t pos, const std::string&, const nlohmann::detail::exception& ex) override {
    position = pos;
    message = ex.what();
    return false;
  }
};

}  // namespace

// The pointer refers into `object` and must not outlive it. A member holding JSON null gives a
// non-null pointer, which the typed readers then refuse.
const Json* Member(const Json& object, const char* key) {
  if (!object.is_object()) return nullptr;
  auto it = object.find(key);
  return it == object.end() ? nullptr : &*it;
}

const Json* List(const Json& object, const char* key) {
  const Json* v = Member(object, key);
  return (v != nullptr && v->is_array()) ? v : nullptr;
}

std::optional<double> Number(const Json* v) {
  if (v == nullptr || !v->is_number()) return std::nullopt;
  const double d = v->get<double>();
  if (!std::isfinite(d)) return std::nullopt;
  return d;
}

std::optional<float> Float(const Json* v) {
  const auto d = Number(v);
  // Tested before the cast, since narrowing a double beyond float's range is undefined: 1e39 gives
  // nullopt.
  if (!d || std::fabs(*d) > std::numeric_limits<float>::max()) return std::nullopt;
  return static_cast<float>(*d);
}

std::optional<int> Integer(const Json* v) {
  if (v == nullptr || !v->is_number_integer()) return std::nullopt;
  constexpr auto kMax = std::numeric_limits<int>::max();
  constexpr auto kMin = std::numeric_limits<int>::min();
  // Large unsigned values need their own path: 18446744073709551615 read as int64_t would become
  // -1 and pass the range test below.
  if (v->is_number_unsigned()) {
    const auto u = v->get<std::uint64_t>();
    if (u > static_cast<std::uint64_t>(kMax)) return std::nullopt;
    return static_cast<int>(u);
  }
  const auto i = v->get<std::int64_t>();
  if (i < kMin || i > kMax) return std::nullopt;
  return static_cast<int>(i);
}

std::optional<std::string> String(const Json* v) {
  if (v == nullptr || !v->is_string()) return std::nullopt;
  return v->get<std::string>();
}

std::optional<bool> Bool(const Json* v) {
  if (v == nullptr || !v->is_boolean()) return std::nullopt;
  return v->get<bool>();
}

std::string Item(const std::string& list, std::size_t i) { return list + "[" + std::to_string(i) + "]"; }

std::string ShortNumber(double value) {
  // Default stream formatting keeps six significant digits, so 1234567 becomes 1.23457e+06.
  std::ostringstream out;
  out << value;
  return out.str();
}

std::string FindSyntaxError(std::string_view text) {
  ErrorFinder finder;
  if (Json::sax_parse(text, &finder)) return {};
  // The parser counts the offending byte from 1.
  return DescribeJsonError(text, finder.position > 0 ? finder.position - 1 : 0, finder.message);
}

}  // namespace engine::json_fields
