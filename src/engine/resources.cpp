/*
 * Turns resource names into sprites, sound clips, texts and JSON found beneath one root folder. A
 * name goes through fileFor, which checks it and tries the allowed extensions; pictures and sounds
 * then have just their headers read here, for size or length. Sprites and clips are cached by
 * name, failures included, while texts are read again on every call. A failure reaches the caller
 * as a null sprite, a clip marked missing or an empty optional, and report logs at most one
 * message for a given name. The functions at the end check limits and parse the PNG, JPEG and WAV
 * headers.
 */
#include "engine/resources.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

#include "engine/byte_order.h"
#include "engine/log.h"
#include "engine/sound_info.h"

namespace engine {

namespace fs = std::filesystem;

std::string AudioClip::name() const {
  auto slash = path.rfind('/');
  return slash == std::string::npos ? path : path.substr(slash + 1);
}

Resources::Resources(std::string root) : root_(std::move(root)) {}

// Judges the name by its text alone, without touching the disk. Only a whole part equal to ".." is
// refused, so "a..b" passes while "a/../b" does not, although it would end up inside the folder. A
// NUL is refused because the system calls would end the path there and open something other than
// what was checked.
bool Resources::isContentName(const std::string& path) {
  if (path.empty() || path.find('\0') != std::string::npos) return false;
  fs::path name(path);
  // Joining an absolute path onto root_ would replace root_ altogether.
  if (name.has_root_path()) return false;
  return std::none_of(name.begin(), name.end(), [](const fs::path& part) { return part == ".."; });
}

void Resources::report(const std::string& path, const std::string& message) {
  report(std::vector{path}, message);
}

// Logs when at least one of the names is new, and marks them all as reported. A later message
// about the same names stays silent even if its text differs.
void Resources::report(const std::vector<std::string>& paths, const std::string& message) {
  bool fresh = false;
  // The insert stands left of the ||, so it runs for each name even after a fresh one was found.
  for (const std::string& path : paths) fresh = reported_.insert(path).second || fresh;
  if (fresh) logError(message);
}

bool Resources::refuse(const std::string& path) {
  if (isContentName(path)) return false;
  report(path, "the resource name \"" + path + "\" points outside the content folder; it is not loaded");
  return true;
}

// Returns an empty string when nothing fits. The order of the extensions is the order of
// preference: "Art/cat" with .png and .jpg gives cat.png when both exist.
std::string Resources::fileFor(const std::string& path, const std::vector<std::string>& extensions) const {
  if (!isContentName(path)) return {};
  fs::path base = fs::path(root_) / fs::path(path);
  std::error_code ec;
  // A name with its own extension is tried as it stands first. "v1.2" counts as having the
  // extension ".2", so when there is no such file the loop still tries "v1.2.png".
  if (fs::path(path).has_extension() && fs::is_regular_file(base, ec)) return base.string();
  for (auto& ext : extensions) {
    fs::path candidate = base;
    candidate += ext;
    if (fs::is_regular_file(candidate, ec)) return candidate.string();
  }
  return {};
}

std::shared_ptr<Sprite> Resources::LoadSprite(const std::string& path) {
  if (auto it = sprites_.find(path); it != sprites_.end()) return it->second;
  // Full-screen pictures without transparency are JPEG: they decode in a fraction of a PNG's time.
  std::string file = fileFor(path, {".png", ".jpg"});
  // Stays null only when no file is found; a file with an unreadable header still gives a sprite.
  std::shared_ptr<Sprite> sprite;
  if (!file.empty()) {
    sprite = std::make_shared<Sprite>();
    sprite->path = path;
    sprite->file = file;
    // The kind is told by what the file holds, as the platform reads it.
    if (!readPngSize(file, sprite->width, sprite->height) &&
        !readJpegSize(file, sprite->width, sprite->height))
      report(path, "neither a PNG nor a JPEG picture: " + file);
  } else if (!refuse(path)) {
    report(path, "missing picture " + path + " (no " + (fs::path(root_) / path).string() + ".png)");
  }
  // A null is stored too, so a missing picture is searched for once. The entry is made before the
  // callback runs, so loading the same name from within it finds the cache.
  sprites_[path] = sprite;
  if (sprite && pictureLoaded_) pictureLoaded_(*sprite);
  return sprite;
}

// Draws nothing: the sprite only carries the font file, the text and the outline for whoever
// renders it. It shares sprites_ with the pictures under a "Glyphs/" key, such as
// "Glyphs/Fonts/Main/A/3" for an outline of 3. A font that is not found leaves the file name
// empty.
std::shared_ptr<Sprite> Resources::LoadGlyph(const std::string& fontResource, const std::string& text,
                                             int outline) {
  std::string key =
      "Glyphs/" + fontResource + "/" + text + (outline > 0 ? "/" + std::to_string(outline) : "");
  if (auto it = sprites_.find(key); it != sprites_.end()) return it->second;
  auto sprite = std::make_shared<Sprite>();
  sprite->path = key;
  sprite->file = fileFor(fontResource, {".ttf", ".otf"});
  sprite->width = sprite->height = kGlyphPixels;
  sprite->glyph = text;
  sprite->outline = std::max(outline, 0);
  sprites_[key] = sprite;
  return sprite;
}

std::vector<std::shared_ptr<Sprite>> Resources::loadedPictures() const {
  std::vector<std::shared_ptr<Sprite>> pictures;
  // Skips the nulls remembered for missing pictures, and the glyphs.
  for (const auto& [path, sprite] : sprites_)
    if (sprite && sprite->glyph.empty()) pictures.push_back(sprite);
  return pictures;
}

// Keeps the last four results, least recently used first. The returned reference points into that
// cache, so use or copy it before the next call, which may move or replace the contents.
const std::vector<uint8_t>& Resources::ReadAlpha(const Sprite& sprite, int width, int height) {
  static const std::vector<uint8_t> none;
  constexpr size_t kKept = 4;
  if (!pictureReader_ || width <= 0 || height <= 0) return none;
  auto same = [&](const ReadOpacity& r) {
    return r.path == sprite.path && r.width == width && r.height == height;
  };
  if (auto it = std::find_if(opacities_.begin(), opacities_.end(), same); it != opacities_.end()) {
    // Moves the hit to the back: with A B C D kept, asking for B leaves A C D B, and A is the next
    // to go.
    std::rotate(it, it + 1, opacities_.end());
    return opacities_.back().alpha;
  }
  if (opacities_.size() >= kKept) opacities_.erase(opacities_.begin());
  opacities_.push_back({sprite.path, width, height, pictureReader_(sprite, width, height)});
  return opacities_.back().alpha;
}

std::shared_ptr<AudioClip> Resources::LoadClip(const std::string& path) {
  if (auto it = clips_.find(path); it != clips_.end()) return it->second;
  auto clip = std::make_shared<AudioClip>();
  clip->path = path;
  clip->file = fileFor(path, kSoundExtensions);
  // Comes before the test for an empty file name, since fileFor returns an empty one for a refused
  // name too and the message would then say the sound is missing.
  if (refuse(path)) {
    clip->missing = true;
  } else if (clip->file.empty()) {
    clip->missing = true;
    report(path, "missing sound " + path + " (no " + (fs::path(root_) / path).string() + ".ogg)");
  } else if (!readSoundInfo(clip->file, *clip)) {
    clip->missing = true;
    report(path, "not an Ogg Vorbis or PCM WAV file: " + clip->file);
  } else if (std::string why = soundBeyondLimits(clip->channels, clip->frequency, clip->samples);
             !why.empty()) {
    *clip = AudioClip{path, clip->file, true};
    report(path, "the sound " + clip->file + " is refused: " + why);
  }
  clips_[path] = clip;
  return clip;
}

// A missing text is only a debug line here; LoadJson looks for the file itself first so that it
// can report the absence as an error.
std::optional<std::string> Resources::LoadText(const std::string& path) {
  if (refuse(path)) return std::nullopt;
  std::string file = fileFor(path, {".json", ".txt"});
  if (file.empty()) {
    logDebug("missing text " + path);
    return std::nullopt;
  }
  std::error_code error;
  if (uintmax_t size = fs::file_size(file, error); !error && size > kLargestTextBytes) {
    report(path, "the text " + file + " is refused: " + std::to_string(size) + " bytes, more than the " +
                     std::to_string(kLargestTextBytes) + " the game reads");
    return std::nullopt;
  }
  std::ifstream in(file, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  // Inserting from rdbuf leaves the flags of `in` alone, so this catches a file that did not open.
  // An empty file sets a failure only on `text` and gives an empty string.
  if (!in.good() && !in.eof()) {
    report(path, "cannot read " + file);
    return std::nullopt;
  }
  return text.str();
}

std::optional<nlohmann::json> Resources::LoadJson(const std::string& path) {
  if (refuse(path)) return std::nullopt;
  if (fileFor(path, {".json", ".txt"}).empty()) {
    std::string looked = (fs::path(root_) / path).string();
    report(path, "missing JSON file " + looked + (fs::path(path).has_extension() ? "" : ".json"));
    return std::nullopt;
  }
  auto text = LoadText(path);
  if (!text) return std::nullopt;
  // The content's lists are a few levels deep; a file nested far deeper only costs memory.
  struct TooDeep : std::runtime_error {
    TooDeep() : std::runtime_error("nested deeper than " + std::to_string(kDeepestJson) + " levels") {}
  };
  // Throwing stops the parser at once; returning false would merely discard the value and parse
  // on.
  auto depthLimit = [](int depth, nlohmann::json::parse_event_t, nlohmann::json&) {
    if (depth > kDeepestJson) throw TooDeep();
    return true;
  };
  try {
    return nlohmann::json::parse(*text, depthLimit);
  } catch (const std::exception& e) {  // a syntax error, a number beyond a double's range, too deep
    report(path, "malformed JSON in " + fileFor(path, {".json", ".txt"}) + ": " + e.what());
    return std::nullopt;
  }
}

// An empty result means the picture is accepted; otherwise it is the reason for the log. A side
// exactly at the limit passes.
std::string pictureBeyondLimits(int width, int height) {
  if (width <= kLargestPictureSide && height <= kLargestPictureSide) return {};
  return std::to_string(width) + "x" + std::to_string(height) + " pixels, larger than the " +
         std::to_string(kLargestPictureSide) + "x" + std::to_string(kLargestPictureSide) + " the game reads";
}

std::string soundBeyondLimits(int channels, int rate, int64_t frames) {
  constexpr int kHighestRate = 48000;  // five minutes of stereo at most 58 MB
  if (channels < 1 || channels > 2)
    return std::to_string(channels) + " channels (the game plays mono and stereo)";
  if (rate < 1 || rate > kHighestRate) return "a sample rate of " + std::to_string(rate) + " Hz";
  // The division is done in doubles so that a fraction of a second over the limit counts. The rate
  // was checked above, so it is not zero here.
  if (static_cast<double>(frames) / rate <= kLongestSoundSeconds) return {};
  return std::to_string(frames / rate) + " seconds long; the game plays sounds of at most " +
         std::to_string(static_cast<int>(kLongestSoundSeconds)) + " seconds";
}

namespace {

// A file read by offset, without a stream: a scene reads the headers of hundreds of clips.
class RawFile {
 public:
  // Anything but a regular file that opened leaves size_ at 0, which makes every read fail without
  // using the descriptor.
  explicit RawFile(const std::string& file) : fd_(open(file.c_str(), O_RDONLY | O_CLOEXEC)) {
    struct stat st {};
    if (fd_ >= 0 && fstat(fd_, &st) == 0 && S_ISREG(st.st_mode)) size_ = static_cast<uint64_t>(st.st_size);
  }
  ~RawFile() {
    if (fd_ >= 0) close(fd_);
  }
  RawFile(const RawFile&) = delete;
  RawFile& operator=(const RawFile&) = delete;
  uint64_t size() const { return size_; }
  // A short read counts as a failure. There is no file position to keep, so reads may come in any
  // order.
  bool read(uint64_t at, void* into, size_t bytes) const {
    return size_ > 0 && pread(fd_, into, bytes, static_cast<off_t>(at)) == static_cast<ssize_t>(bytes);
  }

 private:
  int fd_;
  uint64_t size_ = 0;
};
}  // namespace

bool readPngSize(const std::string& file, int& width, int& height) {
  static const unsigned char signature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
  std::ifstream in(file, std::ios::binary);
  unsigned char header[24];
  if (!in.read(reinterpret_cast<char*>(header), 24) || !std::equal(signature, signature + 8, header) ||
      std::string(reinterpret_cast<char*>(header) + 12, 4) != "IHDR")
    return false;
  // The header is 8 bytes of signature, 4 of chunk length, 4 of "IHDR", then width and height,
  // big-endian. A value of 2^31 or more turns negative in the cast and is refused below together
  // with zero.
  width = static_cast<int>(be32(header + 16));
  height = static_cast<int>(be32(header + 20));
  return width > 0 && height > 0;
}

// Walks from segment to segment until a frame header gives the size, without decoding the picture.
bool readJpegSize(const std::string& file, int& width, int& height) {
  std::ifstream in(file, std::ios::binary);
  if (in.get() != 0xFF || in.get() != 0xD8) return false;
  for (;;) {
    if (in.get() != 0xFF) return false;
    int marker = in.get();
    while (marker == 0xFF) marker = in.get();  // fill bytes
    if (marker == EOF || marker == 0xD9) return false;
    if (marker == 0x01 || (marker >= 0xD0 && marker <= 0xD7)) continue;  // markers without a length
    unsigned char head[7];
    if (!in.read(reinterpret_cast<char*>(head), 2)) return false;
    // The length counts its own two bytes: 00 10 means 16, of which 14 are still to be skipped.
    int length = head[0] << 8 | head[1];
    if (length < 2) return false;
    // A start of frame: every 0xCn but the Huffman table (C4), JPEG extension (C8) and arithmetic table (CC).
    if (marker >= 0xC0 && marker <= 0xCF && marker != 0xC4 && marker != 0xC8 && marker != 0xCC) {
      if (!in.read(reinterpret_cast<char*>(head + 2), 5)) return false;
      // The five bytes are the sample precision, then the height before the width; 01 E0 is 480.
      height = head[3] << 8 | head[4];
      width = head[5] << 8 | head[6];
      return width > 0 && height > 0;
    }
    in.seekg(length - 2, std::ios::cur);
  }
}

// Walks the RIFF chunks up to the sample data. The clip is written only once everything has been
// checked, so a false result leaves it unchanged.
bool readWavInfo(const std::string& file, AudioClip& clip) {
  RawFile in(file);
  unsigned char header[12];
  if (!in.read(0, header, 12) || std::memcmp(header, "RIFF", 4) != 0 ||
      std::memcmp(header + 8, "WAVE", 4) != 0)
    return false;
  int channels = 0, rate = 0, bits = 0, format = 0;
  unsigned char chunk[8];
  for (uint64_t at = 12; in.read(at, chunk, 8); at += 8) {
    uint32_t size = le32(chunk + 4);
    if (std::memcmp(chunk, "fmt ", 4) == 0) {
      unsigned char fmt[16];
      if (size < 16 || !in.read(at + 8, fmt, 16)) return false;
      format = le16(fmt);
      channels = le16(fmt + 2);
      rate = static_cast<int>(le32(fmt + 4));
      bits = le16(fmt + 14);
    } else if (std::memcmp(chunk, "data", 4) == 0) {
      // Format 1 is plain PCM. The format is still 0 if no "fmt " chunk came before the data, so
      // that order is refused too.
      if (format != 1 || channels <= 0 || rate <= 0 || bits <= 0 || bits % 8 != 0) return false;
      // A file cut short (or written as a stream, with a made-up size) holds only what is there.
      uint64_t bytes = std::min<uint64_t>(size, in.size() - (at + 8));
      clip.channels = channels;
      clip.frequency = rate;
      // Counts frames, not single samples: 176400 bytes of 16-bit stereo at 4 bytes a frame are
      // 44100 frames, one second at 44100 Hz. An incomplete last frame is dropped.
      clip.samples = static_cast<int64_t>(bytes / static_cast<uint64_t>(channels * (bits / 8)));
      clip.length = static_cast<float>(clip.samples) / static_cast<float>(rate);
      return true;
    }
    // Chunks are padded to an even length: one of 5 bytes advances by 6 here and by 8 more for its
    // header in the loop.
    at += size + (size & 1);
  }
  return false;
}

}  // namespace engine
