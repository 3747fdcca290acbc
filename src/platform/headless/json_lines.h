#pragma once
#include <initializer_list>
#include <iosfwd>

#include <nlohmann/json.hpp>

namespace headless {

// Writes `line` as one line of JSON and flushes: the `leading` keys first, in that order, the others
// after them in name order. Text that is not valid UTF-8 is written with replacement characters.
void writeJsonLine(std::ostream& out, const nlohmann::json& line, std::initializer_list<const char*> leading);

// A float as the shortest decimal that reads back as the same float (0.6, not 0.6000000238418579).
nlohmann::json shortestNumber(float value);

}  // namespace headless
