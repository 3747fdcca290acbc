// Runs a fuzz target without libFuzzer: over the files of a corpus, each as it is and then changed in a fixed
// number of seeded ways (bytes flipped, cut short, spliced, sizes made huge, numbers beyond range), so that
// ctest tries every target briefly and the same way each time.
//   replay --seed N --mutations M --files F [--kinds K] --extension .json [--extension .txt] DIR...
// With --kinds, a target whose first byte chooses what the rest is gets each corpus file once as each of K
// kinds (and a changed input as one of them).
#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <random>
#include <string>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size);

namespace fs = std::filesystem;
using Bytes = std::vector<uint8_t>;

namespace {

struct Options {
  uint32_t seed = 1;
  int mutations = 100;
  size_t files = 20;
  int kinds = 0;
  std::vector<std::string> extensions;
  std::vector<fs::path> folders;
};

Options parse(int argc, char** argv) {
  Options o;
  for (int i = 1; i < argc; ++i) {
    std::string a = argv[i];
    auto value = [&]() -> std::string {
      if (i + 1 >= argc) {
        std::fprintf(stderr, "replay: %s needs a value\n", a.c_str());
        std::exit(2);
      }
      return argv[++i];
    };
    if (a == "--seed")
      o.seed = static_cast<uint32_t>(std::stoul(value()));
    else if (a == "--mutations")
      o.mutations = std::stoi(value());
    else if (a == "--files")
      o.files = std::stoul(value());
    else if (a == "--kinds")
      o.kinds = std::stoi(value());
    else if (a == "--extension")
      o.extensions.push_back(value());
    else
      o.folders.emplace_back(a);
  }
  return o;
}

// The corpus: files with one of the extensions, sorted, at most `count` of them spread over the list.
std::vector<fs::path> corpus(const Options& o) {
  std::vector<fs::path> found;
  for (const fs::path& folder : o.folders) {
    std::error_code ec;
    for (auto it = fs::recursive_directory_iterator(folder, ec);
         !ec && it != fs::recursive_directory_iterator(); it.increment(ec))
      if (it->is_regular_file() &&
          std::find(o.extensions.begin(), o.extensions.end(), it->path().extension()) != o.extensions.end())
        found.push_back(it->path());
  }
  std::sort(found.begin(), found.end());
  if (found.size() <= o.files) return found;
  std::vector<fs::path> picked;
  for (size_t i = 0; i < o.files; ++i) picked.push_back(found[i * found.size() / o.files]);
  return picked;
}

Bytes read(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), {}};
}

void put32(Bytes& b, size_t at, uint32_t v) {
  for (int k = 0; k < 4 && at + k < b.size(); ++k) b[at + k] = static_cast<uint8_t>(v >> (8 * k));
}

Bytes mutate(Bytes b, const Bytes& other, std::mt19937& random) {
  auto pick = [&](size_t n) {
    return n == 0 ? size_t{0} : std::uniform_int_distribution<size_t>(0, n - 1)(random);
  };
  int changes = 1 + static_cast<int>(pick(4));
  for (int c = 0; c < changes; ++c) {
    switch (pick(6)) {
      case 0:  // flip bytes
        for (size_t n = pick(8) + 1; n > 0 && !b.empty(); --n)
          b[pick(b.size())] ^= static_cast<uint8_t>(1 + pick(255));
        break;
      case 1:  // cut short
        b.resize(pick(b.size() + 1));
        break;
      case 2:  // a size or count made huge, in either byte order
        put32(b, pick(b.size()), pick(2) ? 0xFFFFFFF0u : 0x7FFFFFFFu);
        break;
      case 3: {  // a number beyond range, or a deep nesting
        static const std::string pieces[] = {"1e999",       "-1e999", "[[[[[[[[[[[[[[[[",
                                             "\"\\ud800\"", "null",   "{}"};
        const std::string& piece = pieces[pick(std::size(pieces))];
        b.insert(b.begin() + static_cast<std::ptrdiff_t>(pick(b.size() + 1)), piece.begin(), piece.end());
        break;
      }
      case 4: {  // spliced with another file of the corpus
        size_t from = pick(other.size() + 1);
        b.resize(pick(b.size() + 1));
        b.insert(b.end(), other.begin() + static_cast<std::ptrdiff_t>(from), other.end());
        break;
      }
      default:  // a run repeated
        if (!b.empty()) {
          size_t at = pick(b.size()), length = std::min<size_t>(pick(64) + 1, b.size() - at);
          Bytes run(b.begin() + static_cast<std::ptrdiff_t>(at),
                    b.begin() + static_cast<std::ptrdiff_t>(at + length));
          for (size_t n = pick(16) + 1; n > 0; --n)
            b.insert(b.begin() + static_cast<std::ptrdiff_t>(at), run.begin(), run.end());
        }
    }
  }
  return b;
}

}  // namespace

int main(int argc, char** argv) {
  Options o = parse(argc, argv);
  std::vector<Bytes> inputs;
  for (const fs::path& file : corpus(o)) inputs.push_back(read(file));
  if (inputs.empty()) {
    std::fprintf(stderr, "replay: no corpus files in the folders given\n");
    return 1;
  }
  std::mt19937 random(o.seed);
  auto run = [&](Bytes input, int kind) {
    if (o.kinds > 0) input.insert(input.begin(), static_cast<uint8_t>(kind));
    LLVMFuzzerTestOneInput(input.data(), input.size());
  };
  for (const Bytes& input : inputs)
    for (int kind = 0; kind < std::max(o.kinds, 1); ++kind) run(input, kind);
  for (int m = 0; m < o.mutations; ++m) {
    const Bytes& base = inputs[static_cast<size_t>(m) % inputs.size()];
    run(mutate(base, inputs[random() % inputs.size()], random),
        o.kinds > 0 ? static_cast<int>(random() % o.kinds) : 0);
  }
  std::printf("replay: %zu corpus files and %d changed inputs (seed %u) ran without a fault\n", inputs.size(),
              o.mutations, o.seed);
  return 0;
}
