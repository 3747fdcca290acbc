/*
 * Keeps analytics events in a local log, one JSON object per line. Activate has to succeed first:
 * it sets up the single Service state that the other functions share and writes the first record;
 * until then, and after Deactivate, Event does nothing. Every record goes through append, which
 * adds the time, moves a full log aside and reports failure by its result. GameAnalytics is
 * separate from this state and only keeps one instance of itself alive.
 */
#include "engine/analytics.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cctype>
#include <chrono>
#include <ctime>
#include <filesystem>
#include <nlohmann/json.hpp>

#include "engine/log.h"
#include "engine/object.h"
#include "engine/world.h"

namespace fs = std::filesystem;

namespace engine {

namespace {

struct Service {
  bool active = false;
  AnalyticsOptions options;
  fs::path folder;
  bool failureReported = false;
};

Service& service() {
  static Service s;
  return s;
}

std::string utcNow() {
  std::time_t now = std::chrono::system_clock::to_time_t(std::chrono::system_clock::now());
  std::tm utc{};
  gmtime_r(&now, &utc);
  char text[32];
  std::strftime(text, sizeof text, "%Y-%m-%dT%H:%M:%SZ", &utc);
  return text;
}

void say(const std::string& text) {
  if (service().options.logging) logDebug("analytics: " + text);
}

// Appends a line to the log, first moving a log that would grow too big aside; false when it cannot.
bool append(nlohmann::json record) {
  Service& s = service();
  record["time"] = utcNow();
  // The replace handler swaps invalid UTF-8 for a replacement character; the default one would
  // throw on an event name with broken bytes.
  std::string line = record.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace) + "\n";
  fs::path log = s.folder / Analytics::kLogName;
  std::error_code ec;
  auto size = fs::file_size(log, ec);
  // A missing log sets `ec` and skips the move. The new line counts towards the size, so the log
  // is moved before it would pass the limit. The rename replaces an earlier old log, so just one
  // is kept; if it fails, the line still goes to the current log.
  if (!ec && size + line.size() > Analytics::kRotateBytes)
    fs::rename(log, s.folder / Analytics::kOldLogName, ec);
  // Opened without waiting and written only when it is a plain file: a FIFO under the log's name would hold
  // the game until something reads it.
  int fd = open(log.c_str(), O_WRONLY | O_APPEND | O_CREAT | O_NONBLOCK | O_CLOEXEC, 0644);
  if (fd < 0) return false;
  struct stat info {};
  // The check is made on the opened descriptor, so it covers the very file that is written. A
  // partial write counts as a failure.
  bool written = fstat(fd, &info) == 0 && S_ISREG(info.st_mode) &&
                 write(fd, line.data(), line.size()) == static_cast<ssize_t>(line.size());
  close(fd);
  return written;
}

fs::path logFile() { return service().folder / Analytics::kLogName; }

}  // namespace

bool Analytics::isValidKey(const std::string& key) {
  if (key.size() != 36) return false;
  for (size_t i = 0; i < key.size(); ++i) {
    // Groups of 8, 4, 4, 4 and 12 digits put the dashes at 8, 13, 18 and 23: 32 digits and 4
    // dashes make 36. The cast is needed because isxdigit is undefined for negative char values.
    bool dash = i == 8 || i == 13 || i == 18 || i == 23;
    if (dash ? key[i] != '-' : !std::isxdigit(static_cast<unsigned char>(key[i]))) return false;
  }
  return true;
}

bool Analytics::Activate(const std::string& apiKey, const AnalyticsOptions& options,
                         const std::string& folder, std::string& error) {
  Service& s = service();
  // A second call changes nothing: its key, options and folder are ignored until Deactivate.
  if (s.active) return true;
  if (!isValidKey(apiKey)) {
    error = "the analytics key is not 36 hexadecimal characters in groups of 8-4-4-4-12; events are not kept";
    return false;
  }
  if (folder.empty()) {
    error = "no data folder; analytics events are not kept";
    return false;
  }
  std::error_code ec;
  // Must be asked before append creates the log. The old log counts too, since the current one may
  // just have been moved aside.
  bool first =
      !fs::exists(fs::path(folder) / kLogName, ec) && !fs::exists(fs::path(folder) / kOldLogName, ec);
  // Set before append, which takes the folder from this state; a failed write below resets it, so
  // the service does not stay active without a log.
  s = {true, options, folder, false};
  const char* launch = !first ? "start" : options.reportFirstActivationAsUpdate ? "update" : "install";
  if (!append({{"event", "activate"},
               {"launch", launch},
               {"options",
                {{"reportFirstActivationAsUpdate", options.reportFirstActivationAsUpdate},
                 {"logging", options.logging},
                 {"locationTracking", options.locationTracking},
                 {"dataSending", options.dataSending}}}})) {
    error = "cannot write the analytics event log " + logFile().string() + "; events are not kept";
    s = {};
    return false;
  }
  say(std::string("activated (") + launch + "); events are kept in " + logFile().string());
  return true;
}

bool Analytics::active() { return service().active; }

void Analytics::Event(const std::string& name) {
  Service& s = service();
  if (!s.active) return;
  if (append({{"event", name}}))
    say("event " + name);
  else if (!std::exchange(s.failureReported, true))
    logError("analytics: cannot write the event log " + logFile().string());
}

void Analytics::Deactivate() { service() = {}; }

Ref<GameAnalytics> GameAnalytics::gameAnalytics;

// The first instance to wake stays the shared one; a later one destroys its whole game object,
// along with the other components on it.
void GameAnalytics::Awake() {
  if (!gameAnalytics)
    gameAnalytics = this;
  else
    world().Destroy(gameObject());
}

}  // namespace engine
