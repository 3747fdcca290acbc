// What the program says about itself: --version, and --help listing every option it takes, as the
// manual page does.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <regex>
#include <set>
#include <sstream>
#include <string>

#include "scenario/support/child_process.h"

namespace {

using testing::HasSubstr;

// The options a text lists at the start of its lines, each with the name of its value ("" for none).
std::map<std::string, std::string> optionsOf(const std::string& text, const std::regex& line) {
  std::map<std::string, std::string> options;
  std::istringstream lines(text);
  for (std::string l; std::getline(lines, l);)
    if (std::smatch m; std::regex_search(l, m, line)) options[m[1]] = m[2];
  return options;
}

std::map<std::string, std::string> helpOptions() {
  const ProcessRun run = runProcess(BUKVA_BINARY, {"--help"}, "");
  EXPECT_EQ(run.exitCode, 0);
  return optionsOf(run.out, std::regex(R"(^  (?:-h, )?(--[a-z-]+)(?: ([A-Za-z]+))?  )"));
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
  std::smatch m;
  for (std::string rest = usage; std::regex_search(rest, m, std::regex("--[a-z-]+")); rest = m.suffix())
    EXPECT_TRUE(options.count(m.str())) << m.str() << " is in the usage but not explained";
}

TEST(Help, TheManualPageDescribesTheSameOptions) {
  std::ifstream in(BUKVA_MAN_PAGE);
  ASSERT_TRUE(in) << BUKVA_MAN_PAGE;
  std::stringstream page;
  page << in.rdbuf();
  // An option's entry: ".TP", then ".B --name", ".BI --name " VALUE"" or ".BR -h ", " --help".
  std::string text = std::regex_replace(page.str(), std::regex(R"(\\-)"), "-");
  const auto described = optionsOf(text, std::regex(R"re(^\.B[IR]? (?:-h ", " )?(--[a-z-]+)(?: " ([A-Za-z]+)"?)?)re"));
  std::map<std::string, std::string> listed = helpOptions();
  listed["--size"] = "W";  // the page sets WxH in two fonts: ".BI --size " W" x H"
  EXPECT_EQ(described, listed);
  EXPECT_THAT(text, HasSubstr(std::string("\"bukva ") + BUKVA_VERSION + "\""));
}

}  // namespace
