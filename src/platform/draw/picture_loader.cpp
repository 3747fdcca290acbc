#include "platform/draw/picture_loader.h"

#include <SDL_image.h>

#include "engine/resources.h"
#include "engine/ui/image.h"
#include "engine/world.h"

namespace draw {

namespace {
SDL_Surface* decode(const std::string& file) {
  SDL_Surface* read = IMG_Load(file.c_str());
  if (!read) return nullptr;
  SDL_Surface* converted = SDL_ConvertSurfaceFormat(read, SDL_PIXELFORMAT_ARGB8888, 0);
  SDL_FreeSurface(read);
  return converted;
}
}  // namespace

// SDL_image sets up its decoders on first use; that happens here, on one thread.
PictureLoader::PictureLoader() { IMG_Init(IMG_INIT_PNG | IMG_INIT_JPG); }

PictureLoader::~PictureLoader() {
  for (auto& [file, surface] : pending_)
    if (SDL_Surface* s = surface.get()) SDL_FreeSurface(s);
}

void PictureLoader::prefetch(const std::string& file) {
  if (file.empty() || pending_.count(file)) return;
  pending_.emplace(file, std::async(std::launch::async, decode, file));
}

SDL_Surface* PictureLoader::take(const std::string& file) {
  auto it = pending_.find(file);
  if (it == pending_.end()) return nullptr;
  SDL_Surface* surface = it->second.get();
  pending_.erase(it);
  return surface;
}

void prefetchShownPictures(const engine::World& world, PictureLoader& loader) {
  world.forEachActive([&](engine::GameObject& object) {
    if (auto* image = object.GetComponent<engine::Image>(); image && image->enabled() && image->sprite)
      loader.prefetch(image->sprite->file);
  });
}

}  // namespace draw
