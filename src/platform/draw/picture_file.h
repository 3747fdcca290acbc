#pragma once
#include <SDL.h>

#include <string>

namespace draw {

enum class PictureKind { refused, png, jpeg };

// The kind of a picture file by its signature, once its header shows a size the game reads (at most
// engine::kLargestPictureSide a side). Anything else, whatever its name, is refused with SDL's error saying
// why: no decoder sees a file that is not a PNG or a JPEG, and none is asked to build a picture too large.
PictureKind checkPictureFile(const std::string& file);

// Reads a checked picture through the one decoder of its kind (a JPEG through readJpeg, which also refuses
// one of too many scans); null with SDL's error set when it cannot.
SDL_Surface* readPictureFile(const std::string& file, PictureKind kind);

}  // namespace draw
