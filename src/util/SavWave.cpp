/*
 * Writes a clip as a 16-bit PCM WAV file in the data folder. `Save` checks the name and the clip
 * before it touches the disk, writes a blank header and the samples, then measures the file and
 * goes back to fill in the real header. Failures leave as exceptions, so the only value returned
 * is true.
 */
#include "util/SavWave.h"

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <limits>
#include <memory>
#include <stdexcept>

#include "engine/data_dir.h"

namespace fs = std::filesystem;

namespace {

// Ignores case, so "Song.WAV" keeps its name and gets no second ending.
bool endsWithWav(const std::string& name) {
  if (name.size() < 4) return false;
  std::string tail = name.substr(name.size() - 4);
  std::transform(tail.begin(), tail.end(), tail.begin(), [](unsigned char c) { return std::tolower(c); });
  return tail == ".wav";
}

// The sound may only land in the data folder itself.
void checkFileName(const std::string& name) {
  auto refuse = [&](const char* why) {
    throw std::invalid_argument("cannot save the sound as '" + name + "': " + why);
  };
  if (name.empty()) refuse("the name is empty");
  if (name.front() == '/') refuse("an absolute path leaves the data folder");
  if (name.find_first_of("/\\") != std::string::npos) refuse("the name holds a path separator");
  if (name == "." || name == "..") refuse("the name is a folder");
  if (name.find('\0') != std::string::npos) refuse("the name holds a zero byte");
}

void checkClip(const SoundClip& clip) {
  // The header stores channels * 2 in 16 bits, so 32767 channels, giving 65534, is the most that
  // fits.
  if (clip.channels < 1 || clip.channels > std::numeric_limits<uint16_t>::max() / 2)
    throw std::invalid_argument("cannot save a sound with " + std::to_string(clip.channels) + " channels");
  if (clip.frequency <= 0) throw std::invalid_argument("cannot save a sound without a sample frequency");
  // Widened to 64 bits before multiplying, so that an oversized clip is caught here instead of
  // wrapping round in the 32-bit header fields.
  uint64_t bytes = static_cast<uint64_t>(clip.samples()) * static_cast<uint64_t>(clip.channels) * 2;
  uint64_t rate = static_cast<uint64_t>(clip.frequency) * static_cast<uint64_t>(clip.channels) * 2;
  if (bytes + SavWave::HEADER_SIZE > std::numeric_limits<uint32_t>::max() ||
      rate > std::numeric_limits<uint32_t>::max())
    throw std::invalid_argument("the sound is too long for a WAV file");
}

// Reads `errno`, so it must be called straight after the failed call, before anything can
// overwrite it.
[[noreturn]] void fail(const char* what, const fs::path& path) {
  throw fs::filesystem_error(what, path, std::error_code(errno, std::generic_category()));
}

struct CloseFile {
  void operator()(std::FILE* f) const { std::fclose(f); }
};

// Owns the open file and turns each failed operation into an exception; the file is also closed
// when one is thrown.
class WavFile {
 public:
  explicit WavFile(const fs::path& path) : path_(path), file_(std::fopen(path.c_str(), "wb")) {
    if (!file_) fail("cannot create the sound file", path_);
  }
  void bytes(const void* data, size_t size) {
    if (size > 0 && std::fwrite(data, 1, size, file_.get()) != size) fail("cannot write the sound file", path_);
  }
  void u16(uint16_t v) {
    // Low byte first, as WAV requires, whatever the machine's own order: 44100 is 0xAC44 and goes
    // out as 44 AC.
    unsigned char b[2] = {static_cast<unsigned char>(v), static_cast<unsigned char>(v >> 8)};
    bytes(b, 2);
  }
  void u32(uint32_t v) {
    unsigned char b[4] = {static_cast<unsigned char>(v), static_cast<unsigned char>(v >> 8),
                          static_cast<unsigned char>(v >> 16), static_cast<unsigned char>(v >> 24)};
    bytes(b, 4);
  }
  // Gives the write position, which equals the file's length only while nothing has been rewound.
  long length() {
    long at = std::ftell(file_.get());
    if (at < 0) fail("cannot measure the sound file", path_);
    return at;
  }
  void rewind() {
    if (std::fseek(file_.get(), 0, SEEK_SET) != 0) fail("cannot write the sound file", path_);
  }
  void close() {
    // Buffered data may fail to reach the disk only now, so the result is checked. `release` keeps
    // the destructor from closing the file again.
    if (std::fclose(file_.release()) != 0) fail("cannot write the sound file", path_);
  }

 private:
  fs::path path_;
  std::unique_ptr<std::FILE, CloseFile> file_;
};

// Full scale is 32767 both ways; values beyond -1..1 are held at full scale instead of wrapping round.
int16_t pcm16(float value) {
  // `clamp` would pass a NaN through, and converting it to an integer is undefined. Other values
  // are cut towards zero: 0.5 gives 16383.
  if (std::isnan(value)) return 0;
  return static_cast<int16_t>(std::clamp(value, -1.0f, 1.0f) * 32767.0f);
}

// The fields add up to 44 bytes and must fill exactly the `HEADER_SIZE` bytes reserved by `Save`,
// or they would run into the samples or leave a gap.
void writeHeader(WavFile& out, const SoundClip& clip, uint32_t riffLength, uint32_t dataLength) {
  auto channels = static_cast<uint16_t>(clip.channels);
  auto frequency = static_cast<uint32_t>(clip.frequency);
  out.bytes("RIFF", 4);
  out.u32(riffLength);
  out.bytes("WAVE", 4);
  out.bytes("fmt ", 4);
  // 16 is the length of the format fields that follow, and the 1 after it marks plain PCM.
  out.u32(16);
  out.u16(1);
  out.u16(channels);
  out.u32(frequency);
  // Bytes per second: 44100 in stereo gives 176400. `checkClip` has made sure that it fits.
  out.u32(frequency * channels * 2);
  out.u16(static_cast<uint16_t>(channels * 2));
  out.u16(16);
  out.bytes("data", 4);
  out.u32(dataLength);
}

}  // namespace

bool SavWave::Save(std::string filename, const SoundClip& clip) {
  // Checked before the ending is added, since an empty name would otherwise pass as ".wav".
  checkFileName(filename);
  checkClip(clip);
  if (!endsWithWav(filename)) filename += ".wav";
  const std::string& folder = engine::persistentDataPath();
  if (folder.empty())
    throw fs::filesystem_error("no data folder to save the sound in", filename,
                               std::make_error_code(std::errc::no_such_file_or_directory));
  fs::create_directories(folder);

  WavFile out(fs::path(folder) / filename);
  const char zeros[HEADER_SIZE] = {};
  out.bytes(zeros, HEADER_SIZE);
  size_t values = static_cast<size_t>(clip.samples()) * static_cast<size_t>(clip.channels);
  std::vector<unsigned char> data;
  data.reserve(values * 2);
  for (size_t i = 0; i < values; ++i) {
    // The unsigned cast keeps the bit pattern, so that the shift yields plain bytes: -32767
    // becomes 0x8001, written as 01 80.
    auto v = static_cast<uint16_t>(pcm16(clip.data[i]));
    data.push_back(static_cast<unsigned char>(v));
    data.push_back(static_cast<unsigned char>(v >> 8));
  }
  out.bytes(data.data(), data.size());
  // The RIFF length leaves out its own tag and length field: 100 mono samples make 200 data bytes,
  // a file of 244 and a length of 236.
  auto riffLength = static_cast<uint32_t>(out.length() - 8);
  out.rewind();
  writeHeader(out, clip, riffLength, static_cast<uint32_t>(data.size()));
  out.close();
  return true;
}
