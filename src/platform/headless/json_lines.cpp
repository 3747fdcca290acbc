/*
 * Writes JSON objects one to a line with chosen keys in front, and prepares floats to print
 * briefly.
 */
#include "platform/headless/json_lines.h"

#include <charconv>
#include <ostream>

namespace headless {

void writeJsonLine(std::ostream& out, const nlohmann::json& line,
                   std::initializer_list<const char*> leading) {
  nlohmann::ordered_json ordered = nlohmann::ordered_json::object();
  for (const char* key : leading)
    if (line.contains(key)) ordered[key] = line[key];
  for (auto& [key, value] : line.items())
    if (!ordered.contains(key)) ordered[key] = value;
  // Invalid UTF-8 is replaced instead of throwing, and the flush lets a waiting reader see the
  // line at once.
  out << ordered.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace) << std::endl;
}

// Goes through text because 0.1f widened directly to double would print as 0.10000000149011612.
nlohmann::json shortestNumber(float value) {
  char text[32];
  auto written = std::to_chars(text, text + sizeof text, value);
  double shortest = 0;
  std::from_chars(text, written.ptr, shortest);
  return shortest;
}

}  // namespace headless
