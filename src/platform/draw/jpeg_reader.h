#pragma once
#include <SDL.h>

#include <string>

namespace draw {

// Reads a JPEG picture straight into the window's pixel format (ARGB8888), decoded at the smallest of
// libjpeg's halvings that still fills `bound` (0 x 0: whole), without the conversion a decode to RGB needs
// after. Null with SDL's error saying why when the file cannot be read as a JPEG, or when it is a progressive
// one of more scans than a picture needs (each costs a decoding of the whole).
SDL_Surface* readJpeg(const std::string& file, SDL_Point bound);

}  // namespace draw
