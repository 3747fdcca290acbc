// The picture path over one input: the header check and decoding, whole and fitted to a bound, as the
// window, the screenshot and the scratch cards read pictures.
#include <cstddef>
#include <cstdint>
#include <string>

#include "engine/resources.h"
#include "fuzz_input.h"
#include "platform/draw/picture_loader.h"
#include "platform/draw/picture_pixels.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  // Named as a JPEG and as a PNG: the decoder is chosen by what the file holds, not by its name.
  for (const char* name : {"picture.png", "picture.jpg"}) {
    std::string file = writeInput(data, size, name);
    for (SDL_Point bound : {SDL_Point{}, SDL_Point{64, 48}}) {
      draw::DecodedPicture picture = draw::decodePicture(file, bound);
      if (picture.surface && (picture.surface->w > engine::kLargestPictureSide ||
                              picture.surface->h > engine::kLargestPictureSide))
        __builtin_trap();
      SDL_FreeSurface(picture.surface);
    }
    engine::Sprite sprite;
    sprite.file = file;
    draw::loadPicture(sprite, 32, 32);
  }
  return 0;
}
