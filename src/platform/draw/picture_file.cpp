#include "platform/draw/picture_file.h"

#include <SDL_image.h>

#include <algorithm>
#include <fstream>
#include <iterator>

#include "engine/resources.h"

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
  return kind;
}

SDL_Surface* readPictureFile(const std::string& file, PictureKind kind) {
  if (kind == PictureKind::refused) return nullptr;
  SDL_RWops* in = SDL_RWFromFile(file.c_str(), "rb");
  if (!in) return nullptr;
  SDL_Surface* read = kind == PictureKind::png ? IMG_LoadPNG_RW(in) : IMG_LoadJPG_RW(in);
  SDL_RWclose(in);
  return read;
}

}  // namespace draw
