#include "platform/sdl/desktop_services.h"

#include <gtest/gtest.h>
#include <stdlib.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>

#include "engine/support/temp_folder.h"

namespace sdl {
namespace {

namespace fs = std::filesystem;

// A stand-in for xdg-open, first on the PATH, that adds its arguments, one a line, to a log.
class FakeOpener {
 public:
  FakeOpener() {
    std::ofstream script(folder.file("xdg-open"));
    script << "#!/bin/sh\nprintf '%s\\n' \"$@\" > \"$0.$$\"\ncat \"$0.$$\" >> " << folder.file("log")
           << "\nrm \"$0.$$\"\n";
    script.close();
    fs::permissions(folder.file("xdg-open"), fs::perms::owner_all);
    oldPath = getenv("PATH") ? getenv("PATH") : "";
    setenv("PATH", (folder.path().string() + ":" + oldPath).c_str(), 1);
  }
  ~FakeOpener() { setenv("PATH", oldPath.c_str(), 1); }

  // The log once the opener has run (empty if it has not run within a few seconds).
  std::string log() const {
    auto until = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    std::string text;
    while (text.empty() && std::chrono::steady_clock::now() < until) {
      std::this_thread::sleep_for(std::chrono::milliseconds(10));
      std::ifstream in(folder.file("log"));
      std::stringstream read;
      read << in.rdbuf();
      text = read.str();
    }
    return text;
  }

  TempFolder folder;
  std::string oldPath;
};

TEST(DesktopServicesTest, AddressReachesTheOpenerAsOneArgumentWithoutAShell) {
  FakeOpener opener;
  const std::string url = "https://bukva.example.org/a?b=1&c=$(touch${IFS}pwned);x";
  DesktopServices().openUrl(url);
  EXPECT_EQ(opener.log(), url + "\n");
  EXPECT_FALSE(fs::exists("pwned"));
}

TEST(DesktopServicesTest, AnythingButAWebAddressIsRefused) {
  FakeOpener opener;
  DesktopServices services;
  for (const char* url : {"file:///etc/passwd", "javascript:alert(1)", "--help", "http://a b"})
    services.openUrl(url);
  services.openUrl("https://bukva.example.org/");
  EXPECT_EQ(opener.log(), "https://bukva.example.org/\n");
}

}  // namespace
}  // namespace sdl
