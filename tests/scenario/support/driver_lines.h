#pragma once
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

// The driver's output, one JSON value a line.
std::vector<nlohmann::json> parseLines(const std::string& text);
// The reply lines, in order.
std::vector<nlohmann::json> replies(const std::vector<nlohmann::json>& lines);
// The events of one kind ("sound", "log", ...), in order.
std::vector<nlohmann::json> events(const std::vector<nlohmann::json>& lines, const std::string& kind);
