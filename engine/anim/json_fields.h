#pragma once
// Typed reads of JSON members that never throw: a missing member or one of the wrong kind
// gives nullopt, so loaders can log the place and go on.
#include <optional>
#include <string>
#include <string_view>

#include <nlohmann/json_fwd.hpp>

namespace engine::json_fields {

using Json = nlohmann::json;

const Json* Member(const Json& object, const char* key);
// An array member; null when absent or not an array.
const Json* List(const Json& object, const char* key);
std::optional<double> Number(const Json* v);  // finite numbers only
std::optional<float> Float(const Json* v);    // finite and within float range
std::optional<int> Integer(const Json* v);    // integers within int range
std::optional<std::string> String(const Json* v);
std::optional<bool> Bool(const Json* v);
// "place[i]", for log lines.
std::string Item(const std::string& list, std::size_t i);
// A bound for a log line: "0.001", "60".
std::string ShortNumber(double value);
// Empty when `text` is JSON; otherwise where it stops being JSON and why.
std::string FindSyntaxError(std::string_view text);

}  // namespace engine::json_fields
