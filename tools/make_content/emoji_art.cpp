/*
 * Supplies emoji pictures from one of two sources behind a common interface. EmojiArt::prepare
 * tries to have the wanted Twemoji package in the work directory, installing it with npm if
 * needed, and falls back to the Noto colour font when that fails. Either source then gives a key,
 * which identifies the artwork an emoji is drawn from, and a drawing centred on a square with a
 * margin. SVG files can also be drawn directly, with the same margin.
 */
#include "emoji_art.h"

#include <SDL_image.h>
#include <SDL_ttf.h>

#include <cmath>
#include <cstdio>
#include <iostream>
#include <mutex>
#include <nlohmann/json.hpp>
#include <sstream>
#include <vector>

#include "content_error.h"
#include "files.h"
#include "hashing.h"
#include "process.h"
#include "utf8.h"

namespace content {

namespace fs = std::filesystem;

namespace {

constexpr char32_t variation_selector = 0xFE0F;
// The share of the full size left free on each side.
constexpr double margin = 0.04;
const fs::path noto_emoji_font = "/usr/share/fonts/truetype/noto/NotoColorEmoji.ttf";
constexpr int noto_emoji_size = 109;  // the font's one bitmap size

// The side of the picture inside the margins: a size of 100 leaves 92, and 256 leaves 235.52,
// rounded to 236.
int inner_size(int size) { return static_cast<int>(std::lround(size * (1 - 2 * margin))); }

// Code points 1F1F7 and 1F1FA become "1f1f7-1f1fa". There is no zero padding.
std::string hex_name(const std::vector<char32_t>& code_points) {
  std::string name;
  for (char32_t c : code_points) {
    char part[16];
    std::snprintf(part, sizeof part, "%s%x", name.empty() ? "" : "-", static_cast<unsigned>(c));
    name += part;
  }
  return name;
}

// Twemoji file stems for an emoji: code points in lowercase hex joined by "-", first with the
// variation selector FE0F and then without it.
std::vector<std::string> twemoji_names(const std::string& emoji) {
  std::vector<char32_t> code_points = decode_utf8(emoji);
  std::vector<std::string> names{hex_name(code_points)};
  std::erase(code_points, variation_selector);
  // A second name is added only if dropping the selector changed something: 2764 FE0F gives
  // "2764-fe0f" and "2764", while a plain 1F349 gives just "1f349".
  if (hex_name(code_points) != names.front()) names.push_back(hex_name(code_points));
  return names;
}

class TwemojiArt : public EmojiArt {
 public:
  explicit TwemojiArt(fs::path svg_dir) : svg_dir_(std::move(svg_dir)) {}

  std::string key(const std::string& emoji) const override {
    // Hashing the file's content makes the key change when the picture does, even under the same
    // name. The drawing size is not part of it.
    return "twemoji|" + hash_of_file(svg_for(emoji));
  }

  Surface draw(const std::string& emoji, int size) const override { return draw_svg(svg_for(emoji), size); }

 private:
  // Returns the first candidate that exists, so a file named with the selector wins over one
  // without. Both key and draw go through here and throw alike for an emoji that has no file.
  fs::path svg_for(const std::string& emoji) const {
    for (const auto& name : twemoji_names(emoji)) {
      fs::path candidate = svg_dir_ / (name + ".svg");
      if (fs::exists(candidate)) return candidate;
    }
    throw ContentError("Twemoji " + std::string(twemoji_version) + " has no picture for " + emoji + " (" +
                       twemoji_names(emoji).front() + ".svg in " + svg_dir_.string() + ")");
  }

  fs::path svg_dir_;
};

// Holds one SDL_ttf start and one open font for its lifetime. It cannot be copied, since a second
// destructor would close the same font again.
class NotoArt : public EmojiArt {
 public:
  // The font is hashed before SDL_ttf starts, so a failure there leaves nothing to shut down.
  NotoArt() : font_hash_(hash_of_file(noto_emoji_font)) {
    if (TTF_Init() != 0) throw ContentError(std::string("SDL_ttf: cannot start (") + TTF_GetError() + ")");
    font_ = TTF_OpenFont(noto_emoji_font.c_str(), noto_emoji_size);
    if (!font_) {
      // The destructor does not run when the constructor throws, so the successful TTF_Init has to
      // be undone here.
      TTF_Quit();
      throw ContentError(noto_emoji_font.string() + ": cannot open font (" + TTF_GetError() + ")");
    }
  }
  ~NotoArt() override {
    TTF_CloseFont(font_);
    TTF_Quit();
  }
  NotoArt(const NotoArt&) = delete;
  NotoArt& operator=(const NotoArt&) = delete;

  std::string key(const std::string& emoji) const override { return "noto|" + font_hash_ + "|" + emoji; }

  Surface draw(const std::string& emoji, int size) const override {
    std::vector<char32_t> code_points = decode_utf8(emoji);
    std::erase(code_points, variation_selector);
    Surface glyph;
    {
      std::lock_guard lock(mutex_);  // SDL_ttf is not thread-safe
      glyph.reset(
          TTF_RenderUTF8_Blended(font_, encode_utf8(code_points).c_str(), SDL_Color{255, 255, 255, 255}));
    }
    if (!glyph) throw ContentError("Noto Color Emoji cannot draw " + emoji + " (" + TTF_GetError() + ")");
    // Scaling and centring work on this call's own surface and need no lock.
    return centred(std::move(glyph), inner_size(size), size);
  }

 private:
  std::string font_hash_;
  TTF_Font* font_ = nullptr;
  mutable std::mutex mutex_;
};

std::string installed_version(const fs::path& package_dir) {
  // A missing package, broken JSON and an absent version all count as not installed, which leads
  // to an install attempt rather than an error.
  try {
    return nlohmann::json::parse(read_file(package_dir / "package.json")).at("version").get<std::string>();
  } catch (const std::exception&) {
    return "";
  }
}

// npm's first error line names the cause ("npm error code ECONNREFUSED"); its last one only
// points at a log file.
std::string first_error_line(const std::string& output) {
  std::istringstream lines(output);
  for (std::string line; std::getline(lines, line);)
    if (line.rfind("npm error", 0) == 0 || line.rfind("npm ERR!", 0) == 0) return line;
  // Without a line from npm, the first line of the output has to do; if there is no newline, that
  // is the whole output.
  return output.substr(0, output.find('\n'));
}

// Returns why Twemoji could not be installed, or an empty string when it is there.
std::string install_twemoji(const fs::path& prefix, const fs::path& package_dir) {
  // A matching version skips npm altogether, so later runs need neither npm nor a network.
  if (installed_version(package_dir) == twemoji_version) return "";
  if (!program_exists("npm")) return "npm not found on PATH";
  std::cout << "[content] installing " << twemoji_package << "@" << twemoji_version << " with npm"
            << std::endl;
  // One retry and a timeout of 30 seconds per fetch limit the wait before the fallback when the
  // network is down.
  const ProcessResult result = run_program(
      {"npm", "install", "--prefix", prefix.string(), std::string(twemoji_package) + "@" + twemoji_version,
       "--no-audit", "--no-fund", "--prefer-offline", "--fetch-retries=1", "--fetch-timeout=30000"});
  if (result.exit_code != 0) return "npm failed: " + first_error_line(result.output);
  // The version is read back from disk, so a zero exit code alone does not count as success.
  if (installed_version(package_dir) != twemoji_version)
    return "npm installed no " + std::string(twemoji_version);
  return "";
}

}  // namespace

Surface draw_svg(const fs::path& svg, int size) {
  SDL_RWops* source = SDL_RWFromFile(svg.c_str(), "rb");
  if (!source) throw ContentError(svg.string() + ": cannot open (" + SDL_GetError() + ")");
  const int inner = inner_size(size);
  // The SVG is rasterised at its final inner size, so it stays sharp at any size. The stream is
  // closed before the result is checked, which releases it on failure too.
  Surface picture(IMG_LoadSizedSVG_RW(source, inner, inner));
  SDL_RWclose(source);
  if (!picture) throw ContentError(svg.string() + ": cannot draw SVG (" + IMG_GetError() + ")");
  return centred(std::move(picture), inner, size);
}

std::unique_ptr<EmojiArt> EmojiArt::prepare(const fs::path& work_dir) {
  const fs::path prefix = work_dir / "twemoji";
  const fs::path package_dir = prefix / "node_modules" / twemoji_package;
  // A failed install is not an error here: the reason is printed and the font takes over. Only
  // when the font is missing as well does this throw.
  const std::string problem = install_twemoji(prefix, package_dir);
  if (problem.empty()) {
    std::cout << "[content] pictures from Twemoji " << twemoji_version << std::endl;
    return std::make_unique<TwemojiArt>(package_dir);
  }
  std::cout << "[content] cannot install " << twemoji_package << "@" << twemoji_version << " (" << problem
            << "); pictures from Noto Color Emoji instead" << std::endl;
  if (!fs::exists(noto_emoji_font))
    throw ContentError(noto_emoji_font.string() +
                       ": missing too (install the Debian package fonts-noto-color-emoji)");
  return std::make_unique<NotoArt>();
}

}  // namespace content
