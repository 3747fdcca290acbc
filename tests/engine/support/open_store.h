#pragma once
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/prefs.h"

// The SQLite store at `path`; a test that cannot open it fails, and goes on with an empty store in memory.
inline std::unique_ptr<engine::Prefs> openOrFail(const std::string& path) {
  std::string error;
  std::unique_ptr<engine::Prefs> prefs = engine::openSqlitePrefs(path, error);
  EXPECT_TRUE(prefs) << error;
  return prefs ? std::move(prefs) : engine::makeMemoryPrefs();
}
