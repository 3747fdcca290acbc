#include "engine/sound_info.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <vector>

#include "engine/byte_order.h"

namespace engine {

namespace {

// An Ogg page header: "OggS", version 0, flags, granule position, serial, sequence, checksum, segment count.
constexpr size_t kPageHeader = 27;
// The largest page: its header, 255 lacing values and 255 segments of 255 bytes.
constexpr size_t kLargestPage = kPageHeader + 255 + 255 * 255;

bool isPageAt(const std::vector<unsigned char>& bytes, size_t at) {
  return at + kPageHeader <= bytes.size() && std::memcmp(&bytes[at], "OggS", 4) == 0 && bytes[at + 4] == 0;
}

// The bytes of the file from `at`, at most `count`; fewer where it ends.
std::vector<unsigned char> readAt(int fd, uint64_t at, size_t count) {
  std::vector<unsigned char> bytes(count);
  ssize_t got = pread(fd, bytes.data(), count, static_cast<off_t>(at));
  bytes.resize(got > 0 ? static_cast<size_t>(got) : 0);
  return bytes;
}

class FileHandle {
 public:
  explicit FileHandle(const std::string& file) : fd(open(file.c_str(), O_RDONLY | O_CLOEXEC)) {}
  ~FileHandle() {
    if (fd >= 0) close(fd);
  }
  FileHandle(const FileHandle&) = delete;
  FileHandle& operator=(const FileHandle&) = delete;
  uint64_t size() const {
    struct stat st {};
    return fd >= 0 && fstat(fd, &st) == 0 && S_ISREG(st.st_mode) ? static_cast<uint64_t>(st.st_size) : 0;
  }
  const int fd;
};

// The granule position of the last page of stream `serial` that has one in the last `bytes` of the file:
// for Vorbis, the number of samples per channel the whole stream decodes to. -1 when there is none.
int64_t lastGranule(const FileHandle& in, uint64_t size, uint32_t serial, size_t bytes) {
  const uint64_t from = size > bytes ? size - bytes : 0;
  const std::vector<unsigned char> tail = readAt(in.fd, from, static_cast<size_t>(size - from));
  for (size_t at = tail.size() >= kPageHeader ? tail.size() - kPageHeader + 1 : 0; at-- > 0;) {
    if (!isPageAt(tail, at) || le32(&tail[at + 14]) != serial) continue;
    const auto granule = static_cast<int64_t>(le64(&tail[at + 6]));
    if (granule >= 0) return granule;
  }
  return -1;
}

// The last page is rarely longer than a few kilobytes; the largest one a page can be is read only when the
// last few kilobytes hold none.
int64_t lastGranule(const FileHandle& in, uint64_t size, uint32_t serial) {
  constexpr size_t kUsualPage = 8192;
  const int64_t granule = lastGranule(in, size, serial, kUsualPage);
  return granule >= 0 || size <= kUsualPage ? granule : lastGranule(in, size, serial, kLargestPage);
}

}  // namespace

bool readOggVorbisInfo(const std::string& file, AudioClip& clip) {
  FileHandle in(file);
  const uint64_t size = in.size();
  // The first page holds exactly the identification packet: "\x01vorbis", version, channels, rate.
  const std::vector<unsigned char> first = readAt(in.fd, 0, kPageHeader + 1 + 30);
  if (!isPageAt(first, 0) || first[26] != 1 || first.size() < kPageHeader + 1 + 16) return false;
  const unsigned char* packet = &first[kPageHeader + 1];
  if (std::memcmp(packet, "\x01vorbis", 7) != 0 || le32(packet + 7) != 0) return false;
  const int channels = packet[11];
  const auto rate = static_cast<int>(le32(packet + 12));
  if (channels <= 0 || rate <= 0) return false;
  const int64_t samples = lastGranule(in, size, le32(&first[14]));
  if (samples < 0 || samples > INT32_MAX) return false;
  clip.channels = channels;
  clip.frequency = rate;
  clip.samples = static_cast<int>(samples);
  clip.length = static_cast<float>(samples) / static_cast<float>(rate);
  return true;
}

bool readSoundInfo(const std::string& file, AudioClip& clip) {
  return readOggVorbisInfo(file, clip) || readWavInfo(file, clip);
}

}  // namespace engine
