#pragma once
#include <string>

// Settings of the build that the game needs at run time (the values live in the build, not the code).
struct AppSettings {
  std::string storeUrl;
  std::string shareTitle;
  std::string analyticsKey;

  // The share text: the title line, " \n ", the store link.
  std::string shareText() const { return shareTitle + " \n " + storeUrl; }

  static const AppSettings& current();
  static void use(AppSettings settings);
};
