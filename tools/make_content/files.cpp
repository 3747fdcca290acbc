/*
 * Moves whole files in and out of memory as raw bytes. write_file strings the helpers together:
 * prepare_temporary picks the name, the stream is filled and closed, and commit_temporary puts the
 * result in place.
 */
#include "files.h"

#include <cerrno>
#include <cstring>
#include <fstream>
#include <sstream>
#include <thread>

#include "content_error.h"

namespace content {

namespace fs = std::filesystem;

std::string read_file(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) throw ContentError(path.string() + ": cannot open (" + std::strerror(errno) + ")");
  std::ostringstream bytes;
  bytes << in.rdbuf();
  // An empty file is no error: it leaves `in` without the bad state and gives an empty string.
  if (in.bad()) throw ContentError(path.string() + ": read failed");
  return bytes.str();
}

fs::path prepare_temporary(const fs::path& path) {
  std::error_code error;
  fs::create_directories(path.parent_path(), error);
  if (error)
    throw ContentError(path.parent_path().string() + ": cannot create folder (" + error.message() + ")");
  std::ostringstream name;
  // The thread id keeps two threads that write the same path from sharing a temporary file.
  name << path.filename().string() << ".tmp" << std::this_thread::get_id();
  return path.parent_path() / name.str();
}

void commit_temporary(const fs::path& temporary, const fs::path& path) {
  std::error_code error;
  fs::rename(temporary, path, error);
  if (error) {
    // A separate error code, so that a failed removal does not replace the reason the rename
    // failed.
    std::error_code ignored;
    fs::remove(temporary, ignored);
    throw ContentError(path.string() + ": cannot write (" + error.message() + ")");
  }
}

void write_file(const fs::path& path, std::string_view bytes) {
  const fs::path temporary = prepare_temporary(path);
  {
    // The inner block closes the stream before the rename.
    std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
    if (!out) throw ContentError(temporary.string() + ": cannot create (" + std::strerror(errno) + ")");
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    if (!out.flush()) throw ContentError(temporary.string() + ": write failed");
  }
  commit_temporary(temporary, path);
}

void copy_file_atomically(const fs::path& from, const fs::path& to) { write_file(to, read_file(from)); }

}  // namespace content
