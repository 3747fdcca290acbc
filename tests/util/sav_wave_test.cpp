// Saving sounds as WAV files in the data folder, and trimming their silent ends.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "engine/data_dir.h"
#include "engine/support/temp_folder.h"
#include "util/SavWave.h"

namespace fs = std::filesystem;

namespace {

// A file that cannot be opened gives an empty vector, which the size checks then catch.
std::vector<unsigned char> bytesOf(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), {}};
}

// Reads the lowest byte first: 0x44, 0xAC, 0, 0 is 68 + 172 * 256 = 44100. The top byte is made
// unsigned before the shift, as 128 or more would not fit a signed int.
uint32_t u32At(const std::vector<unsigned char>& b, size_t at) {
  return b[at] | b[at + 1] << 8 | b[at + 2] << 16 | static_cast<uint32_t>(b[at + 3]) << 24;
}
uint16_t u16At(const std::vector<unsigned char>& b, size_t at) {
  return static_cast<uint16_t>(b[at] | b[at + 1] << 8);
}
// The same two bytes read as signed: 0x8001 is 32769 unsigned and -32767 here.
int16_t s16At(const std::vector<unsigned char>& b, size_t at) { return static_cast<int16_t>(u16At(b, at)); }

// `values` counts the numbers of all channels together, so 1000 stereo samples need 2000.
SoundClip clipOf(int hz, int channels, size_t values, float value = 0.25f) {
  return {"clip", hz, channels, false, false, std::vector<float>(values, value)};
}

class SavWaveTest : public testing::Test {
 protected:
  // Saves go to this test's own folder. The path is reset in TearDown, while `data` still exists;
  // the member is deleted only afterwards.
  void SetUp() override { engine::usePersistentDataPath(data.path().string()); }
  void TearDown() override { engine::usePersistentDataPath(""); }
  std::vector<std::string> files() const {
    std::vector<std::string> names;
    // Searches subfolders too, so a file written in the wrong place below the folder is still
    // counted.
    for (auto& entry : fs::recursive_directory_iterator(data.path()))
      names.push_back(entry.path().filename());
    return names;
  }
  TempFolder data;
};

TEST_F(SavWaveTest, TheHeaderDescribesTheSound) {
  struct Case {
    int hz, channels, samplesPerChannel;
  };
  for (Case c : {Case{22050, 1, 22050}, Case{44100, 2, 1000}, Case{8000, 6, 3}}) {
    // Two bytes for each value: 1000 samples in 2 channels make 4000 bytes, and 3 samples in 6
    // channels make 36.
    size_t dataBytes = static_cast<size_t>(c.samplesPerChannel * c.channels * 2);
    ASSERT_TRUE(SavWave::Save("tone", clipOf(c.hz, c.channels, dataBytes / 2)));
    auto b = bytesOf(data.path() / "tone.wav");
    ASSERT_EQ(b.size(), SavWave::HEADER_SIZE + dataBytes) << c.channels << " channels";
    EXPECT_EQ(std::string(b.begin(), b.begin() + 4), "RIFF");
    // This size leaves out the first 8 bytes of the file, so 36 bytes of sound give 72.
    EXPECT_EQ(u32At(b, 4), dataBytes + 36);
    EXPECT_EQ(std::string(b.begin() + 8, b.begin() + 16), "WAVEfmt ");
    EXPECT_EQ(u32At(b, 16), 16u);
    EXPECT_EQ(u16At(b, 20), 1);
    EXPECT_EQ(u16At(b, 22), c.channels);
    EXPECT_EQ(u32At(b, 24), static_cast<uint32_t>(c.hz));
    // Bytes per second: 44100 * 2 channels * 2 bytes = 176400. The next field is the size of one
    // frame, here 4.
    EXPECT_EQ(u32At(b, 28), static_cast<uint32_t>(c.hz * c.channels * 2));
    EXPECT_EQ(u16At(b, 32), c.channels * 2);
    EXPECT_EQ(u16At(b, 34), 16);
    EXPECT_EQ(std::string(b.begin() + 36, b.begin() + 40), "data");
    EXPECT_EQ(u32At(b, 40), dataBytes);
  }
}

TEST_F(SavWaveTest, SamplesBecomeSixteenBitsTruncatedAndHeldAtFullScale) {
  SoundClip clip{"c", 8000, 1, false, false, {0, 1, -1, 0.5f, -0.5f, 0.99999f, 1.5f, -2, std::nanf("")}};
  ASSERT_TRUE(SavWave::Save("levels.wav", clip));
  auto b = bytesOf(data.path() / "levels.wav");
  std::vector<int> got;
  for (size_t at = SavWave::HEADER_SIZE; at < b.size(); at += 2) got.push_back(s16At(b, at));
  // Values are held to -1..1, multiplied by 32767 and cut towards zero: 0.5 gives 16383.5 and so
  // 16383, and -2 gives -32767. Not-a-number becomes 0.
  EXPECT_EQ(got, (std::vector<int>{0, 32767, -32767, 16383, -16383, 32766, 32767, -32767, 0}));
}

TEST_F(SavWaveTest, TheExtensionIsAddedOnlyWhenMissing) {
  // The extension is recognised in any mix of cases and the name keeps its spelling. A bare "wav"
  // has no dot, so it counts as a name without an extension.
  const std::pair<const char*, const char*> cases[] = {
      {"song", "song.wav"}, {"SONG.WAV", "SONG.WAV"}, {"take.Wav", "take.Wav"}, {"wav", "wav.wav"}};
  for (auto [name, file] : cases) {
    ASSERT_TRUE(SavWave::Save(name, clipOf(8000, 1, 4)));
    EXPECT_TRUE(fs::exists(data.path() / file)) << name;
  }
  // One file for each case, so no second file such as "SONG.WAV.wav" was made.
  EXPECT_EQ(files().size(), std::size(cases));
}

TEST_F(SavWaveTest, ANameThatWouldLeaveTheDataFolderWritesNothing) {
  // Absolute paths, parent steps and subfolders with either slash are refused by exception, even
  // where the result would still lie inside the folder, as with "sub/take.wav".
  for (const char* name :
       {"", "/tmp/escape.wav", "../escape", "..", ".", "sub/take.wav", "sub\\take", "a/../../b.wav"}) {
    try {
      SavWave::Save(name, clipOf(8000, 1, 4));
      ADD_FAILURE() << "saved as '" << name << "'";
    } catch (const std::invalid_argument& e) {
      EXPECT_NE(std::string(e.what()).find(name), std::string::npos) << e.what();
    }
  }
  EXPECT_TRUE(files().empty());
  EXPECT_FALSE(fs::exists("/tmp/escape.wav"));
}

TEST_F(SavWaveTest, FileSystemFailuresAreRaised) {
  // A regular file sits at the data path, so the folder cannot be made there.
  engine::usePersistentDataPath(data.file("occupied"));
  std::ofstream(data.file("occupied")) << "a file where the folder should be";
  EXPECT_THROW(SavWave::Save("take", clipOf(8000, 1, 4)), fs::filesystem_error);
  engine::usePersistentDataPath("");
  EXPECT_THROW(SavWave::Save("take", clipOf(8000, 1, 4)), fs::filesystem_error);
}

TEST_F(SavWaveTest, AMissingDataFolderIsMadeAndAnOldFileReplaced) {
  // Two levels are missing, and both have to be created.
  engine::usePersistentDataPath(data.file("later/sounds"));
  ASSERT_TRUE(SavWave::Save("take", clipOf(8000, 1, 100)));
  ASSERT_TRUE(SavWave::Save("take", clipOf(8000, 1, 10)));
  // The second clip has 10 values, so 20 bytes. Leftovers of the first, 200 bytes long, would show
  // in the size.
  EXPECT_EQ(fs::file_size(data.path() / "later/sounds/take.wav"), SavWave::HEADER_SIZE + 20u);
}

// A rate or a channel count of zero is rejected before any file appears.
TEST_F(SavWaveTest, AClipWithoutAFormatIsRefused) {
  EXPECT_THROW(SavWave::Save("take", clipOf(0, 1, 4)), std::invalid_argument);
  EXPECT_THROW(SavWave::Save("take", clipOf(8000, 0, 4)), std::invalid_argument);
  EXPECT_TRUE(files().empty());
}

TEST(TrimSilence, CutsTheQuietStartAndEnd) {
  struct Case {
    const char* what;
    std::vector<float> in;
    std::vector<float> out;
  };
  // A sample is loud only when its size, whatever its sign, is above 0.01. Cutting stops at the
  // first and last loud sample, so quiet ones between them stay: 0.4, 0, 0.3, 0, 0 becomes 0.4, 0,
  // 0.3.
  const Case cases[] = {
      {"quiet on both sides", {0, 0.001f, 0.5f, 0.2f, 0.001f, 0}, {0.5f, 0.2f}},
      {"no silence", {0.5f, -0.3f, 0.2f}, {0.5f, -0.3f, 0.2f}},
      {"all silence", {0, 0.001f, -0.01f, 0}, {}},
      {"nothing at all", {}, {}},
      {"one loud sample", {-0.7f}, {-0.7f}},
      {"one quiet sample", {0.005f}, {}},
      {"ends in silence", {0.4f, 0, 0.3f, 0, 0}, {0.4f, 0, 0.3f}},
      {"exactly at the threshold is quiet", {0.01f, 0.02f, -0.01f}, {0.02f}},
  };
  for (const Case& c : cases) {
    SoundClip trimmed = SavWave::TrimSilence(c.in, 0.01f, 1, 22050);
    EXPECT_EQ(trimmed.data, c.out) << c.what;
    EXPECT_EQ(trimmed.name, "TempClip");
    EXPECT_EQ(trimmed.samples(), static_cast<int>(c.out.size())) << c.what;
  }
}

TEST(TrimSilence, KeepsTheFramesOfAStereoClipWhole) {
  // The frames are (0, 0), (0, 0.5), (0.3, 0) and (0, 0). A frame stays when either channel is
  // loud, so the middle two remain. Cutting single values would leave 0.5, 0.3 and swap the
  // channels.
  SoundClip stereo{"s", 44100, 2, false, false, {0, 0, 0, 0.5f, 0.3f, 0, 0, 0}};
  SoundClip trimmed = SavWave::TrimSilence(stereo, 0.01f);
  EXPECT_EQ(trimmed.data, (std::vector<float>{0, 0.5f, 0.3f, 0}));
  // `samples()` counts per channel: 4 values in 2 channels are 2.
  EXPECT_EQ(trimmed.samples(), 2);
  EXPECT_EQ(trimmed.channels, 2);
  EXPECT_EQ(trimmed.frequency, 44100);
}

TEST(TrimSilence, PassesTheClipFlagsOn) {
  // Without the last two arguments both flags are off.
  SoundClip plain = SavWave::TrimSilence({0.5f}, 0.01f, 1, 8000);
  EXPECT_FALSE(plain.is3D);
  EXPECT_FALSE(plain.stream);
  SoundClip flagged = SavWave::TrimSilence({0.5f}, 0.01f, 1, 8000, true, true);
  EXPECT_TRUE(flagged.is3D);
  EXPECT_TRUE(flagged.stream);
  EXPECT_THROW(SavWave::TrimSilence({0.5f}, 0.01f, 0, 8000), std::invalid_argument);
}

// Trimming silence leaves no values, and saving that must still give a complete header with a
// sound length of 0 instead of failing.
TEST_F(SavWaveTest, AnAllSilentClipSavesAsAnEmptySound) {
  ASSERT_TRUE(SavWave::Save("hush", SavWave::TrimSilence({0, 0, 0}, 0.01f, 1, 8000)));
  auto b = bytesOf(data.path() / "hush.wav");
  ASSERT_EQ(b.size(), static_cast<size_t>(SavWave::HEADER_SIZE));
  EXPECT_EQ(u32At(b, 4), 36u);
  EXPECT_EQ(u32At(b, 40), 0u);
}

}  // namespace
