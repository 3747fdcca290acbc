#pragma once
#include <string>

// Settings of the build that the game needs at run time (the values live in the build, not the code).
struct AppSettings {
  std::string storeUrl;  // empty when the game has no store page
  std::string shareTitle;
  std::string analyticsKey;

  bool hasStorePage() const { return !storeUrl.empty(); }
  // The share text: the title line, then " \n " and the store link when there is one.
  std::string shareText() const { return hasStorePage() ? shareTitle + " \n " + storeUrl : shareTitle; }

  static const AppSettings& current();
  static void use(AppSettings settings);
};
