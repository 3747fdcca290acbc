/*
 * Logs an exception that escapes an asynchronous routine; the routine then ends and its resumer
 * carries on.
 */
#include "engine/async.h"

#include "engine/log.h"

namespace engine {

void Task::promise_type::unhandled_exception() {
  try {
    throw;
  } catch (const std::exception& e) {
    logError(std::string("an asynchronous routine failed: ") + e.what());
  } catch (...) {
    logError("an asynchronous routine failed");
  }
}

}  // namespace engine
