/*
 * Renders a world once into a surface in memory, encodes that as PNG into a byte vector and writes
 * the bytes to a file. saveScreenshot() takes these steps in order and returns at the first
 * failure with a message in `error`. The PNG goes through memorySink() and not straight to the
 * file, so that writeAll() does all the file writing and can check it.
 */
#include <SDL.h>
#include <SDL_image.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "platform/draw/scene_renderer.h"

namespace draw {

namespace {

// An SDL stream that collects what is written to it in `bytes`.
SDL_RWops* memorySink(std::vector<unsigned char>& bytes) {
  // The stream keeps a bare pointer to `bytes`, so the vector must outlive it and stay where it
  // is.
  SDL_RWops* sink = SDL_AllocRW();
  if (!sink) return nullptr;
  sink->hidden.unknown.data1 = &bytes;
  sink->write = [](SDL_RWops* self, const void* data, size_t size, size_t count) -> size_t {
    auto* out = static_cast<std::vector<unsigned char>*>(self->hidden.unknown.data1);
    auto* from = static_cast<const unsigned char*>(data);
    out->insert(out->end(), from, from + size * count);
    // SDL expects the number of objects written, not of bytes.
    return count;
  };
  sink->close = [](SDL_RWops* self) {
    SDL_FreeRW(self);
    return 0;
  };
  return sink;
}

using File = std::unique_ptr<std::FILE, decltype(&std::fclose)>;

std::string failure(const std::string& file, int reason) {
  return "cannot write " + file + ": " + std::strerror(reason);
}

// Writes the bytes and checks every step, so that a full disk is an error and not a short file.
bool writeAll(File out, const std::string& file, const std::vector<unsigned char>& bytes,
              std::string& error) {
  bool written =
      std::fwrite(bytes.data(), 1, bytes.size(), out.get()) == bytes.size() && std::fflush(out.get()) == 0;
  // Taken before fclose, which may change errno.
  int reason = errno;
  // Closing can still fail on buffered data. release() gives up ownership first, so the file is
  // not closed twice; an earlier write error keeps its own reason.
  if (std::fclose(out.release()) != 0 && written) {
    written = false;
    reason = errno;
  }
  if (!written) error = failure(file, reason);
  return written;
}

}  // namespace

bool saveScreenshot(engine::World& world, const std::string& file, int width, int height,
                    std::string& error) {
  if (width <= 0 || height <= 0) {
    error = "bad screenshot size " + std::to_string(width) + "x" + std::to_string(height);
    return false;
  }
  // Opened first: a file that cannot be written costs no drawing.
  File out(std::fopen(file.c_str(), "wb"), &std::fclose);
  if (!out) {
    error = failure(file, errno);
    return false;
  }
  std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)> surface(
      SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32), SDL_FreeSurface);
  if (!surface) {
    error = std::string("cannot make a picture to draw on: ") + SDL_GetError();
    return false;
  }
  // Declared after the surface it draws on, so it is destroyed before it.
  std::unique_ptr<SDL_Renderer, decltype(&SDL_DestroyRenderer)> renderer(
      SDL_CreateSoftwareRenderer(surface.get()), SDL_DestroyRenderer);
  if (!renderer) {
    error = std::string("cannot start the software renderer: ") + SDL_GetError();
    return false;
  }
  {
    SceneRenderer scene(renderer.get(), world);
    scene.draw(width, height);
    // SDL may still hold queued drawing commands; presenting carries them out, so the surface has
    // the finished frame before it is encoded.
    SDL_RenderPresent(renderer.get());
  }
  std::vector<unsigned char> png;
  SDL_RWops* sink = memorySink(png);
  // The 1 has SDL_image close the sink, which frees it.
  if (!sink || IMG_SavePNG_RW(surface.get(), sink, 1) != 0) {
    error = std::string("cannot make the PNG: ") + IMG_GetError();
    return false;
  }
  return writeAll(std::move(out), file, png, error);
}

}  // namespace draw
