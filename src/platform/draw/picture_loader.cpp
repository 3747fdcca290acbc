#include "platform/draw/picture_loader.h"

#include <SDL_image.h>

#include <algorithm>
#include <cmath>

#include "engine/resources.h"
#include "engine/ui/image.h"
#include "engine/world.h"
#include "platform/draw/jpeg_reader.h"
#include "platform/draw/picture_file.h"
#include "platform/draw/scene_renderer.h"

namespace draw {

namespace {
// True means that transparency is possible, not that a clear pixel was found: the format is
// examined, not the pixels.
bool hasTransparency(const SDL_Surface* s) {
  return SDL_ISPIXELFORMAT_ALPHA(s->format->format) || s->format->palette ||
         SDL_HasColorKey(const_cast<SDL_Surface*>(s));
}

// Smaller than it is by more than a few pixels' worth: a picture shown at about its size is left alone.
bool exceeds(const SDL_Surface* s, SDL_Point bound) {
  return bound.x > 0 && bound.y > 0 && (s->w > bound.x * 1.05 || s->h > bound.y * 1.05);
}

SDL_Surface* shrunkInto(SDL_Surface* s, SDL_Point bound) {
  // The smaller ratio keeps the proportions: 4000 x 2000 in a bound of 1000 x 1000 has scale 0.25
  // and becomes 1000 x 500.
  double scale = std::min(static_cast<double>(bound.x) / s->w, static_cast<double>(bound.y) / s->h);
  int w = std::max(1, static_cast<int>(std::lround(s->w * scale)));
  int h = std::max(1, static_cast<int>(std::lround(s->h * scale)));
  SDL_Surface* small = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, s->format->format);
  if (small && SDL_SoftStretchLinear(s, nullptr, small, nullptr) == 0) return small;
  SDL_FreeSurface(small);
  return nullptr;
}
}  // namespace

// A JPEG has no transparency; a PNG is read by SDL_image and converted.
DecodedPicture decodePicture(const std::string& file, SDL_Point bound) {
  PictureKind kind = checkPictureFile(file);
  if (kind == PictureKind::refused) return {};
  SDL_Surface* converted = nullptr;
  bool opaque = true;
  if (kind == PictureKind::jpeg) {
    converted = readJpeg(file, bound);
  } else {
    SDL_Surface* read = readPictureFile(file, kind);
    if (!read) return {};
    opaque = !hasTransparency(read);
    converted = SDL_ConvertSurfaceFormat(read, SDL_PIXELFORMAT_ARGB8888, 0);
    SDL_FreeSurface(read);
  }
  if (converted && opaque && exceeds(converted, bound)) {
    if (SDL_Surface* small = shrunkInto(converted, bound)) {
      SDL_FreeSurface(converted);
      converted = small;
    }
  }
  return {converted, opaque};
}

SDL_Point boundOf(SDL_FPoint drawn) {
  return {static_cast<int>(std::ceil(drawn.x)), static_cast<int>(std::ceil(drawn.y))};
}

namespace {
// Enough to read the first screen's few pictures side by side while leaving a core to the window.
unsigned workerCount() { return std::clamp(std::thread::hardware_concurrency() / 2, 1u, 2u); }
}  // namespace

// SDL_image sets up its decoders on first use; that happens here, on one thread.
PictureLoader::PictureLoader() {
  IMG_Init(IMG_INIT_PNG | IMG_INIT_JPG);
  for (unsigned i = 0; i < workerCount(); ++i) workers_.emplace_back([this](std::stop_token stop) { work(stop); });
}

PictureLoader::~PictureLoader() {
  for (auto& worker : workers_) worker.request_stop();
  workers_.clear();
  for (auto& [file, picture] : read_) SDL_FreeSurface(picture.surface);
}

void PictureLoader::work(std::stop_token stop) {
  std::unique_lock lock(mutex_);
  // What is still queued when the loader goes is dropped.
  while (wake_.wait(lock, stop, [&] { return !queue_.empty(); }) && !stop.stop_requested()) {
    Job job = std::move(queue_.front());
    queue_.pop_front();
    reading_.insert(job.file);
    lock.unlock();
    DecodedPicture picture = decodePicture(job.file, job.bound);
    lock.lock();
    reading_.erase(job.file);
    read_[job.file] = picture;
    done_.notify_all();
  }
}

void PictureLoader::prefetch(const std::string& file, SDL_Point bound) {
  std::lock_guard lock(mutex_);
  if (file.empty() || !asked_.insert(file).second) return;
  queue_.push_back({file, bound});
  wake_.notify_one();
}

DecodedPicture PictureLoader::take(const std::string& file, SDL_Point bound) {
  {
    std::unique_lock lock(mutex_);
    auto queued = std::find_if(queue_.begin(), queue_.end(), [&](const Job& job) { return job.file == file; });
    if (queued != queue_.end()) queue_.erase(queued);
    done_.wait(lock, [&] { return !reading_.count(file); });
    if (auto it = read_.find(file); it != read_.end()) {
      DecodedPicture picture = it->second;
      read_.erase(it);
      return picture;
    }
    readOnTheSpot_.push_back(file);
  }
  return decodePicture(file, bound);
}

void PictureLoader::finish() {
  std::unique_lock lock(mutex_);
  done_.wait(lock, [&] { return queue_.empty() && reading_.empty(); });
}

namespace {
// A glyph picture is drawn from its font, not read from a file.
void prefetchPicture(PictureLoader& loader, const engine::Image& image, const engine::WorldRect& rect, float scale) {
  if (!image.sprite || !image.sprite->glyph.empty()) return;
  loader.prefetch(image.sprite->file, boundOf({std::fabs(rect.size.x) * scale, std::fabs(rect.size.y) * scale}));
}

void prefetchBelow(const engine::GameObject& parent, const engine::WorldRect& rect, PictureLoader& loader,
                   float scale) {
  for (const auto& child : parent.children()) {
    engine::WorldRect own = child->worldRectIn(rect);
    if (auto* image = child->GetComponent<engine::Image>()) prefetchPicture(loader, *image, own, scale);
    prefetchBelow(*child, own, loader, scale);
  }
}
}  // namespace

void prefetchShownPictures(const engine::World& world, PictureLoader& loader, int width, int height,
                           bool hidden) {
  float scale = width > 0 && height > 0 ? Viewport::fit(width, height).scale : 0;
  // A JPEG has no transparency: one over the whole canvas hides what comes before it.
  const engine::GameObject* cover = nullptr;
  auto isJpeg = [](const engine::Image& image) {
    return checkPictureFile(image.sprite->file) == PictureKind::jpeg;
  };
  if (!hidden)
    world.forEachActive([&](engine::GameObject& object) {
      if (coversCanvas(object, isJpeg)) cover = &object;
    });
  bool shown = cover == nullptr;
  world.forEachActivePlaced([&](engine::GameObject& object, const engine::WorldRect& rect) {
    shown = shown || &object == cover;
    auto* image = object.GetComponent<engine::Image>();
    if (shown && image && image->enabled()) prefetchPicture(loader, *image, rect, scale);
  });
}

void prefetchScenePictures(engine::World& world, PictureLoader& loader, int width, int height) {
  float scale = width > 0 && height > 0 ? Viewport::fit(width, height).scale : 0;
  prefetchBelow(world.root(), world.root().worldRect(), loader, scale);
  // Pictures that controls switch to (a pause button's) are loaded with the scene but shown later; those
  // loaded from now on (the next scene's, a picture a tap chose) are read as soon as they are loaded.
  for (const auto& sprite : world.resources().loadedPictures()) loader.prefetch(sprite->file);
  world.resources().onPictureLoaded([&loader](const engine::Sprite& sprite) { loader.prefetch(sprite.file); });
}

}  // namespace draw
