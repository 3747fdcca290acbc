#pragma once
#include <string>

namespace sdl {

// Holds back what libraries write on stderr while it lives (ALSA and OpenAL Soft describe every device
// they fail to open) and gives it back as text, so that the game can say in one line what it means.
class StderrCapture {
 public:
  StderrCapture();
  ~StderrCapture();
  StderrCapture(const StderrCapture&) = delete;
  StderrCapture& operator=(const StderrCapture&) = delete;

  // Ends the capture and returns what was written meanwhile.
  std::string release();

 private:
  int saved_ = -1;
  int file_ = -1;
};

}  // namespace sdl
