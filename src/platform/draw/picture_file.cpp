#include "platform/draw/picture_file.h"

#include <SDL_image.h>

#include <algorithm>
#include <cstdint>
#include <fstream>
#include <iterator>

#include "engine/resources.h"
#include "platform/draw/jpeg_reader.h"

namespace draw {

namespace {
PictureKind kindBySignature(const std::string& file) {
  static constexpr unsigned char kPng[] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
  static constexpr unsigned char kJpeg[] = {0xFF, 0xD8, 0xFF};
  unsigned char head[sizeof kPng] = {};
  std::ifstream in(file, std::ios::binary);
  in.read(reinterpret_cast<char*>(head), sizeof head);
  if (std::equal(std::begin(kPng), std::end(kPng), head)) return PictureKind::png;
  if (std::equal(std::begin(kJpeg), std::end(kJpeg), head)) return PictureKind::jpeg;
  return PictureKind::refused;
}

uint32_t be32(const unsigned char* p) { return uint32_t(p[0]) << 24 | p[1] << 16 | p[2] << 8 | p[3]; }

// Whether every chunk of a PNG lies inside the file, up to its end chunk. SDL_image reads on past the end of
// a file without noticing, so a chunk that claims more than the file holds would have libpng decode what it
// never read, for minutes.
bool pngChunksInside(const std::string& file) {
  std::ifstream in(file, std::ios::binary | std::ios::ate);
  uint64_t size = static_cast<uint64_t>(in.tellg());
  unsigned char head[8];
  for (uint64_t at = 8; at + 12 <= size; at += 12 + be32(head)) {
    in.seekg(static_cast<std::streamoff>(at));
    if (!in.read(reinterpret_cast<char*>(head), 8) || be32(head) > size - at - 12) return false;
    if (std::equal(head + 4, head + 8, "IEND")) return true;
  }
  return false;
}

PictureKind refuse(const std::string& why) {
  SDL_SetError("%s", why.c_str());
  return PictureKind::refused;
}
}  // namespace

PictureKind checkPictureFile(const std::string& file) {
  PictureKind kind = kindBySignature(file);
  if (kind == PictureKind::refused) return refuse("neither a PNG nor a JPEG picture");
  int width = 0, height = 0;
  if (!(kind == PictureKind::png ? engine::readPngSize : engine::readJpegSize)(file, width, height))
    return refuse("its header gives no size");
  if (std::string why = engine::pictureBeyondLimits(width, height); !why.empty()) return refuse(why);
  if (kind == PictureKind::png && !pngChunksInside(file))
    return refuse("it is cut short or has no end chunk");
  return kind;
}

SDL_Surface* readPictureFile(const std::string& file, PictureKind kind) {
  if (kind == PictureKind::jpeg) return readJpeg(file, {});
  if (kind != PictureKind::png) return nullptr;
  SDL_RWops* in = SDL_RWFromFile(file.c_str(), "rb");
  if (!in) return nullptr;
  SDL_Surface* read = IMG_LoadPNG_RW(in);
  SDL_RWclose(in);
  return read;
}

}  // namespace draw
