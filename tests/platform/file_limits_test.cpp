// Pictures and sounds are refused by their headers, before a decoder builds what they claim: a picture larger
// than the game reads, a file of another kind under a picture's name, a sound too long or with too many
// channels. Nothing of the claimed size is ever allocated.
#include <SDL_image.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <string>

#include "engine/resources.h"
#include "engine/support/temp_folder.h"
#include "platform/draw/picture_file.h"
#include "platform/draw/picture_loader.h"
#include "platform/draw/picture_pixels.h"
#include "platform/sdl/sound_file.h"

namespace {

using testing::HasSubstr;

// Most significant byte first, as PNG stores its numbers: 4096 becomes 00 00 10 00. The braces
// build the string from single characters, so zero bytes are kept.
std::string be32(uint32_t v) {
  return {static_cast<char>(v >> 24), static_cast<char>(v >> 16 & 0xff), static_cast<char>(v >> 8 & 0xff),
          static_cast<char>(v & 0xff)};
}
// Least significant byte first, as WAV stores its numbers: 44100 (0xAC44) becomes 44 AC 00 00.
std::string le32(uint32_t v) {
  return {static_cast<char>(v & 0xff), static_cast<char>(v >> 8 & 0xff), static_cast<char>(v >> 16 & 0xff),
          static_cast<char>(v >> 24)};
}
std::string le16(uint16_t v) { return {static_cast<char>(v & 0xff), static_cast<char>(v >> 8)}; }

void writeBytes(const std::string& file, const std::string& bytes) {
  // The temporary stream closes at the end of the statement, so the file is complete when the
  // function returns. Binary mode keeps the bytes as they are.
  std::ofstream(file, std::ios::binary) << bytes;
}

// A PNG saved by SDL_image of w x h pixels.
void writePng(const std::string& file, int w, int h) {
  SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32);
  SDL_FillRect(s, nullptr, SDL_MapRGBA(s->format, 10, 200, 30, 255));
  // A failed ASSERT leaves only this helper, not the test that called it.
  ASSERT_EQ(IMG_SavePNG(s, file.c_str()), 0) << IMG_GetError();
  SDL_FreeSurface(s);
}

void writeJpeg(const std::string& file, int w, int h) {
  SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, w, h, 24, SDL_PIXELFORMAT_RGB24);
  // JPEG has no alpha channel, so three bytes a pixel are enough here.
  SDL_FillRect(s, nullptr, SDL_MapRGB(s->format, 10, 200, 30));
  ASSERT_EQ(IMG_SaveJPG(s, file.c_str(), 80), 0) << IMG_GetError();
  SDL_FreeSurface(s);
}

// A PNG whose header claims w x h pixels, followed by a few kilobytes of compressed nothing.
std::string pngClaiming(uint32_t w, uint32_t h) {
  // The header's 13 bytes are the width (4), the height (4) and five single bytes.
  std::string ihdr = "IHDR" + be32(w) + be32(h) + std::string{8, 6, 0, 0, 0};
  // The checksums are plain zeros, not computed ones. That serves because the pictures built from
  // this are all expected to be refused before a decoder starts.
  return "\x89PNG\r\n\x1a\n" + be32(13) + ihdr + be32(0) + be32(4096) + "IDAT" + std::string(4096, '\0') +
         be32(0) + be32(0) + "IEND" + be32(0);
}

// A real PNG whose data chunk says it holds more than the file does.
void writePngCutShort(const std::string& file) {
  writePng(file, 64, 64);
  std::ifstream in(file, std::ios::binary);
  std::string bytes{std::istreambuf_iterator<char>(in), {}};
  size_t idat = bytes.find("IDAT");
  // A chunk's length stands in the four bytes before its type. It now claims 16 MiB, while the
  // resize below ends the file 196 bytes after the type name.
  bytes.replace(idat - 4, 4, be32(16 << 20));
  bytes.resize(idat + 200);
  writeBytes(file, bytes);
}

// A JPEG whose frame header claims w x h pixels.
std::string jpegClaiming(uint16_t w, uint16_t h) {
  // The segment length of 17 counts its own 2 bytes, 6 for precision, height, width and component
  // count, and 3 for each of the three components. Height comes before width.
  std::string sof = {'\xFF',
                     '\xC0',
                     0,
                     17,
                     8,
                     static_cast<char>(h >> 8),
                     static_cast<char>(h & 0xff),
                     static_cast<char>(w >> 8),
                     static_cast<char>(w & 0xff),
                     3};
  for (char c = 1; c <= 3; ++c) sof += std::string{c, 0x11, 0};
  return std::string("\xFF\xD8") + sof + std::string(2048, '\0') + "\xFF\xD9";
}

// A progressive JPEG of 4096 x 4096 pixels with `scans` empty scans of its one component: each scan makes
// libjpeg go through the whole picture again.
std::string jpegOfScans(int scans) {
  // The explicit lengths are needed because these literals contain zero bytes; without them each
  // string would end at its first zero.
  std::string jpeg = std::string("\xFF\xD8\xFF\xDB\x00\x43\x00", 7) + std::string(64, '\x01');
  jpeg += std::string("\xFF\xC2\x00\x0B\x08\x10\x00\x10\x00\x01\x01\x11\x00", 13);
  jpeg += std::string("\xFF\xC4\x00\x14\x00\x01", 6) + std::string(15, '\0') + std::string(1, '\0');
  // A scan takes only 11 bytes, so 5000 of them make a file of about 55 KB that asks for 5000
  // passes over 4096 x 4096 pixels.
  for (int n = 0; n < scans; ++n) jpeg += std::string("\xFF\xDA\x00\x08\x01\x01\x00\x00\x00\x00\x00", 11);
  return jpeg + "\xFF\xD9";
}

TEST(PictureLimits, OnlyPngAndJpegWithinTheLargestSizeReachADecoder) {
  TempFolder folder;
  struct Case {
    const char* what;
    const char* name;
    std::function<void(const std::string&)> make;
    const char* refusal;   // null when the picture is read
    // False only for the JPEG of many scans: its size is within the limit, so checkPictureFile
    // lets it through and the refusal comes in decoding.
    bool byHeader = true;  // refused before a decoder starts
  };
  // The limit is tested from both sides: 4096 pixels wide is read, 4097 is refused. The first
  // three cases also show that the content decides the kind, not the file's extension.
  const Case cases[] = {
      {"a PNG of the largest size", "edge.png", [](auto& f) { writePng(f, 4096, 2); }, nullptr},
      {"a JPEG named as a PNG", "photo.png", [](auto& f) { writeJpeg(f, 40, 30); }, nullptr},
      {"a PNG named as a JPEG", "icon.jpg", [](auto& f) { writePng(f, 40, 30); }, nullptr},
      {"a PNG a pixel too wide", "wide.png", [](auto& f) { writePng(f, 4097, 1); }, "4097x1 pixels"},
      {"a PNG header claiming 30000x30000", "bomb.png",
       [](auto& f) { writeBytes(f, pngClaiming(30000, 30000)); }, "30000x30000 pixels"},
      {"a PNG header claiming 2^31 pixels a side", "huge.png",
       [](auto& f) { writeBytes(f, pngClaiming(0x7fffffff, 1)); }, "2147483647x1 pixels"},
      {"a JPEG header claiming 20000x20000", "bomb.jpg",
       [](auto& f) { writeBytes(f, jpegClaiming(20000, 20000)); }, "20000x20000 pixels"},
      {"a BMP named as a PNG", "bmp.png",
       [](auto& f) {
         SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, 8, 8, 24, SDL_PIXELFORMAT_RGB24);
         SDL_SaveBMP(s, f.c_str());
         SDL_FreeSurface(s);
       },
       "neither a PNG nor a JPEG"},
      {"an SVG named as a PNG", "svg.png",
       [](auto& f) {
         writeBytes(f, "<svg xmlns='http://www.w3.org/2000/svg' width='90000' height='90000'/>");
       },
       "neither a PNG nor a JPEG"},
      {"a GIF named as a JPEG", "gif.jpg", [](auto& f) { writeBytes(f, "GIF89a" + std::string(40, '\0')); },
       "neither a PNG nor a JPEG"},
      {"a PNG whose data claims more than the file holds", "short.png", [](auto& f) { writePngCutShort(f); },
       "cut short"},
      {"a PNG without its end chunk", "open.png",
       [](auto& f) {
         std::string png = pngClaiming(10, 10);
         // The last 12 bytes are the whole end chunk: length, type and checksum, four bytes each.
         writeBytes(f, png.substr(0, png.size() - 12));
       },
       "cut short"},
      {"a progressive JPEG of thousands of scans", "scans.jpg",
       [](auto& f) { writeBytes(f, jpegOfScans(5000)); }, "more than 64 scans", false},
      {"a PNG cut in its header", "cut.png",
       [](auto& f) { writeBytes(f, pngClaiming(10, 10).substr(0, 20)); }, "gives no size"},
      {"an empty file", "empty.png", [](auto& f) { writeBytes(f, ""); }, "neither a PNG nor a JPEG"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    std::string file = folder.file(c.name);
    c.make(file);
    // Each file goes through both ways of reading a picture, decodePicture and loadPicture, and
    // they must agree on whether it is read.
    draw::DecodedPicture decoded = draw::decodePicture(file, {});
    engine::Sprite sprite;
    sprite.file = file;
    draw::Surface pixels = draw::loadPicture(sprite, 16, 16);
    if (!c.refusal) {
      EXPECT_NE(decoded.surface, nullptr) << SDL_GetError();
      EXPECT_NE(pixels, nullptr);
    } else {
      EXPECT_EQ(decoded.surface, nullptr);
      // SDL keeps only the latest error message, so it is read here before checkPictureFile is
      // called again.
      EXPECT_THAT(SDL_GetError(), HasSubstr(c.refusal));
      EXPECT_EQ(pixels, nullptr);
      EXPECT_EQ(draw::checkPictureFile(file) == draw::PictureKind::refused, c.byHeader);
    }
    // The decoded surface is a plain pointer that has to be freed here. SDL_FreeSurface ignores
    // null, so refused pictures need no branch.
    SDL_FreeSurface(decoded.surface);
  }
}

struct WavShape {
  uint16_t channels = 1;
  uint32_t rate = 22050;
  // The defaults make one second of sound: 22050 samples of 2 bytes. The field has 64 bits so that
  // sizes near and above 4 GB fit.
  uint64_t dataBytes = 44100;  // what the file holds after its header (sparse when large)
};

// A 16-bit PCM WAV file whose data chunk claims what the file holds; a large one is a sparse file.
void writeWav(const std::string& file, const WavShape& s) {
  // The size field in a WAV header has 32 bits. Capping the value before the cast keeps a larger
  // size from wrapping round to a small one.
  uint32_t claimed = static_cast<uint32_t>(std::min<uint64_t>(s.dataBytes, 0xFFFFFFF0u));
  // The 36 added to the data size is the rest of the file after the RIFF size field: 4 bytes for
  // WAVE, 24 for the format chunk and 8 for the data chunk's head.
  std::string header = "RIFF" + le32(claimed + 36) + "WAVEfmt " + le32(16) + le16(1) + le16(s.channels) +
                       le32(s.rate) + le32(s.rate * s.channels * 2) +
                       le16(static_cast<uint16_t>(s.channels * 2)) + le16(16) + "data" + le32(claimed);
  writeBytes(file, header);
  // Truncating to a greater length extends the file with zeros that need not be written to disk.
  // The header has to be in the file first.
  ASSERT_EQ(truncate(file.c_str(), static_cast<off_t>(header.size() + s.dataBytes)), 0);
}

TEST(SoundLimits, ASoundTooLongOrWithMoreThanTwoChannelsIsRefusedByItsHeader) {
  TempFolder folder;
  struct Case {
    const char* what;
    WavShape shape;
    const char* refusal;  // null when the sound plays
  };
  // Each refused case breaks one limit. Six channels at 22050 * 12 bytes last one second, and so
  // do 2000000 bytes at a rate of a million, so length cannot be the reason there. The sparse file
  // is ordinary mono but lasts over 13 hours.
  const Case cases[] = {
      {"a second of mono", {}, nullptr},
      {"five minutes of stereo", {.channels = 2, .rate = 8000, .dataBytes = 300ull * 8000 * 4}, nullptr},
      {"a sparse file claiming 4 GB", {.rate = 44100, .dataBytes = 0xFFFFFFF0ull}, "seconds long"},
      {"six channels", {.channels = 6, .dataBytes = 22050 * 12}, "6 channels"},
      {"a rate of a million", {.rate = 1000000, .dataBytes = 2000000}, "1000000 Hz"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    std::string file = folder.file("clip.wav");
    writeWav(file, c.shape);
    std::string error;
    std::optional<sdl::Pcm16> pcm = sdl::decodeSoundFile(file, error);
    // Every case writes the same clip.wav, so each gets its own Resources and cannot be handed a
    // clip loaded for an earlier one.
    engine::Resources resources(folder.path().string());
    // LoadClip gives back a clip even for a refused file, marked missing and of length 0. The
    // reason goes to stderr, which is captured to check that it names the file and the limit.
    testing::internal::CaptureStderr();
    std::shared_ptr<engine::AudioClip> clip = resources.LoadClip("clip");
    std::string message = testing::internal::GetCapturedStderr();
    if (!c.refusal) {
      EXPECT_TRUE(pcm) << error;
      EXPECT_FALSE(clip->missing) << message;
    } else {
      EXPECT_FALSE(pcm);
      EXPECT_THAT(error, HasSubstr(c.refusal));
      EXPECT_TRUE(clip->missing);
      EXPECT_EQ(clip->length, 0);
      EXPECT_THAT(message, HasSubstr(file));
      EXPECT_THAT(message, HasSubstr(c.refusal));
    }
    std::filesystem::remove(file);
  }
}

TEST(SoundLimits, SampleCountsBeyond32BitsReadWhole) {
  TempFolder folder;
  std::string file = folder.file("long.wav");
  // 8-bit mono: every byte a sample, 3 * 2^30 of them.
  uint64_t bytes = 3ull << 30;
  // The data size of 3221225472 still fits the unsigned 32-bit field but is above the signed
  // maximum of 2147483647. Reading it as a signed number would make it negative.
  std::string header = "RIFF" + le32(0xFFFFFFF0u) + "WAVEfmt " + le32(16) + le16(1) + le16(1) + le32(8000) +
                       le32(8000) + le16(1) + le16(8) + "data" + le32(static_cast<uint32_t>(bytes));
  writeBytes(file, header);
  ASSERT_EQ(truncate(file.c_str(), static_cast<off_t>(header.size() + bytes)), 0);
  engine::AudioClip clip;
  // Only the header is read here, through readWavInfo; the length limits tested above do not apply
  // to it, and a clip of more than 400000 seconds is accepted.
  ASSERT_TRUE(engine::readWavInfo(file, clip));
  EXPECT_EQ(clip.samples, static_cast<int64_t>(bytes));
  // 3221225472 samples at 8000 a second are 402653.184 seconds; a second of tolerance leaves room
  // for rounding.
  EXPECT_NEAR(clip.length, static_cast<double>(bytes) / 8000, 1);
}

}  // namespace
