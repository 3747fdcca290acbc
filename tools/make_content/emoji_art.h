#pragma once
// Where emoji pictures come from: Twemoji SVGs (pinned npm package), or, when npm cannot
// install it, the Noto Color Emoji font.
#include <filesystem>
#include <memory>
#include <string>

#include "picture.h"

namespace content {

inline constexpr const char* twemoji_package = "@twemoji/svg";
inline constexpr const char* twemoji_version = "15.0.0";

// An SVG file drawn into a square of `size` pixels with the emoji's margin. Throws ContentError.
Surface draw_svg(const std::filesystem::path& svg, int size);

class EmojiArt {
 public:
  // Installs Twemoji under `work_dir` unless it is there already; prints which source is used.
  // Throws ContentError when neither source can be had.
  static std::unique_ptr<EmojiArt> prepare(const std::filesystem::path& work_dir);

  virtual ~EmojiArt() = default;
  // Identifies the drawing of this emoji (the source and its data), for the manifest.
  virtual std::string key(const std::string& emoji) const = 0;
  // A square picture of `size` pixels with a small transparent margin. Safe to call from any thread.
  virtual Surface draw(const std::string& emoji, int size) const = 0;
};

}  // namespace content
