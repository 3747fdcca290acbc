/*
 * Reads the program's arguments from left to right into a CommandLine, and holds the usage and
 * help texts. An option that needs a value takes the next argument through the `value` lambda,
 * which also moves the loop past it; numbers then go through `number` and a range check. The first
 * bad argument ends the parse with a message in `error` and no result. Rules that tie options
 * together are checked after the loop, so the order of the options does not matter. An option
 * given twice keeps its last value.
 */
#include "app/command_line.h"

#include <charconv>
#include <cmath>

namespace app {

namespace {
// Succeeds only if the whole text is one number, so "12x" fails. `out` may already hold the 12 by
// then, so a caller must not use it after a failure.
template <class T>
bool number(const std::string& text, T& out) {
  if constexpr (std::is_floating_point_v<T>) {
    // stod throws on text without a number and on one too large for a double; both become a plain
    // false. It also reads "inf" and "nan", which the isfinite test turns away.
    try {
      size_t used = 0;
      out = static_cast<T>(std::stod(text, &used));
      return used == text.size() && std::isfinite(out);
    } catch (...) {
      return false;
    }
  } else {
    // from_chars reports overflow instead of wrapping: for a 32-bit unsigned seed 4294967295
    // passes and 4294967296 fails. It takes no leading space or plus sign, and no minus for an
    // unsigned type.
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), out);
    return ec == std::errc{} && end == text.data() + text.size();
  }
}
}  // namespace

const char* usage() {
  return "usage: bukva [--fullscreen] [--size WxH] [--renderer software|opengl|auto] [--data-dir DIR]\n"
         "             [--content DIR] [--seed N] [--verbose]\n"
         "       bukva --headless --drive [--data-dir DIR] [--content DIR] [--seed N] [--skip-first-start]\n"
         "       bukva --screenshot FILE [--after SECONDS] [--data-dir DIR] [--content DIR] [--seed N] "
         "[--skip-first-start]\n"
         "       bukva --progress-report [--data-dir DIR]\n"
         "       bukva --progress-picture FILE [--data-dir DIR] [--content DIR]\n"
         "       bukva --help | --version\n";
}

// The defaults and ranges in this text are typed by hand; a change to CommandLine's defaults or to
// the checks in parseCommandLine must be repeated here.
const char* help() {
  return "Букварь: a talking Russian alphabet for children of three to six.\n"
         "\n"
         "Options:\n"
         "  --fullscreen              start in full screen (F11 toggles it)\n"
         "  --size WxH                the window's size in pixels (1280x720 by default)\n"
         "  --renderer NAME           what draws the window: software, opengl or auto (the default)\n"
         "  --data-dir DIR            keep the progress in DIR instead of ~/.local/share/bukva\n"
         "  --content DIR             read the content from DIR, not from the folder beside the program\n"
         "  --seed N                  seed the game's random choices with N (0 to 4294967295)\n"
         "  --verbose                 write the game's debug lines on stderr\n"
         "  --headless                run without a window or sound card (with --drive or --screenshot)\n"
         "  --drive                   read driver commands on standard input, one a line (with --headless)\n"
         "  --screenshot FILE         write a PNG of the game to FILE, without a display\n"
         "  --after SECONDS           how long the game runs before the screenshot (1 by default)\n"
         "  --skip-first-start        start as if the first-start screens had been seen\n"
         "  --progress-report         print what each child has learned as JSON, and stop\n"
         "  --progress-picture FILE   write the playing child's parents' page as a PNG, and stop\n"
         "  -h, --help                print this help and stop\n"
         "  --version                 print the version and stop\n";
}

std::optional<CommandLine> parseCommandLine(const std::vector<std::string>& args, std::string& error) {
  CommandLine cl;
  for (size_t i = 0; i < args.size(); ++i) {
    const std::string& a = args[i];
    // Takes the next argument as it stands, even one that begins with dashes. `a` was bound before
    // `i` moves, so it still names the option in the messages.
    auto value = [&](std::string& out) {
      if (i + 1 >= args.size()) {
        error = a + " needs a value";
        return false;
      }
      out = args[++i];
      // An empty path would quietly mean the default one.
      if (out.empty()) error = a + " needs a value, not an empty one";
      return !out.empty();
    };
    std::string v;
    if (a == "--help" || a == "-h") {
      cl.help = true;
    } else if (a == "--version") {
      cl.version = true;
    } else if (a == "--headless") {
      cl.headless = true;
    } else if (a == "--drive") {
      cl.drive = true;
    } else if (a == "--fullscreen") {
      cl.fullscreen = true;
    } else if (a == "--verbose") {
      cl.verbose = true;
    } else if (a == "--skip-first-start") {
      cl.skipFirstStart = true;
    } else if (a == "--data-dir") {
      if (!value(cl.dataDir)) return std::nullopt;
    } else if (a == "--content") {
      if (!value(cl.contentDir)) return std::nullopt;
    } else if (a == "--screenshot") {
      if (!value(cl.screenshot)) return std::nullopt;
    } else if (a == "--progress-report") {
      cl.progressReport = true;
    } else if (a == "--progress-picture") {
      if (!value(cl.progressPicture)) return std::nullopt;
    } else if (a == "--after") {
      if (!value(v)) return std::nullopt;
      // Both ends are allowed. The range is tested only after `number` has succeeded, when `after`
      // holds the value given.
      if (!number(v, cl.after) || cl.after < 0 || cl.after > 3600) {
        error = "--after wants seconds from 0 to 3600, not '" + v + "'";
        return std::nullopt;
      }
    } else if (a == "--seed") {
      if (!value(v)) return std::nullopt;
      if (!number(v, cl.seed)) {
        error = "--seed wants a whole number from 0 to 4294967295, not '" + v + "'";
        return std::nullopt;
      }
      // Tells a given seed of 0 from the default 0; without this flag main draws a random seed.
      cl.seedGiven = true;
    } else if (a == "--renderer") {
      if (!value(cl.renderer)) return std::nullopt;
      if (cl.renderer != "software" && cl.renderer != "opengl" && cl.renderer != "auto") {
        error = "--renderer wants software, opengl or auto, not '" + cl.renderer + "'";
        return std::nullopt;
      }
    } else if (a == "--size") {
      if (!value(v)) return std::nullopt;
      // Splits at the first x: "1280x720" gives 1280 and 720, while "1280x720x2" leaves "720x2",
      // which `number` refuses. The npos test must come first, as x + 1 would otherwise wrap to 0.
      // Sizes from 160x90 to 16384x16384 pass, limits included.
      auto x = v.find('x');
      if (x == std::string::npos || !number(v.substr(0, x), cl.width) ||
          !number(v.substr(x + 1), cl.height) || cl.width < 160 || cl.height < 90 || cl.width > 16384 ||
          cl.height > 16384) {
        error = "--size wants WIDTHxHEIGHT in pixels, such as 1280x720, not '" + v + "'";
        return std::nullopt;
      }
    } else {
      error = "unknown argument '" + a + "'";
      return std::nullopt;
    }
  }
  // Help and version skip the pairing rules below, so `--drive --help` still prints the help. An
  // unknown argument has already failed in the loop.
  if (cl.help || cl.version) return cl;
  if (cl.drive && !cl.headless) {
    error = "--drive goes with --headless";
    return std::nullopt;
  }
  // Only --headless needs a companion here: --screenshot is accepted without it.
  if (cl.headless && !cl.drive && cl.screenshot.empty()) {
    error = "--headless goes with --drive or --screenshot";
    return std::nullopt;
  }
  return cl;
}

}  // namespace app
