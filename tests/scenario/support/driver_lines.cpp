/*
 * Turns the driver's text output into JSON values and picks out replies or events of one kind,
 * keeping their order.
 */
#include "scenario/support/driver_lines.h"

#include <sstream>

std::vector<nlohmann::json> parseLines(const std::string& text) {
  std::vector<nlohmann::json> lines;
  std::istringstream in(text);
  // A line that is not valid JSON, an empty one included, throws, so stray output fails the test.
  for (std::string line; std::getline(in, line);) lines.push_back(nlohmann::json::parse(line));
  return lines;
}

std::vector<nlohmann::json> replies(const std::vector<nlohmann::json>& lines) {
  std::vector<nlohmann::json> found;
  for (const auto& line : lines)
    if (line.contains("reply")) found.push_back(line);
  return found;
}

std::vector<nlohmann::json> events(const std::vector<nlohmann::json>& lines, const std::string& kind) {
  std::vector<nlohmann::json> found;
  for (const auto& line : lines)
    if (line.value("ev", "") == kind) found.push_back(line);
  return found;
}
