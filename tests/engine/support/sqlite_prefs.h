#pragma once
// The store in an SQLite file, for tests that must have one.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/prefs.h"

// The store in the file at `path`; a store in memory (and a failed expectation) when it cannot be opened.
inline std::unique_ptr<engine::Prefs> openOrFail(const std::string& path) {
  std::string error;
  std::unique_ptr<engine::Prefs> prefs = engine::openSqlitePrefs(path, error);
  EXPECT_TRUE(prefs) << error;
  return prefs ? std::move(prefs) : engine::makeMemoryPrefs();
}
