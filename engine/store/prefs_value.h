#pragma once
// The values the settings store keeps: 32-bit integers, single floats and text, by text key.
#include <functional>
#include <map>
#include <set>
#include <string>
#include <variant>

namespace engine {

using PrefsValue = std::variant<int, float, std::string>;
// std::less<> lets string_view keys look entries up without a copy.
using PrefsMap = std::map<std::string, PrefsValue, std::less<>>;
using PrefsKeySet = std::set<std::string, std::less<>>;

}  // namespace engine
