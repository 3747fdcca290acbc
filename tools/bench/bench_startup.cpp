// Measures the game in a real window on an X server of its own (Xvfb), beside xclock in the same run:
//   bench_startup [BUKVA] [--baseline OLD_BUKVA [--baseline-content DIR]] [--content DIR] [--rounds N] [--idle S]
// - first pixels: from starting the process to the first moment its window shows a picture, for xclock, for
//   a bare SDL window (bench_bare_window beside this program: SDL's own share of the game's start) and for
//   the game with each renderer, in N interleaved rounds (medians), and how many windows each mapped;
// - a session with each renderer: the CPU taken while the menu and then the alphabet stand still for S
//   seconds (default 10), the CPU of one redraw, the frame times while the alphabet grid pours in and after a
//   letter tap, the peak memory and the threads;
// - with --baseline, an earlier build of the game beside it: its first pixels and its still menu, on the same
//   content or on its own (--baseline-content: content in a format the earlier build reads).
// The content is the folder beside BUKVA unless given. Exit code 1 when a target is missed, 2 when the game
// could not be measured. tools/bench_startup.sh builds the game and installs Xvfb and xclock first.
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <map>
#include <optional>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "game_process.h"
#include "process_stats.h"
#include "x_session.h"

namespace fs = std::filesystem;
using bench::Clock;
using std::chrono::milliseconds;

namespace {

constexpr double kFirstPixelsTargetRatio = 3;  // to xclock's
constexpr double kIdleCpuTargetPercent = 0.1;
constexpr double kSettleSeconds = 2;  // after the first frame or a tap, before a still screen is measured
const std::vector<std::string> kRenderers = {"software", "opengl"};

struct Options {
  fs::path game;
  fs::path bareWindow;
  fs::path
      baseline;  // an earlier build of the game, measured beside it (SDL_RENDER_DRIVER picks its renderer)
  fs::path content;
  fs::path baselineContent;
  int rounds = 5;
  double idleSeconds = 10;
};

bool parse(int argc, char** argv, Options& options) {
  std::error_code ec;
  fs::path here = fs::read_symlink("/proc/self/exe", ec).parent_path();
  options.game = here / "bukva";
  options.bareWindow = here / "bench_bare_window";
  for (int i = 1; i < argc; ++i) {
    std::string arg = argv[i];
    bool more = i + 1 < argc;
    if (arg == "--idle" && more) {
      options.idleSeconds = std::atof(argv[++i]);
      if (options.idleSeconds <= 0) return false;
    } else if (arg == "--rounds" && more) {
      options.rounds = std::atoi(argv[++i]);
      if (options.rounds <= 0) return false;
    } else if (arg == "--content" && more) {
      options.content = argv[++i];
    } else if (arg == "--baseline" && more) {
      options.baseline = argv[++i];
    } else if (arg == "--baseline-content" && more) {
      options.baselineContent = argv[++i];
    } else if (arg.rfind("--", 0) != 0) {
      options.game = arg;
    } else {
      return false;
    }
  }
  return true;
}

fs::path makeTempFolder(const char* pattern) {
  std::string name = (fs::temp_directory_path() / pattern).string();
  if (!mkdtemp(name.data())) throw std::runtime_error("cannot make a temporary folder " + name);
  return name;
}

std::string oneDecimal(double v) {
  char text[32];
  std::snprintf(text, sizeof text, "%.1f", v);
  return text;
}

double median(std::vector<double> v) {
  if (v.empty()) return 0;
  std::sort(v.begin(), v.end());
  return v[v.size() / 2];
}

double percentile(std::vector<double> v, double p) {
  if (v.empty()) return 0;
  std::sort(v.begin(), v.end());
  return v[std::min(v.size() - 1, static_cast<size_t>(p * static_cast<double>(v.size())))];
}

class Bench {
 public:
  Bench(const Options& options, bench::XSession& x) : options_(options), x_(x) {
    content_ = options.content.empty() ? options.game.parent_path() / "content" : options.content;
    if (!fs::is_directory(content_)) throw std::runtime_error(content_.string() + " not found");
    data_ = makeTempFolder("bukva-bench-data-XXXXXX");
  }
  ~Bench() { fs::remove_all(data_); }

  std::vector<std::string> gameArgs(const std::string& renderer) const {
    return {options_.game.string(), "--renderer", renderer,          "--data-dir",
            data_.string(),         "--content",  content_.string(), "--verbose"};
  }
  // The earlier build knows no --renderer; SDL_RENDER_DRIVER (in `gameEnv`) chooses for it.
  std::vector<std::string> baselineArgs() const {
    const fs::path content = options_.baselineContent.empty() ? content_ : options_.baselineContent;
    return {options_.baseline.string(), "--data-dir", data_.string(), "--content", content.string()};
  }

  struct Still {
    double idle = -1;
    long peakKb = -1;
    int threads = -1;
  };
  // The earlier build on its still menu.
  Still baselineStill(const std::string& driver) {
    Still s;
    double seconds = kSettleSeconds + options_.idleSeconds + 1;
    bench::GameProcess p(baselineArgs(), gameEnv({"SDL_RENDER_DRIVER=" + driver, "BUKVA_BENCH_FIRST_FRAME=1",
                                                  "BUKVA_BENCH_SECONDS=" + std::to_string(seconds)}));
    if (p.waitForLine("first-frame-ms ").empty()) return s;
    std::this_thread::sleep_for(std::chrono::duration<double>(kSettleSeconds));
    s.threads = bench::threadCount(p.pid());
    s.idle = idlePercent(p);
    s.peakKb = bench::peakMemoryKb(p.pid());
    p.wait();
    return s;
  }

  std::vector<std::string> gameEnv(std::vector<std::string> more) const {
    more.insert(more.end(), {"DISPLAY=" + x_.display(), "SDL_VIDEODRIVER=x11", "ALSOFT_DRIVERS=null"});
    return more;
  }

  // The time to the first picture; the windows mapped on the way go to `windows`.
  std::optional<double> firstPixels(const std::vector<std::string>& args, const std::vector<std::string>& env,
                                    bool closesItself, int& windows, std::string* said = nullptr) {
    x_.reset();
    Clock::time_point started = Clock::now();
    bench::GameProcess p(args, env);
    auto seen = x_.waitForPicture(milliseconds(20000));
    if (closesItself)
      p.wait();
    else
      p.stop();
    windows = x_.windowsMapped();
    if (said) *said = p.output();
    if (!seen) return std::nullopt;
    return std::chrono::duration<double, std::milli>(*seen - started).count();
  }

  struct Frames {
    std::vector<double> intervalsMs, cpuMs, workMs;
    double spanMs = 0;
  };
  struct Session {
    std::string drawing;
    double idleMenu = -1, idleAlphabet = -1;  // percent of a core
    double redrawMenuMs = -1, redrawAlphabetMs = -1;
    Frames pour, tap;
    long peakKb = -1;
    int threads = -1;
  };

  Session session(const std::string& renderer) {
    Session s;
    bench::GameProcess p(gameArgs(renderer), gameEnv({"BUKVA_BENCH_FRAMES=1"}), true);
    std::string drawing = p.waitForLine("bukva: drawing with ");
    s.drawing = drawing.substr(std::min(drawing.size(), std::string("bukva: ").size()));
    if (p.waitForLine("frame ").empty()) throw std::runtime_error("the game showed no frame:\n" + p.output());
    std::this_thread::sleep_for(std::chrono::duration<double>(kSettleSeconds));
    s.threads = bench::threadCount(p.pid());
    s.idleMenu = idlePercent(p);
    s.redrawMenuMs = redrawMs(p);
    s.pour = framesAfterTap(p, "OpenAlphabet");
    std::this_thread::sleep_for(std::chrono::duration<double>(kSettleSeconds));
    s.idleAlphabet = idlePercent(p);
    s.redrawAlphabetMs = redrawMs(p);
    s.tap = framesAfterTap(p, "Level0");
    s.peakKb = bench::peakMemoryKb(p.pid());
    p.send("quit");
    if (p.wait() != 0) throw std::runtime_error("the game did not end cleanly:\n" + p.output());
    return s;
  }

 private:
  double idlePercent(bench::GameProcess& p) {
    bench::CpuSample before = bench::sampleCpu(p.pid());
    Clock::time_point from = Clock::now();
    std::this_thread::sleep_for(std::chrono::duration<double>(options_.idleSeconds));
    bench::CpuSample after = bench::sampleCpu(p.pid());
    double wall = std::chrono::duration<double>(Clock::now() - from).count();
    return 100 * bench::cpuBetween(before, after) / wall;
  }

  // CPU of one frame drawn again, in the game's own count (all its threads).
  double redrawMs(bench::GameProcess& p) {
    constexpr int kRedraws = 30;
    p.send("redraw " + std::to_string(kRedraws));
    std::string line = p.waitForLine("redraws ");
    std::istringstream in(line);
    std::string word;
    int count = 0;
    double cpu = -1;
    in >> word >> count >> word >> cpu;
    return count > 0 ? cpu / count : -1;
  }

  // The frames that follow a tap until the picture has stood still for a second.
  Frames framesAfterTap(bench::GameProcess& p, const std::string& target) {
    p.send("tap " + target);
    if (p.waitForLine("tapped ", milliseconds(5000)).empty())
      throw std::runtime_error("the game could not tap " + target + ":\n" + p.output());
    Frames f;
    std::optional<std::pair<double, double>> last;  // ms since the game's start, CPU ms
    double first = 0;
    std::string line;
    while (p.nextLine(line, milliseconds(1000))) {
      if (line.rfind("frame ", 0) != 0) continue;
      std::istringstream in(line.substr(6));
      double at = 0, cpu = 0, work = 0;
      in >> at >> cpu >> work;
      f.workMs.push_back(work);
      if (last) {
        f.intervalsMs.push_back(at - last->first);
        f.cpuMs.push_back(cpu - last->second);
      } else {
        first = at;
      }
      last = {at, cpu};
      f.spanMs = at - first;
    }
    return f;
  }

  const Options& options_;
  bench::XSession& x_;
  fs::path content_, data_;
};

// Frame time: from the start of a frame's step to the end of its present.
void printFrames(const char* what, const Bench::Frames& f) {
  std::printf(
      "  %-26s %3zu frames in %5.0f ms: frame time median %5.1f ms, 95%% %5.1f ms, max %5.1f ms; "
      "CPU a frame %5.1f ms; between frames %5.1f ms\n",
      what, f.workMs.size(), f.spanMs, median(f.workMs), percentile(f.workMs, 0.95),
      percentile(f.workMs, 1.0), median(f.cpuMs), median(f.intervalsMs));
}

int measure(const Options& options) {
  bench::XSession x(1920, 1080);
  Bench b(options, x);
  int windows = 0;
  std::string said;
  // A first start makes the store; the rounds measure the starts that follow, as a player has them.
  if (!b.firstPixels(b.gameArgs("software"), b.gameEnv({"BUKVA_BENCH_SECONDS=1"}), true, windows, &said)) {
    std::cerr << "bench_startup: the game showed no picture; it said:\n" << said;
    return 2;
  }
  std::map<std::string, std::vector<double>> firsts;
  std::map<std::string, int> mapped;
  std::string autoChoice;
  for (int round = 0; round < options.rounds; ++round) {
    if (auto ms = b.firstPixels({"xclock"}, {"DISPLAY=" + x.display()}, false, windows))
      firsts["xclock"].push_back(*ms);
    // With the environment the game gives SDL's start-up (no compose table; this X server has no session
    // bus).
    std::vector<std::string> bareEnv = {"DISPLAY=" + x.display(), "SDL_VIDEODRIVER=x11",
                                        "XCOMPOSEFILE=/dev/null", "DBUS_SESSION_BUS_ADDRESS=disabled:"};
    if (fs::exists(options.bareWindow))
      if (auto ms = b.firstPixels({options.bareWindow.string()}, bareEnv, false, windows))
        firsts["bare"].push_back(*ms);
    for (const std::string& driver : {std::string("software"), std::string("opengl")}) {
      if (options.baseline.empty()) break;
      std::string key = "baseline " + driver;
      auto ms =
          b.firstPixels(b.baselineArgs(), b.gameEnv({"SDL_RENDER_DRIVER=" + driver, "BUKVA_BENCH_SECONDS=1"}),
                        true, windows);
      if (ms) firsts[key].push_back(*ms);
      mapped[key] = std::max(mapped[key], windows);
    }
    for (const std::string& renderer :
         {std::string("software"), std::string("opengl"), std::string("auto")}) {
      auto ms =
          b.firstPixels(b.gameArgs(renderer), b.gameEnv({"BUKVA_BENCH_SECONDS=1"}), true, windows, &said);
      if (!ms) {
        std::cerr << "bench_startup: the game showed no picture with --renderer " << renderer
                  << "; it said:\n"
                  << said;
        return 2;
      }
      firsts[renderer].push_back(*ms);
      mapped[renderer] = std::max(mapped[renderer], windows);
      if (renderer == "auto") {
        size_t at = said.find("bukva: drawing with ");
        if (at != std::string::npos) autoChoice = said.substr(at + 20, said.find('\n', at) - at - 20);
      }
    }
  }
  if (firsts["xclock"].empty()) {
    std::cerr << "bench_startup: xclock showed nothing (tools/bench_startup.sh installs x11-apps)\n";
    return 2;
  }
  double xclock = median(firsts["xclock"]);
  bool ok = true;
  std::printf("%s on Xvfb %s, %d rounds (medians)\n", options.game.c_str(), x.display().c_str(),
              options.rounds);
  std::printf("first pixels   xclock                  %6.1f ms\n", xclock);
  double bare = median(firsts["bare"]);
  if (bare > 0)
    std::printf(
        "               bare SDL window         %6.1f ms  %4.1fx xclock (SDL's start and one frame)\n", bare,
        bare / xclock);
  for (const std::string& renderer : {std::string("software"), std::string("opengl"), std::string("auto")}) {
    double ms = median(firsts[renderer]);
    bool met = ms <= kFirstPixelsTargetRatio * xclock;
    ok = ok && (renderer == "opengl" || met);
    std::printf(
        "               bukva --renderer %-8s %6.1f ms  %4.1fx xclock (target %gx)%s, %d window%s mapped%s\n",
        renderer.c_str(), ms, ms / xclock, kFirstPixelsTargetRatio, met ? "" : "  OVER", mapped[renderer],
        mapped[renderer] == 1 ? "" : "s",
        bare > 0 ? (", " + oneDecimal(ms / bare) + "x the bare window").c_str() : "");
  }
  std::printf("               auto draws with %s\n", autoChoice.c_str());
  for (const std::string& driver : {std::string("software"), std::string("opengl")}) {
    if (options.baseline.empty()) break;
    std::string key = "baseline " + driver;
    double ms = median(firsts[key]);
    Bench::Still s = b.baselineStill(driver);
    std::printf(
        "baseline %s, SDL_RENDER_DRIVER=%s: first pixels %.1f ms (%.1fx xclock), %d window%s mapped; "
        "still menu over %g s %.3f %% of a core, %d threads, peak memory %.1f MiB\n",
        options.baseline.c_str(), driver.c_str(), ms, ms / xclock, mapped[key], mapped[key] == 1 ? "" : "s",
        options.idleSeconds, s.idle, s.threads, static_cast<double>(s.peakKb) / 1024);
  }
  for (const std::string& renderer : kRenderers) {
    Bench::Session s = b.session(renderer);
    std::printf("session with %s\n", s.drawing.c_str());
    std::printf("  threads %d, peak memory %.1f MiB\n", s.threads, static_cast<double>(s.peakKb) / 1024);
    for (auto [what, value] : {std::pair{"menu", s.idleMenu}, std::pair{"alphabet", s.idleAlphabet}}) {
      bool met = value <= kIdleCpuTargetPercent;
      if (renderer == "software") ok = ok && met;
      std::printf("  CPU on the still %-8s over %g s   %6.3f %% of a core (target <= %g %%)%s\n", what,
                  options.idleSeconds, value, kIdleCpuTargetPercent, met ? "" : "  OVER");
    }
    std::printf("  CPU of one redraw: menu %.1f ms, alphabet %.1f ms\n", s.redrawMenuMs, s.redrawAlphabetMs);
    printFrames("alphabet grid pouring in:", s.pour);
    printFrames("after a letter tap:", s.tap);
  }
  return ok ? 0 : 1;
}

}  // namespace

int main(int argc, char** argv) {
  Options options;
  if (!parse(argc, argv, options)) {
    std::cerr
        << "usage: bench_startup [BUKVA] [--baseline OLD_BUKVA [--baseline-content DIR]] [--content DIR]"
           " [--rounds N] [--idle S]\n";
    return 2;
  }
  try {
    return measure(options);
  } catch (const std::exception& e) {
    std::cerr << "bench_startup: " << e.what() << "\n";
    return 2;
  }
}
