// What the program says about itself: --version, and --help listing every option it takes, as the
// manual page does.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <string_view>

#include "scenario/support/child_process.h"

namespace {

using testing::HasSubstr;

// Read by hand: GCC 12 warns inside <regex> at -O1, and a build that treats warnings as errors stops.
// The length of the run of characters at `at` that `keep` takes.
template <class Keep>
size_t runOf(const std::string& s, size_t at, Keep keep) {
  size_t end = at;
  while (end < s.size() && keep(s[end])) ++end;
  return end - at;
}

bool isNameChar(char c) { return (c >= 'a' && c <= 'z') || c == '-'; }
bool isLetter(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }

bool skip(const std::string& s, size_t& at, std::string_view what) {
  if (s.compare(at, what.size(), what) != 0) return false;
  at += what.size();
  return true;
}

// "--name" at `at`, or nothing.
std::string optionName(const std::string& line, size_t& at) {
  if (line.compare(at, 2, "--") != 0) return "";
  size_t length = 2 + runOf(line, at + 2, isNameChar);
  std::string name = line.substr(at, length);
  at += length;
  return name;
}

// A line of --help: two spaces, perhaps "-h, ", "--name", perhaps " VALUE", then two spaces.
void addHelpLine(const std::string& line, std::map<std::string, std::string>& options) {
  size_t at = 0;
  if (!skip(line, at, "  ")) return;
  skip(line, at, "-h, ");
  std::string name = optionName(line, at);
  if (name.empty()) return;
  std::string value;
  if (size_t letters = at + 1 < line.size() && line[at] == ' ' ? runOf(line, at + 1, isLetter) : 0) {
    value = line.substr(at + 1, letters);
    at += 1 + letters;
  }
  if (line.compare(at, 2, "  ") == 0) options[name] = value;
}

// An entry of the manual page: ".B --name", ".BI --name " VALUE"" or ".BR -h ", " --help".
void addManualLine(const std::string& line, std::map<std::string, std::string>& options) {
  size_t at = 0;
  if (!skip(line, at, ".BI ") && !skip(line, at, ".BR ") && !skip(line, at, ".B ")) return;
  skip(line, at, "-h \", \" ");
  std::string name = optionName(line, at);
  if (name.empty()) return;
  std::string value;
  if (skip(line, at, " \" ")) value = line.substr(at, runOf(line, at, isLetter));
  options[name] = value;
}

// The options a text lists at the start of its lines, each with the name of its value ("" for none).
std::map<std::string, std::string> optionsOf(const std::string& text,
                                             void (*add)(const std::string&, std::map<std::string, std::string>&)) {
  std::map<std::string, std::string> options;
  std::istringstream lines(text);
  for (std::string l; std::getline(lines, l);) add(l, options);
  return options;
}

std::map<std::string, std::string> helpOptions() {
  const ProcessRun run = runProcess(BUKVA_BINARY, {"--help"}, "");
  EXPECT_EQ(run.exitCode, 0);
  return optionsOf(run.out, addHelpLine);
}

// A value of the kind the option names.
std::string sample(const std::string& value) {
  const std::map<std::string, std::string> samples = {{"", ""},         {"WxH", "800x600"}, {"NAME", "software"},
                                                      {"DIR", "/tmp"},  {"N", "7"},         {"FILE", "/tmp/x.png"},
                                                      {"SECONDS", "2"}};
  return samples.at(value);
}

TEST(Help, TheVersionIsTheBuildsOwn) {
  const ProcessRun run = runProcess(BUKVA_BINARY, {"--version"}, "");
  EXPECT_EQ(run.exitCode, 0);
  EXPECT_EQ(run.out, std::string("bukva ") + BUKVA_VERSION + "\n");
}

TEST(Help, ListsEveryOptionTheGameTakesAndNoOther) {
  const auto options = helpOptions();
  EXPECT_GE(options.size(), 14u);
  // An option the game takes is taken before --version, which then stops it; an unknown one is refused.
  for (const auto& [option, value] : options) {
    std::vector<std::string> arguments{option};
    if (!value.empty()) arguments.push_back(sample(value));
    arguments.push_back("--version");
    const ProcessRun run = runProcess(BUKVA_BINARY, arguments, "");
    EXPECT_EQ(run.exitCode, 0) << option << ": " << run.errors;
  }
  const ProcessRun unknown = runProcess(BUKVA_BINARY, {"--colour", "--version"}, "");
  EXPECT_EQ(unknown.exitCode, 2);
  EXPECT_THAT(unknown.errors, HasSubstr("unknown argument '--colour'"));
  // Every option of the short usage is explained.
  const ProcessRun run = runProcess(BUKVA_BINARY, {"--help"}, "");
  const std::string usage = run.out.substr(0, run.out.find("\n\n"));
  for (size_t at = usage.find("--"); at != std::string::npos; at = usage.find("--", at)) {
    std::string name = optionName(usage, at);
    EXPECT_TRUE(options.count(name)) << name << " is in the usage but not explained";
  }
}

TEST(Help, TheManualPageDescribesTheSameOptions) {
  std::ifstream in(BUKVA_MAN_PAGE);
  ASSERT_TRUE(in) << BUKVA_MAN_PAGE;
  std::stringstream page;
  page << in.rdbuf();
  // An option's entry: ".TP", then ".B --name", ".BI --name " VALUE"" or ".BR -h ", " --help".
  std::string text = page.str();
  for (size_t at = text.find("\\-"); at != std::string::npos; at = text.find("\\-", at)) text.erase(at, 1);
  const auto described = optionsOf(text, addManualLine);
  std::map<std::string, std::string> listed = helpOptions();
  listed["--size"] = "W";  // the page sets WxH in two fonts: ".BI --size " W" x H"
  EXPECT_EQ(described, listed);
  EXPECT_THAT(text, HasSubstr(std::string("\"bukva ") + BUKVA_VERSION + "\""));
}

}  // namespace
