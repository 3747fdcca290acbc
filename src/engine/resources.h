#pragma once
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

namespace engine {

// A picture by resource path ("Sprites/Б1b"); the renderer loads its pixels on first use. A glyph picture
// is drawn from a letter of a font instead (`file` is then the font file, empty for the fallback font):
// the letter's shape, or with `outline` only a ring of that many pixels around it, centred on a
// transparent square.
struct Sprite {
  std::string path{};
  std::string file{};
  int width = 0, height = 0;  // pixels; 0 when unknown
  std::string glyph{};
  int outline = 0;
};

// A sound by resource path ("Music/Б"). A clip whose file is missing or unreadable is still an object
// (so that what asked for it can be reported) but is silent and has length 0.
struct AudioClip {
  std::string path;
  std::string file;
  bool missing = false;
  float length = 0;  // seconds at pitch 1
  int frequency = 0;
  int channels = 0;
  int64_t samples = 0;  // per channel
  // The name, as an engine would show it: the last part of the path.
  std::string name() const;
};

// Reads the opacity of a picture scaled to width x height, row by row (one byte a pixel); empty when the
// picture cannot be read. The platform provides it; the engine decodes no pictures itself.
using PictureReader = std::function<std::vector<uint8_t>(const Sprite&, int width, int height)>;

// App resources by path under the content folder. A resource path has no extension; ".png", ".jpg",
// ".ogg", ".wav", ".ttf", ".json" and ".txt" are tried. A missing or faulty resource is a line on stderr (once per path)
// and then plays or shows nothing. A name that would lead outside the content folder (absolute, or
// through "..") is refused the same way.
class Resources {
 public:
  explicit Resources(std::string root);
  const std::string& root() const { return root_; }

  std::shared_ptr<Sprite> LoadSprite(const std::string& path);
  // The glyph picture of `text` in the font resource ("Fonts/main"), kGlyphPixels square.
  std::shared_ptr<Sprite> LoadGlyph(const std::string& fontResource, const std::string& text,
                                    int outline = 0);
  static constexpr int kGlyphPixels = 512;
  // The pictures loaded so far from files (not the glyph pictures), by path.
  std::vector<std::shared_ptr<Sprite>> loadedPictures() const;
  // Told of every picture loaded from a file from now on (none when empty), so that the platform can
  // start reading it before it is drawn.
  void onPictureLoaded(std::function<void(const Sprite&)> listener) { pictureLoaded_ = std::move(listener); }
  std::shared_ptr<AudioClip> LoadClip(const std::string& path);
  std::optional<std::string> LoadText(const std::string& path);
  // Null when missing or malformed (with a line naming the file and the reason).
  std::optional<nlohmann::json> LoadJson(const std::string& path);
  // The file behind a resource path, or empty when there is none.
  std::string fileFor(const std::string& path, const std::vector<std::string>& extensions) const;
  // Writes `message` on stderr unless a fault of the resource at `path` has been reported already.
  void report(const std::string& path, const std::string& message);
  // The same for one fault of several resources: one line, and none later for any of them.
  void report(const std::vector<std::string>& paths, const std::string& message);
  // A relative path that stays inside the content folder.
  static bool isContentName(const std::string& path);

  void setPictureReader(PictureReader reader) { pictureReader_ = std::move(reader); }
  // The picture's opacity through the platform's reader; empty without one. The last few are kept; the
  // reference holds until the next call.
  const std::vector<uint8_t>& ReadAlpha(const Sprite& sprite, int width, int height);

 private:
  // Reports a name that leads outside the content folder; true for one.
  bool refuse(const std::string& path);
  std::string root_;
  std::set<std::string> reported_;
  std::map<std::string, std::shared_ptr<Sprite>> sprites_;
  std::map<std::string, std::shared_ptr<AudioClip>> clips_;
  PictureReader pictureReader_;
  std::function<void(const Sprite&)> pictureLoaded_;
  struct ReadOpacity {
    std::string path;
    int width = 0, height = 0;
    std::vector<uint8_t> alpha;
  };
  std::vector<ReadOpacity> opacities_;  // newest last
};

// The largest picture the game reads (what the largest screen needs) and the longest sound it plays: a file
// beyond them is refused by its header, before anything is decoded.
constexpr int kLargestPictureSide = 4096;
constexpr double kLongestSoundSeconds = 300;
// The largest content text (a JSON list) and the deepest nesting of a JSON file the game reads.
constexpr uintmax_t kLargestTextBytes = 1 << 20;
constexpr int kDeepestJson = 32;
// Why a picture of that size is refused; empty when it is within the limit.
std::string pictureBeyondLimits(int width, int height);
// Why a sound of that shape is refused (too long, more channels than stereo, an odd rate); empty when the
// game plays it.
std::string soundBeyondLimits(int channels, int rate, int64_t frames);

// Reads length and format from a RIFF/WAVE file's header; false when it is not one.
bool readWavInfo(const std::string& file, AudioClip& clip);
// Reads the pixel size from a PNG file's header; false when it is not one.
bool readPngSize(const std::string& file, int& width, int& height);
// Reads the pixel size from a JPEG file's frame header; false when it is not one.
bool readJpegSize(const std::string& file, int& width, int& height);

}  // namespace engine
