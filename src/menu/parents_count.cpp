/*
 * Turns a score into the parents counter's text. parentsCountText picks the form by range, then
 * grouped or plainNumber writes the digits.
 */
#include "menu/parents_count.h"

#include <charconv>
#include <cmath>

namespace {

constexpr const char* kPrefix = "Нам доверяют\nродители \n ";

// Rounded half away from zero, the digits in groups of three from the right.
std::string grouped(float value) {
  std::string digits = std::to_string(std::llround(value));
  // Going from right to left keeps the remaining positions valid: 1234567 gets a space at 4, then
  // at 1.
  for (int at = static_cast<int>(digits.size()) - 3; at > 0; at -= 3)
    digits.insert(static_cast<size_t>(at), " ");
  return digits;
}

}  // namespace

std::string plainNumber(float value) {
  // The size limit keeps the cast within long long.
  if (std::isfinite(value) && value == std::trunc(value) && std::fabs(value) < 1e15f)
    return std::to_string(static_cast<long long>(value));
  char text[32];
  // to_chars writes no terminating zero, so the string is built up to end.
  auto [end, ec] = std::to_chars(text, text + sizeof text, value);
  return ec == std::errc{} ? std::string(text, end) : std::string();
}

std::string parentsCountText(float score) {
  if (score <= 999) return kPrefix + plainNumber(score);
  // 9999.5 lies between two bands and gets neither prefix nor grouping.
  bool banded = (score >= 1000 && score <= 9999) || (score >= 10000 && score <= 99999) ||
                (score >= 100000 && score <= 999999) || (score >= 1000000 && score <= 9999999);
  return banded ? kPrefix + grouped(score) : plainNumber(score);
}
