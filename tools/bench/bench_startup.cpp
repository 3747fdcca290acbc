// Measures the game in a real window on an X server of its own (Xvfb), beside xclock in the same run:
//   bench_startup [BUKVA] [--baseline OLD_BUKVA [--baseline-content DIR]] [--content DIR] [--rounds N] [--idle S]
// - first pixels: from starting the process to the first moment its window shows a picture, for xclock (in
//   the C locale and in the game's, which is the one this program runs in), for a bare SDL window
//   (bench_bare_window beside this program: SDL's own share of the game's start) and for the game with each
//   renderer, in N interleaved rounds (medians), and how many windows each mapped;
// - a session with each renderer: the CPU taken while the menu and then the alphabet stand still for S
//   seconds (default 10), the CPU of one redraw, the frames while the alphabet grid pours in and after a
//   letter tap (their number, their cost, the CPU of the whole tap, and any two frames closer than a display
//   period), the peak memory on the still menu and at the end, and the threads;
// - with --baseline, an earlier build of the game beside it: its first pixels and its session, on the same
//   content or on its own (--baseline-content: content in a format the earlier build reads).
// The content is the folder beside BUKVA unless given. Exit code 1 when a target is missed, 2 when the game
// could not be measured. tools/bench_startup.sh builds the game and installs Xvfb and xclock first.
#include <algorithm>
#include <chrono>
#include <cmath>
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

constexpr double kFirstPixelsTargetRatio = 1.5;  // to the bare SDL window's
constexpr double kDisplayPeriodMs = 1000.0 / 60;  // Xvfb's screen, and the most frames the game draws
constexpr double kIdleCpuTargetPercent = 0.1;
constexpr double kSettleSeconds = 2;  // after the first frame or a tap, before a still screen is measured
const std::vector<std::string> kRenderers = {"software", "opengl"};

struct Options {
  fs::path game;
  fs::path bareWindow;
  fs::path baseline;  // an earlier build of the game, measured beside it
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

  std::vector<std::string> gameArgs(const std::string& renderer, bool baseline = false) const {
    return {(baseline ? options_.baseline : options_.game).string(),
            "--renderer",
            renderer,
            "--data-dir",
            data_.string(),
            "--content",
            (baseline && !options_.baselineContent.empty() ? options_.baselineContent : content_).string(),
            "--verbose"};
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
    double tapCpuMs = 0;  // from the tap to the end of its last frame, all threads
  };
  struct Session {
    std::string drawing;
    double idleMenu = -1, idleAlphabet = -1;  // percent of a core
    double redrawMenuMs = -1, redrawAlphabetMs = -1;
    Frames pour, tap;
    long peakMenuKb = -1, peakKb = -1;
    int threads = -1;
  };

  Session session(const std::string& renderer, bool baseline = false) {
    Session s;
    bench::GameProcess p(gameArgs(renderer, baseline), gameEnv({"BUKVA_BENCH_FRAMES=1"}), true);
    std::string drawing = p.waitForLine("bukva: drawing with ");
    s.drawing = drawing.substr(std::min(drawing.size(), std::string("bukva: ").size()));
    if (p.waitForLine("frame ").empty()) throw std::runtime_error("the game showed no frame:\n" + p.output());
    std::this_thread::sleep_for(std::chrono::duration<double>(kSettleSeconds));
    s.threads = bench::threadCount(p.pid());
    s.idleMenu = idlePercent(p);
    s.peakMenuKb = bench::peakMemoryKb(p.pid());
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
    bench::CpuSample before = bench::sampleCpu(p.pid());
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
    // The picture has stood still for a second since, which costs next to nothing.
    f.tapCpuMs = 1000 * bench::cpuBetween(before, bench::sampleCpu(p.pid()));
    return f;
  }

  const Options& options_;
  bench::XSession& x_;
  fs::path content_, data_;
};

// Frame time: from the start of a frame's step to the end of its present. False when two frames came
// closer than a display period.
bool printFrames(const char* what, const Bench::Frames& f) {
  auto tooSoon = std::count_if(f.intervalsMs.begin(), f.intervalsMs.end(),
                               [](double ms) { return ms < kDisplayPeriodMs; });
  std::printf(
      "  %-26s %3zu frames in %5.0f ms (%3.0f at 60 a second): frame time median %5.1f ms, 95%% %5.1f ms, "
      "max %5.1f ms; CPU a frame %5.1f ms, the whole tap %6.1f ms; between frames median %5.1f ms, "
      "shortest %5.1f ms%s\n",
      what, f.workMs.size(), f.spanMs, std::ceil(f.spanMs / kDisplayPeriodMs) + 1, median(f.workMs),
      percentile(f.workMs, 0.95), percentile(f.workMs, 1.0), median(f.cpuMs), f.tapCpuMs,
      median(f.intervalsMs), f.intervalsMs.empty() ? 0 : percentile(f.intervalsMs, 0),
      tooSoon ? ("  " + std::to_string(tooSoon) + " SHORTER THAN A DISPLAY PERIOD (16.7 ms)").c_str() : "");
  return tooSoon == 0;
}

// False when two frames came closer than a display period.
bool printSession(const Bench::Session& s, double idleSeconds, const Bench::Session* baseline) {
  std::printf("  threads %d, peak memory on the still menu %.1f MiB, at the end (alphabet) %.1f MiB\n",
              s.threads, static_cast<double>(s.peakMenuKb) / 1024, static_cast<double>(s.peakKb) / 1024);
  for (auto [what, value] : {std::pair{"menu", s.idleMenu}, std::pair{"alphabet", s.idleAlphabet}})
    std::printf("  CPU on the still %-8s over %g s   %6.3f %% of a core (target <= %g %%)%s\n", what,
                idleSeconds, value, kIdleCpuTargetPercent, value <= kIdleCpuTargetPercent ? "" : "  OVER");
  std::printf("  CPU of one redraw: menu %.1f ms, alphabet %.1f ms\n", s.redrawMenuMs, s.redrawAlphabetMs);
  bool paced = printFrames("alphabet grid pouring in:", s.pour);
  paced = printFrames("after a letter tap:", s.tap) && paced;
  if (!baseline) return paced;
  std::printf("  beside the baseline: CPU of the grid %.2fx, of a letter tap %.2fx; peak memory %.2fx\n",
              s.pour.tapCpuMs / baseline->pour.tapCpuMs, s.tap.tapCpuMs / baseline->tap.tapCpuMs,
              static_cast<double>(s.peakKb) / static_cast<double>(baseline->peakKb));
  return paced;
}

// The first pixels of every program in `rounds` interleaved rounds; how many windows each mapped.
struct FirstPixels {
  std::map<std::string, std::vector<double>> ms;
  std::map<std::string, int> mapped;
  std::string autoChoice;
  double median(const std::string& key) const {
    auto it = ms.find(key);
    return it == ms.end() ? 0 : ::median(it->second);
  }
};

const std::vector<std::string> kFirstPixelsRenderers = {"software", "opengl", "auto"};

bool measureFirstPixels(const Options& options, bench::XSession& x, Bench& b, FirstPixels& f) {
  int windows = 0;
  std::string said;
  // xclock reads the locale's tables for its text; the game draws its own.
  std::string display = "DISPLAY=" + x.display();
  std::vector<std::pair<std::string, std::vector<std::string>>> xclocks = {
      {"xclock C", {display, "LC_ALL=C", "LANG=C"}}, {"xclock", {display}}};
  // With the environment the game gives SDL's start-up (no compose table; this X server has no session bus).
  std::vector<std::string> bareEnv = {display, "SDL_VIDEODRIVER=x11", "XCOMPOSEFILE=/dev/null",
                                      "DBUS_SESSION_BUS_ADDRESS=disabled:"};
  for (int round = 0; round < options.rounds; ++round) {
    for (auto& [key, env] : xclocks)
      if (auto ms = b.firstPixels({"xclock"}, env, false, windows)) f.ms[key].push_back(*ms);
    if (fs::exists(options.bareWindow))
      if (auto ms = b.firstPixels({options.bareWindow.string()}, bareEnv, false, windows))
        f.ms["bare"].push_back(*ms);
    for (bool baseline : {false, true}) {
      if (baseline && options.baseline.empty()) break;
      for (const std::string& renderer : kFirstPixelsRenderers) {
        std::string key = (baseline ? "baseline " : "") + renderer;
        auto ms = b.firstPixels(b.gameArgs(renderer, baseline), b.gameEnv({"BUKVA_BENCH_SECONDS=1"}), true,
                                windows, &said);
        if (!ms) {
          std::cerr << "bench_startup: the game showed no picture with --renderer " << renderer
                    << "; it said:\n"
                    << said;
          return false;
        }
        f.ms[key].push_back(*ms);
        f.mapped[key] = std::max(f.mapped[key], windows);
        size_t at = said.find("bukva: drawing with ");
        if (renderer == "auto" && !baseline && at != std::string::npos)
          f.autoChoice = said.substr(at + 20, said.find('\n', at) - at - 20);
      }
    }
  }
  return true;
}

// False when a target is missed.
bool printFirstPixels(const Options& options, const FirstPixels& f) {
  const char* lang = std::getenv("LANG");
  std::string own = "LANG=" + std::string(lang ? lang : "") +
                    (std::getenv("LC_ALL") ? std::string(" LC_ALL=") + std::getenv("LC_ALL") : "");
  double xclockC = f.median("xclock C"), xclock = f.median("xclock"), bare = f.median("bare");
  std::printf("first pixels   xclock, C locale        %6.1f ms\n", xclockC);
  std::printf("               xclock, %-15s %6.1f ms  (the game's locale)\n", own.c_str(), xclock);
  if (bare > 0)
    std::printf(
        "               bare SDL window         %6.1f ms  %4.1fx xclock C, %4.1fx xclock %s (SDL's start and "
        "one frame)\n",
        bare, bare / xclockC, bare / xclock, own.c_str());
  bool ok = true;
  for (bool baseline : {false, true}) {
    if (baseline && options.baseline.empty()) break;
    for (const std::string& renderer : kFirstPixelsRenderers) {
      std::string key = (baseline ? "baseline " : "") + renderer;
      double ms = f.median(key);
      bool met = bare > 0 && ms <= kFirstPixelsTargetRatio * bare;
      if (!baseline && renderer != "opengl") ok = ok && met;
      int mapped = f.mapped.at(key);
      std::printf(
          "               %-8s --renderer %-8s %6.1f ms  %4.2fx the bare window (target %gx)%s, %4.1fx xclock "
          "C, %4.1fx xclock %s; %d window%s mapped\n",
          baseline ? "baseline" : "bukva", renderer.c_str(), ms, ms / bare, kFirstPixelsTargetRatio,
          met ? "" : "  OVER", ms / xclockC, ms / xclock, own.c_str(), mapped, mapped == 1 ? "" : "s");
    }
  }
  std::printf("               auto draws with %s\n", f.autoChoice.c_str());
  return ok;
}

int measure(const Options& options) {
  bench::XSession x(1920, 1080);
  Bench b(options, x);
  int windows = 0;
  std::string said;
  // A first start makes the store, as if the parent had been through the first-start screens; the rounds
  // measure the starts that follow, as a player has them (the splash, then the menu).
  std::vector<std::string> firstStart = b.gameArgs("software");
  firstStart.push_back("--skip-first-start");
  if (!b.firstPixels(firstStart, b.gameEnv({"BUKVA_BENCH_SECONDS=1"}), true, windows, &said)) {
    std::cerr << "bench_startup: the game showed no picture; it said:\n" << said;
    return 2;
  }
  FirstPixels first;
  if (!measureFirstPixels(options, x, b, first)) return 2;
  if (first.ms["xclock C"].empty()) {
    std::cerr << "bench_startup: xclock showed nothing (tools/bench_startup.sh installs x11-apps)\n";
    return 2;
  }
  std::printf("%s on Xvfb %s, %d rounds (medians)\n", options.game.c_str(), x.display().c_str(),
              options.rounds);
  bool ok = printFirstPixels(options, first);
  for (const std::string& renderer : kRenderers) {
    Bench::Session s = b.session(renderer);
    std::optional<Bench::Session> baseline;
    if (!options.baseline.empty()) baseline = b.session(renderer, true);
    std::printf("session with %s\n", s.drawing.c_str());
    ok = printSession(s, options.idleSeconds, baseline ? &*baseline : nullptr) && ok;
    if (renderer == "software")
      ok = ok && s.idleMenu <= kIdleCpuTargetPercent && s.idleAlphabet <= kIdleCpuTargetPercent;
    if (baseline) {
      std::printf("baseline %s\n", options.baseline.c_str());
      printSession(*baseline, options.idleSeconds, nullptr);
    }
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
