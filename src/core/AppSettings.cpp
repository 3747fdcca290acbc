/*
 * Holds the single process-wide AppSettings, whose strings are empty until use() replaces them.
 */
#include "core/AppSettings.h"

namespace {
AppSettings& instance() {
  static AppSettings settings;
  return settings;
}
}  // namespace

const AppSettings& AppSettings::current() { return instance(); }

void AppSettings::use(AppSettings settings) { instance() = std::move(settings); }
