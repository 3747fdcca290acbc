#pragma once
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

namespace headless {

// A command that cannot be carried out; the message goes into its error reply.
struct CommandError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

// Splits a command line at blanks outside double-quoted strings. A quoted argument keeps its quotes so
// that it can still be read as a JSON literal. Throws CommandError on an unterminated string.
std::vector<std::string> splitArguments(std::string_view line);

// An argument read as a JSON literal (42, 1.5, "текст", true, null).
nlohmann::json literalArgument(const std::string& argument);

// A name, key or file argument: a quoted one is read as a JSON string, any other as it stands.
std::string plainArgument(const std::string& argument);

}  // namespace headless
