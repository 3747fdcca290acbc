// Compares the encodings a clip of the content could be stored in: every clip of a content folder is
// encoded in each, then decoded the way the game decodes a clip before it plays it.
//
//   bench_clip_formats [--content DIR] [--every N]
//
// The clips are read from the content folder (any format libsndfile reads); --every N takes one clip in N.
#include <sndfile.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <future>
#include <string>
#include <thread>
#include <vector>

#include "engine/sound_info.h"
#include "pcm.h"
#include "platform/sdl/sound_file.h"

namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

// Sums over every clip of one encoding, which main divides by the number of clips for its means;
// the longest decode and the peak are maxima instead.
struct Result {
  double bytes = 0;
  double decodeMs = 0, longestDecodeMs = 0, openMs = 0;
  double headerMs = 0;  // the game's own reading of the length; negative where it reads no such file
  double seconds = 0;  // of sound
  float peak = 0;       // the loudest decoded sample: above 1 a clip would wrap when read as 16 bits
};

float peakOf(const fs::path& file) {
  const content::Pcm pcm = content::read_wav(file);
  float peak = 0;
  for (float s : pcm.samples) peak = std::max(peak, std::abs(s));
  return peak;
}

double msSince(Clock::time_point start) {
  return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

std::vector<fs::path> clipsIn(const fs::path& content, int every) {
  std::vector<fs::path> clips;
  for (const auto& entry : fs::recursive_directory_iterator(content)) {
    const auto extension = entry.path().extension();
    if (entry.is_regular_file() && (extension == ".wav" || extension == ".ogg" || extension == ".flac"))
      clips.push_back(entry.path());
  }
  // Directory iteration has no promised order, so sorting makes --every pick the same clips on
  // each run over the same folder.
  std::sort(clips.begin(), clips.end());
  std::vector<fs::path> taken;
  // With 7 clips and `every` 3 this takes indexes 0, 3 and 6. `every` must be at least 1, or the
  // loop would never advance.
  for (size_t i = 0; i < clips.size(); i += static_cast<size_t>(every)) taken.push_back(clips[i]);
  return taken;
}

// The fastest of three runs: the first may pay for the page cache.
template <class F>
double bestMs(F&& run) {
  double best = 1e9;
  for (int i = 0; i < 3; ++i) {
    const auto start = Clock::now();
    run();
    best = std::min(best, msSince(start));
  }
  return best;
}

// Each step is timed apart from the others, so the peak's extra read of the file between them adds
// nothing to any time.
Result measure(const std::vector<fs::path>& encoded) {
  Result result;
  for (const fs::path& file : encoded) {
    result.bytes += static_cast<double>(fs::file_size(file));
    std::string error;
    size_t frames = 0;
    const double decode = bestMs([&] {
      const auto pcm = sdl::decodeSoundFile(file.string(), error);
      if (!pcm) std::fprintf(stderr, "cannot decode %s: %s\n", file.c_str(), error.c_str());
      frames = pcm ? pcm->samples.size() : 0;
      // bestMs calls this three times, so each call adds a third of the clip's length: 48000
      // samples at a rate of 24000 add 0.667 s three times, 2 s in all. The 3 must follow the
      // number of runs in bestMs.
      result.seconds += pcm ? static_cast<double>(frames) / pcm->rate / 3 : 0;
    });
    result.decodeMs += decode;
    result.peak = std::max(result.peak, peakOf(file));
    result.longestDecodeMs = std::max(result.longestDecodeMs, decode);
    result.openMs += bestMs([&] {
      SF_INFO info{};
      if (SNDFILE* in = sf_open(file.c_str(), SFM_READ, &info)) sf_close(in);
    });
    engine::AudioClip clip;
    bool known = true;
    const double header = bestMs([&] { known = engine::readSoundInfo(file.string(), clip); });
    // One clip the game cannot read turns the total to -1, and the test for >= 0 keeps it there
    // whatever follows: 0.2, then 0.5, then -1 to the end.
    result.headerMs = known && result.headerMs >= 0 ? result.headerMs + header : -1;
  }
  return result;
}

// The file at index i holds clips[i]. Files are named by index, so clips of the same name from
// different folders do not collide.
std::vector<fs::path> encodeAll(const std::vector<content::Pcm>& clips, const content::SoundEncoding& encoding,
                                const fs::path& folder) {
  fs::create_directories(folder);
  // Sized before the workers start: each writes only its own elements, so no lock is needed and
  // nothing is reallocated under them.
  std::vector<fs::path> files(clips.size());
  // hardware_concurrency may return 0 when the number is unknown, and a stride of 0 would never
  // end.
  const unsigned workers = std::max(1u, std::thread::hardware_concurrency());
  std::vector<std::future<void>> jobs;
  for (unsigned w = 0; w < workers; ++w)
    jobs.push_back(std::async(std::launch::async, [&, w] {
      // With 4 workers, worker 1 encodes clips 1, 5, 9 and so on.
      for (size_t i = w; i < clips.size(); i += workers) {
        files[i] = folder / (std::to_string(i) + encoding.extension);
        content::write_sound(files[i], clips[i], encoding);
      }
    }));
  // Waits for each worker, and rethrows here an exception thrown while encoding.
  for (auto& job : jobs) job.get();
  return files;
}

}  // namespace

int main(int argc, char** argv) {
  fs::path content = BUKVA_CONTENT_DIR;
  int every = 1;
  for (int i = 1; i + 1 < argc; i += 2) {
    const std::string option = argv[i];
    // atoi gives 0 for text that is no number; the max raises that to 1, the smallest step clipsIn
    // can take.
    if (option == "--content") content = argv[i + 1];
    else if (option == "--every") every = std::max(1, std::atoi(argv[i + 1]));
  }
  const std::vector<fs::path> sources = clipsIn(content, every);
  if (sources.empty()) {
    std::fprintf(stderr, "no clips in %s\n", content.c_str());
    return 1;
  }
  // Decoded once and kept in memory, so every encoding starts from the same samples.
  std::vector<content::Pcm> clips;
  for (const fs::path& file : sources) clips.push_back(content::read_wav(file));
  // The process id keeps runs at the same time out of each other's folder.
  const fs::path scratch = fs::temp_directory_path() / ("bench_clip_formats." + std::to_string(getpid()));

  std::printf("%zu clips from %s\n\n", clips.size(), content.c_str());
  std::printf("| encoding | size | of WAV | kbit/s | decode, mean per clip | decode, longest "
              "| libsndfile's open | the game's length read | peak |\n");
  std::printf("|---|---|---|---|---|---|---|---|---|\n");
  double wavBytes = 0;
  for (const content::SoundEncoding& encoding : content::candidate_encodings()) {
    const auto encoded = encodeAll(clips, encoding, scratch / std::to_string(encoding.format));
    const Result r = measure(encoded);
    // The first encoding's size is the 100 % of the "of WAV" column, so the order of the
    // candidates matters: after 10 MB, one of 2.5 MB shows 25 %.
    if (wavBytes == 0) wavBytes = r.bytes;
    const double n = static_cast<double>(clips.size());
    // to_string writes six decimals, so five characters keep three of them below 10 ms: 0.123456
    // becomes 0.123.
    const std::string header = r.headerMs < 0 ? "(not read)" : std::to_string(r.headerMs / n).substr(0, 5) + " ms";
    std::printf("| %s%s | %.1f MB | %.0f %% | %.0f | %.3f ms | %.2f ms | %.3f ms | %s | %.3f |\n",
                encoding.name.c_str(),
                encoding.name == content::clip_encoding().name ? " (content)" : "", r.bytes / 1e6,
                100 * r.bytes / wavBytes, r.bytes * 8 / 1000 / r.seconds, r.decodeMs / n, r.longestDecodeMs, r.openMs / n, header.c_str(), r.peak);
  }
  fs::remove_all(scratch);
  return 0;
}
