/*
 * Sends error text to stderr and then on through the debug path, which drops its text while no
 * sink is installed.
 */
#include "engine/log.h"

#include <iostream>

namespace engine {
namespace {
std::function<void(const std::string&)>& sink() {
  static std::function<void(const std::string&)> s;
  return s;
}
}  // namespace

void logDebug(const std::string& text) {
  if (sink()) sink()(text);
}

void logError(const std::string& text) {
  std::cerr << "bukva: " << text << std::endl;
  logDebug(text);
}

void setDebugLogSink(std::function<void(const std::string&)> s) { sink() = std::move(s); }

}  // namespace engine
