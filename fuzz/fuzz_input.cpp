/*
 * Gives the fuzz targets one temporary folder per process and writes each input into it as a file.
 */
#include "fuzz_input.h"

#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <stdexcept>

namespace fs = std::filesystem;

namespace {
struct Folder {
  Folder() {
    std::error_code ec;
    fs::path base = fs::is_directory("/dev/shm", ec) ? fs::path("/dev/shm") : fs::temp_directory_path();
    std::string pattern = (base / "bukva-fuzz-XXXXXX").string();
    // mkdtemp fills in the X's in place, so pattern holds the real folder name afterwards.
    if (!mkdtemp(pattern.data())) throw std::runtime_error("cannot make " + pattern);
    path = pattern;
  }
  ~Folder() {
    std::error_code ignored;
    fs::remove_all(path, ignored);
  }
  std::string path;
};
}  // namespace

const std::string& inputFolder() {
  static Folder folder;
  return folder.path;
}

std::string writeInput(const uint8_t* data, size_t size, const std::string& name) {
  fs::path file = fs::path(inputFolder()) / name;
  // The unnamed stream closes when this statement ends, so a caller can read the file at once.
  std::ofstream(file, std::ios::binary | std::ios::trunc)
      .write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
  return file.string();
}
