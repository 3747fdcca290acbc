#include "platform/sdl/stderr_capture.h"

#include <unistd.h>

#include <cstdio>
#include <cstdlib>

namespace sdl {

// When no temporary file can be made, stderr stays as it is and nothing is captured.
StderrCapture::StderrCapture() {
  char name[] = "/tmp/bukva-stderr-XXXXXX";
  file_ = mkstemp(name);
  if (file_ < 0) return;
  unlink(name);
  std::fflush(stderr);
  saved_ = dup(STDERR_FILENO);
  if (saved_ < 0 || dup2(file_, STDERR_FILENO) < 0) {
    if (saved_ >= 0) close(saved_);
    close(file_);
    saved_ = file_ = -1;
  }
}

StderrCapture::~StderrCapture() { release(); }

std::string StderrCapture::release() {
  if (saved_ < 0) return {};
  std::fflush(stderr);
  dup2(saved_, STDERR_FILENO);
  close(saved_);
  saved_ = -1;
  std::string text;
  char chunk[512];
  lseek(file_, 0, SEEK_SET);
  for (ssize_t n; (n = read(file_, chunk, sizeof chunk)) > 0;) text.append(chunk, static_cast<size_t>(n));
  close(file_);
  file_ = -1;
  return text;
}

}  // namespace sdl
