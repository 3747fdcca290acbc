/*
 * Cuts a command line into arguments and reads them either as JSON literals or as plain names. The
 * split leaves quotes and backslashes in place, because the JSON parser needs them to decode a
 * quoted argument later.
 */
#include "platform/headless/arguments.h"

#include <utility>

namespace headless {

namespace {
bool isBlank(char c) { return c == ' ' || c == '\t' || c == '\r'; }
}  // namespace

std::vector<std::string> splitArguments(std::string_view line) {
  std::vector<std::string> arguments;
  std::string current;
  bool inToken = false, inString = false, escaped = false;
  for (char c : line) {
    if (!inString && isBlank(c)) {
      if (inToken) arguments.push_back(std::exchange(current, {}));
      inToken = false;
      continue;
    }
    inToken = true;
    current += c;
    if (escaped)
      escaped = false;
    else if (inString && c == '\\')
      escaped = true;
    else if (c == '"')
      inString = !inString;
  }
  if (inString) throw CommandError("unterminated string in: " + std::string(line));
  if (inToken) arguments.push_back(std::move(current));
  return arguments;
}

nlohmann::json literalArgument(const std::string& argument) {
  try {
    return nlohmann::json::parse(argument);
  } catch (const nlohmann::json::exception&) {
    // Malformed, or a number beyond what JSON numbers hold here (1e999).
    throw CommandError("not a JSON literal: " + argument);
  }
}

std::string plainArgument(const std::string& argument) {
  // Quotes are needed only for names with blanks: Menu and "Menu" give the same name.
  if (argument.empty() || argument.front() != '"') return argument;
  nlohmann::json value = literalArgument(argument);
  if (!value.is_string()) throw CommandError("not a JSON string: " + argument);
  return value.get<std::string>();
}

}  // namespace headless
