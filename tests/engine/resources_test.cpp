/*
 * Tests how WAV and PNG headers are read and how content is looked up by name below a root folder.
 * Small builders put together the bytes of each file, so a case can get one field wrong and leave
 * the rest valid. The files go into a temporary folder, and the readers' results are compared with
 * sizes worked out by hand. The Resources cases also capture stderr, because a failed load is
 * expected to say which file was at fault.
 */
#include <nlohmann/json.hpp>

#include "engine/resources.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <fstream>

#include "support/file_bytes.h"
#include "support/temp_folder.h"

namespace engine {
namespace {

using testing::HasSubstr;

// Lowest byte first, as WAV stores numbers: 22050 is 0x5622 and gives 22 56 00 00. The braces
// build the string from a list of characters, so zero bytes are kept.
std::string le32(uint32_t v) {
  return {static_cast<char>(v & 0xff), static_cast<char>(v >> 8 & 0xff), static_cast<char>(v >> 16 & 0xff),
          static_cast<char>(v >> 24)};
}
std::string le16(uint16_t v) { return {static_cast<char>(v & 0xff), static_cast<char>(v >> 8)}; }

// The defaults describe 16-bit mono PCM at 22050 Hz, which is 44100 bytes a second. Stated and
// real data sizes are separate so that a case can make them disagree.
struct WavShape {
  uint16_t format = 1;
  uint16_t channels = 1;
  uint32_t rate = 22050;
  uint16_t bits = 16;
  uint32_t declaredBytes = 0;  // the data chunk's stated size
  uint32_t actualBytes = 0;    // the bytes that follow
  std::string before = {};     // chunks between the format and the data
};

// The format chunk takes 2+2+4+4+2+2 = 16 bytes, the size written before it. The outer RIFF size
// counts the bytes really present, so it stays right even when the data chunk overstates its own.
// With no extra chunk and no samples the file is 44 bytes long.
std::string wav(const WavShape& s) {
  std::string fmt = le16(s.format) + le16(s.channels) + le32(s.rate) +
                    le32(s.rate * s.channels * s.bits / 8) +
                    le16(static_cast<uint16_t>(s.channels * s.bits / 8)) + le16(s.bits);
  std::string body = "WAVE" + std::string("fmt ") + le32(16) + fmt + s.before + "data" +
                     le32(s.declaredBytes) + std::string(s.actualBytes, '\0');
  return "RIFF" + le32(static_cast<uint32_t>(body.size())) + body;
}

TEST(WavInfoTest, ReadsTheFormatAndLengthOrRefusesTheFile) {
  struct Case {
    const char* name;
    std::string bytes;
    bool ok;
    float length;
    int channels, frequency, samples;
  };
  // A sample spans all channels: 88200 stereo bytes at 4 bytes each are 22050 samples, or 0.5 s at
  // 44100 Hz. The LIST chunk has an odd length of 5, so a padding byte follows that must be
  // skipped to find the data. Its 2205 data bytes hold 1102 whole samples, and the odd byte is
  // dropped. Zero channels, or fewer than 8 bits, would make the bytes per sample come out as 0 in
  // whole numbers. The cut at 20 bytes falls just before the format fields.
  const std::vector<Case> cases = {
      {"one second mono", wav({.declaredBytes = 44100, .actualBytes = 44100}), true, 1.0f, 1, 22050, 22050},
      {"stereo at 44100", wav({.channels = 2, .rate = 44100, .declaredBytes = 88200, .actualBytes = 88200}),
       true, 0.5f, 2, 44100, 22050},
      {"another chunk before the data",
       wav({.declaredBytes = 2205,
            .actualBytes = 2205,
            .before = "LIST" + le32(5) + "abcde" + std::string(1, '\0')}),
       true, 0.05f, 1, 22050, 1102},
      {"a data chunk longer than the file counts what is there",
       wav({.declaredBytes = 0x7ffff000, .actualBytes = 4410}), true, 0.1f, 1, 22050, 2205},
      {"no samples", wav({}), true, 0.0f, 1, 22050, 0},
      {"not PCM", wav({.format = 3, .bits = 32, .declaredBytes = 16, .actualBytes = 16}), false, 0, 0, 0, 0},
      {"no bits per sample", wav({.bits = 0, .declaredBytes = 16, .actualBytes = 16}), false, 0, 0, 0, 0},
      {"four bits per sample", wav({.bits = 4, .declaredBytes = 16, .actualBytes = 16}), false, 0, 0, 0, 0},
      {"no channels", wav({.channels = 0, .declaredBytes = 16, .actualBytes = 16}), false, 0, 0, 0, 0},
      {"not RIFF", "RIFX" + wav({}).substr(4), false, 0, 0, 0, 0},
      {"cut in the header", wav({}).substr(0, 20), false, 0, 0, 0, 0},
      {"empty", "", false, 0, 0, 0, 0},
  };
  TempFolder folder;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::string file = folder.file("clip.wav");
    writeFile(file, c.bytes);
    AudioClip clip;
    ASSERT_EQ(readWavInfo(file, clip), c.ok);
    if (!c.ok) continue;
    // The tolerance accepts a length taken from bytes or from whole samples: 2205/44100 is 0.05
    // and 1102/22050 about 0.04998.
    EXPECT_NEAR(clip.length, c.length, 1e-4);
    EXPECT_EQ(clip.channels, c.channels);
    EXPECT_EQ(clip.frequency, c.frequency);
    EXPECT_EQ(clip.samples, c.samples);
  }
  AudioClip clip;
  EXPECT_FALSE(readWavInfo(folder.file("absent.wav"), clip));
}

// Highest byte first, as PNG stores numbers: 300 gives 00 00 01 2C.
std::string be32(uint32_t v) {
  return {static_cast<char>(v >> 24), static_cast<char>(v >> 16 & 0xff), static_cast<char>(v >> 8 & 0xff),
          static_cast<char>(v & 0xff)};
}

TEST(PngSizeTest, ReadsWidthAndHeightFromTheHeaderOrRefusesTheFile) {
  TempFolder folder;
  const std::string signature = "\x89PNG\r\n\x1a\n";
  struct Case {
    std::string bytes;
    bool ok;
    int width, height;
  };
  // Width and height end at byte 24, after the 8-byte signature, the chunk's length and its name.
  // A height of 70000 does not fit in 16 bits, so the upper bytes must be read too. The refused
  // files have a zero width, a first chunk that is not IHDR, another signature, or an end before
  // the dimensions. The GIF is 26 bytes long, so it is not refused for being short.
  const std::vector<Case> cases = {
      {signature + be32(13) + "IHDR" + be32(300) + be32(100) + std::string(5, '\0'), true, 300, 100},
      {signature + be32(13) + "IHDR" + be32(7) + be32(70000) + std::string(5, '\0'), true, 7, 70000},
      {signature + be32(13) + "IHDR" + be32(0) + be32(10), false, 0, 0},
      {signature + be32(13) + "IDAT" + be32(10) + be32(10), false, 0, 0},
      {"GIF89a" + std::string(20, 'x'), false, 0, 0},
      {signature + be32(13) + "IHDR", false, 0, 0},
  };
  for (size_t i = 0; i < cases.size(); ++i) {
    std::string file = folder.file("p" + std::to_string(i) + ".png");
    writeFile(file, cases[i].bytes);
    int width = 0, height = 0;
    ASSERT_EQ(readPngSize(file, width, height), cases[i].ok) << i;
    if (!cases[i].ok) continue;
    EXPECT_EQ(width, cases[i].width) << i;
    EXPECT_EQ(height, cases[i].height) << i;
  }
}

class ResourcesTest : public testing::Test {
 protected:
  // Keeps the result in `loaded` and returns what was printed, so one call lets a test check both.
  std::string loadJsonErrors(const std::string& path) {
    testing::internal::CaptureStderr();
    loaded = resources.LoadJson(path);
    return testing::internal::GetCapturedStderr();
  }
  // Must be declared before `resources`, which takes its root path from this folder.
  TempFolder folder;
  Resources resources{folder.path().string()};
  std::optional<nlohmann::json> loaded;
};

TEST_F(ResourcesTest, JsonLoadsByPathWithoutExtension) {
  writeFile(folder.file("Letters/Алфавит.json"), R"([{"letter": "А"}])");
  EXPECT_EQ(loadJsonErrors("Letters/Алфавит"), "");
  ASSERT_TRUE(loaded);
  EXPECT_EQ((*loaded)[0]["letter"], "А");
}

TEST_F(ResourcesTest, MissingOrMalformedJsonIsNullWithALineNamingTheFile) {
  struct Case {
    const char* name;
    const char* contents;  // null: no file
    const char* reason;
  };
  // An empty file counts as malformed, not missing. The malformed text fails on the comma after
  // its only element.
  const std::vector<Case> cases = {
      {"missing", nullptr, "missing"},
      {"malformed", R"([{"letter": "А",])", "malformed JSON"},
      {"empty", "", "malformed JSON"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::string path = std::string("levels/") + c.name;
    if (c.contents) writeFile(folder.file(path + ".json"), c.contents);
    std::string errors = loadJsonErrors(path);
    EXPECT_FALSE(loaded);
    EXPECT_THAT(errors, HasSubstr(c.reason));
    EXPECT_THAT(errors, HasSubstr(folder.file(path)));
  }
}

TEST_F(ResourcesTest, AClipThatIsNotAWavFileIsMissingWithALineNamingIt) {
  writeFile(folder.file("Music/Б.wav"), "not a wave");
  testing::internal::CaptureStderr();
  auto clip = resources.LoadClip("Music/Б");
  std::string errors = testing::internal::GetCapturedStderr();
  // Even a failed load returns a clip object, marked missing and carrying the requested name, so
  // callers test the flag and not the pointer.
  ASSERT_TRUE(clip);
  EXPECT_TRUE(clip->missing);
  EXPECT_EQ(clip->path, "Music/Б");
  EXPECT_THAT(errors, HasSubstr(folder.file("Music/Б.wav")));
}

TEST_F(ResourcesTest, ANameLeadingOutsideTheContentFolderIsRefusedWithOneLine) {
  // The secret files really exist beside the content folder, so the JSON and the clip cannot be
  // refused merely because nothing was there.
  writeFile(folder.file("secret.json"), "{}");
  writeFile(folder.file("secret.wav"), wav({.declaredBytes = 4410, .actualBytes = 4410}));
  writeFile(folder.file("secret.png"), "png");
  writeFile(folder.file("content/Music/многоточие..wav"), wav({.declaredBytes = 4410, .actualBytes = 4410}));
  Resources inner{folder.file("content")};
  const std::string outside = folder.file("secret");
  // The names climb out directly, by an absolute path, through a subfolder, and past a zero byte.
  // The last one needs an explicit length, since otherwise the string would end at "Music/".
  for (const std::string& name : {std::string("../secret"), outside, std::string("Music/../../secret"),
                                  std::string("Music/\0/../../../secret", 24)}) {
    SCOPED_TRACE(name);
    testing::internal::CaptureStderr();
    EXPECT_FALSE(inner.LoadText(name));
    EXPECT_FALSE(inner.LoadJson(name));
    EXPECT_TRUE(inner.LoadClip(name)->missing);
    EXPECT_FALSE(inner.LoadSprite(name));
    EXPECT_EQ(inner.fileFor(name, {".json", ".wav", ".png"}), "");
    std::string errors = testing::internal::GetCapturedStderr();
    EXPECT_THAT(errors, HasSubstr("points outside the content folder"));
    // Five lookups of the same bad name must print a single line, so the complaint is made once
    // per name and not once per call.
    EXPECT_EQ(std::count(errors.begin(), errors.end(), '\n'), 1) << errors;
  }
  // The file name contains two dots in a row, but they are not a path step of their own, so this
  // clip must still load.
  EXPECT_FALSE(inner.LoadClip("Music/многоточие.")->missing);
}

}  // namespace
}  // namespace engine
