#include "platform/draw/jpeg_reader.h"

#include <jpeglib.h>

#include <algorithm>
#include <csetjmp>
#include <cstdio>

#ifndef JCS_EXTENSIONS
#error "libjpeg-turbo's colour space extensions are needed"
#endif

namespace draw {

namespace {

// libjpeg reports a fault by calling error_exit, which must not return: it jumps back to readJpeg.
struct Failure {
  jpeg_error_mgr manager;
  std::jmp_buf jump;
};

[[noreturn]] void failed(j_common_ptr info) {
  char message[JMSG_LENGTH_MAX];
  info->err->format_message(info, message);
  SDL_SetError("%s", message);
  std::longjmp(reinterpret_cast<Failure*>(info->err)->jump, 1);
}
void quiet(j_common_ptr) {}

// A progressive picture is decoded anew with every scan: a small file of thousands of scans would keep the
// decoder busy for minutes. The game's pictures have a dozen at most.
constexpr int kMostScans = 64;
void countScans(j_common_ptr info) {
  if (reinterpret_cast<j_decompress_ptr>(info)->input_scan_number <= kMostScans) return;
  SDL_SetError("more than %d scans", kMostScans);
  std::longjmp(reinterpret_cast<Failure*>(info->err)->jump, 1);
}

// Eighths of the whole size: enough for the picture, fitted into the bound, to lose nothing. Only halvings
// are taken: libjpeg-turbo decodes those with its fast code, and the others slower than the whole picture.
unsigned eighthsFor(unsigned width, unsigned height, SDL_Point bound) {
  if (bound.x <= 0 || bound.y <= 0) return 8;
  double scale = std::min(bound.x / static_cast<double>(width), bound.y / static_cast<double>(height));
  unsigned eighths = 8;
  while (eighths > 1 && scale <= eighths / 2 / 8.0) eighths /= 2;
  return eighths;
}

// Plain C below: no destructor may be skipped by the jump.
SDL_Surface* decode(std::FILE* in, SDL_Point bound) {
  jpeg_decompress_struct info;
  Failure failure;
  info.err = jpeg_std_error(&failure.manager);
  failure.manager.error_exit = failed;
  failure.manager.output_message = quiet;
  SDL_Surface* volatile surface = nullptr;
  if (setjmp(failure.jump)) {
    jpeg_destroy_decompress(&info);
    SDL_FreeSurface(surface);
    return nullptr;
  }
  jpeg_create_decompress(&info);
  jpeg_progress_mgr progress{};
  progress.progress_monitor = countScans;
  info.progress = &progress;
  jpeg_stdio_src(&info, in);
  jpeg_read_header(&info, TRUE);
  info.out_color_space = JCS_EXT_BGRA;  // SDL_PIXELFORMAT_BGRA32, which is ARGB8888 on this byte order
  info.scale_num = eighthsFor(info.image_width, info.image_height, bound);
  info.scale_denom = 8;
  jpeg_start_decompress(&info);
  surface = SDL_CreateRGBSurfaceWithFormat(0, static_cast<int>(info.output_width),
                                           static_cast<int>(info.output_height), 32, SDL_PIXELFORMAT_BGRA32);
  if (!surface) std::longjmp(failure.jump, 1);
  while (info.output_scanline < info.output_height) {
    JSAMPROW row = static_cast<JSAMPLE*>(surface->pixels) + info.output_scanline * surface->pitch;
    jpeg_read_scanlines(&info, &row, 1);
  }
  jpeg_finish_decompress(&info);
  jpeg_destroy_decompress(&info);
  return surface;
}

}  // namespace

SDL_Surface* readJpeg(const std::string& file, SDL_Point bound) {
  std::FILE* in = std::fopen(file.c_str(), "rb");
  if (!in) return nullptr;
  SDL_Surface* surface = decode(in, bound);
  std::fclose(in);
  return surface;
}

}  // namespace draw
