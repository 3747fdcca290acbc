/*
 * Writes plain one-colour pictures into a temporary folder and checks how they come back: decoded
 * straight from the file, held as textures by the cache, and read ahead by the loader. The bound
 * passed along is the size a picture is to be shown at, and {0, 0} sets no limit. Surfaces from
 * decodePicture and take are freed here by the caller, while textures stay with the cache and must
 * not outlive its renderer.
 */
#include "platform/draw/picture_cache.h"

#include <SDL_image.h>
#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "engine/resources.h"
#include "engine/support/temp_folder.h"
#include "platform/draw/picture_loader.h"

namespace draw {
namespace {

// A picture of w x h pixels, every one of them covering what lies behind (alpha 255) or not.
std::string writePicture(TempFolder& folder, const std::string& name, int w, int h, bool opaque) {
  // The 24-bit format has no alpha channel, so the PNG is written without one; the 32-bit picture
  // is half transparent throughout.
  SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, w, h, opaque ? 24 : 32,
                                                  opaque ? SDL_PIXELFORMAT_RGB24 : SDL_PIXELFORMAT_RGBA32);
  SDL_FillRect(s, nullptr, SDL_MapRGBA(s->format, 200, 100, 50, opaque ? 255 : 128));
  std::string file = folder.file(name + ".png");
  // EXPECT rather than ASSERT, because a fatal assertion can't be used in a function that returns
  // a value.
  EXPECT_EQ(IMG_SavePNG(s, file.c_str()), 0) << IMG_GetError();
  SDL_FreeSurface(s);
  return file;
}

// Gives 0 when the query fails, which matches none of the widths expected below.
int widthOf(SDL_Texture* texture) {
  int w = 0;
  SDL_QueryTexture(texture, nullptr, nullptr, &w, nullptr);
  return w;
}

TEST(DecodePicture, OnlyAnOpaquePictureLargerThanItIsShownIsMadeSmaller) {
  TempFolder folder;
  struct Case {
    const char* what;
    bool opaque;
    SDL_Point bound;
    int width, height;
  };
  // The picture keeps its proportions and the tighter side decides: 600 x 300 within 200 x 200
  // allows a third by width and two thirds by height, so it becomes 200 x 100. A picture with
  // transparency stays at 600 x 300 even under a bound of 200 x 100.
  const Case cases[] = {
      {"opaque, shown at a third", true, {200, 200}, 200, 100},
      {"opaque, shown at its size", true, {610, 300}, 600, 300},
      {"opaque, no bound", true, {0, 0}, 600, 300},
      {"with transparency", false, {200, 100}, 600, 300},
  };
  for (const Case& c : cases) {
    std::string file = writePicture(folder, c.opaque ? "opaque" : "clear", 600, 300, c.opaque);
    DecodedPicture picture = decodePicture(file, c.bound);
    ASSERT_TRUE(picture.surface) << c.what;
    EXPECT_EQ(picture.opaque, c.opaque) << c.what;
    EXPECT_EQ(picture.surface->w, c.width) << c.what;
    EXPECT_EQ(picture.surface->h, c.height) << c.what;
    EXPECT_EQ(picture.surface->format->format, SDL_PIXELFORMAT_ARGB8888) << c.what;
    SDL_FreeSurface(picture.surface);
  }
}

TEST(DecodePicture, AJpegIsReadAtTheSizeItIsShownAtAndABrokenOneNotAtAll) {
  TempFolder folder;
  SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, 600, 300, 24, SDL_PIXELFORMAT_RGB24);
  SDL_FillRect(s, nullptr, SDL_MapRGB(s->format, 40, 160, 220));
  std::string file = folder.file("bg.jpg");
  ASSERT_EQ(IMG_SaveJPG(s, file.c_str(), 95), 0) << IMG_GetError();
  SDL_FreeSurface(s);
  struct Case {
    SDL_Point bound;
    int width, height;
  };
  // The last case has a bound twice the picture's size and still expects 600 x 300: a bound never
  // enlarges.
  for (const Case& c : {Case{{200, 200}, 200, 100}, Case{{450, 225}, 450, 225}, Case{{0, 0}, 600, 300},
                        Case{{1200, 600}, 600, 300}}) {
    DecodedPicture picture = decodePicture(file, c.bound);
    ASSERT_TRUE(picture.surface) << c.bound.x;
    EXPECT_TRUE(picture.opaque);
    EXPECT_EQ(picture.surface->w, c.width) << c.bound.x;
    EXPECT_EQ(picture.surface->h, c.height) << c.bound.x;
    EXPECT_EQ(picture.surface->format->format, SDL_PIXELFORMAT_ARGB8888);
    Uint8 r, g, b, a;
    SDL_GetRGBA(static_cast<Uint32*>(picture.surface->pixels)[0], picture.surface->format, &r, &g, &b, &a);
    // JPEG is lossy, so the colour may be off by a few steps; alpha is not stored in the file and
    // must come out as exactly 255.
    EXPECT_NEAR(r, 40, 4);
    EXPECT_NEAR(g, 160, 4);
    EXPECT_NEAR(b, 220, 4);
    EXPECT_EQ(a, 255);
    SDL_FreeSurface(picture.surface);
  }
  // Starts with the JPEG start marker but holds no image. The temporary stream closes at the end
  // of this statement, so the file is complete before it is decoded.
  std::ofstream(folder.file("broken.jpg")) << "\xff\xd8 not really";
  EXPECT_FALSE(decodePicture(folder.file("broken.jpg"), {100, 100}).surface);
}

// A background read (ahead or not) for a small window is read again whole when the window grows, and kept
// when it shrinks again.
TEST(PictureCache, APictureReadSmallIsReadAgainWholeWhenDrawnLarger) {
  TempFolder folder;
  engine::Sprite sprite;
  sprite.path = "Sprites/bg";
  sprite.file = writePicture(folder, "bg", 600, 300, true);
  sprite.width = 600;
  sprite.height = 300;
  SDL_Surface* target = SDL_CreateRGBSurfaceWithFormat(0, 64, 64, 32, SDL_PIXELFORMAT_ARGB8888);
  SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(target);
  {
    // Declared before the cache, which holds a pointer to it, so that it is destroyed after the
    // cache.
    PictureLoader loader;
    loader.prefetch(sprite.file, {300, 150});
    PictureCache cache(renderer, &loader);
    const PictureCache::Picture* picture = cache.get(sprite, {300, 150});
    ASSERT_TRUE(picture);
    EXPECT_TRUE(picture->opaque);
    EXPECT_EQ(widthOf(picture->texture), 300);
    // The height of 400 would allow more, but the width of 300 still limits the picture to half
    // size, so the texture already held will do.
    EXPECT_EQ(widthOf(cache.get(sprite, {300, 400})->texture), 300) << "no wider than the window's width";
    EXPECT_EQ(widthOf(cache.get(sprite, {600, 300})->texture), 600);
    EXPECT_EQ(widthOf(cache.get(sprite, {300, 150})->texture), 600) << "kept whole once read whole";
  }
  {
    PictureCache cache(renderer);
    EXPECT_EQ(widthOf(cache.get(sprite, {150, 75})->texture), 150);
    // 152 is about 1.3 percent over the 150 held and is let pass; 160 is nearly 7 percent over and
    // brings the whole 600, not a second reduced copy.
    EXPECT_EQ(widthOf(cache.get(sprite, {152, 76})->texture), 150) << "a pixel more needs no new read";
    EXPECT_EQ(widthOf(cache.get(sprite, {160, 80})->texture), 600);
  }
  // Both caches are gone by now, so no texture is still in use when the renderer goes, and the
  // surface it draws on goes last.
  SDL_DestroyRenderer(renderer);
  SDL_FreeSurface(target);
}

// What is read ahead is handed over once and counts as ready; a picture asked for before it was read ahead,
// or never asked for, is read on the spot and said to be.
TEST(PictureLoader, HandsOverWhatItReadAndNamesWhatHadToBeReadOnTheSpot) {
  TempFolder folder;
  std::vector<std::string> files;
  for (int i = 0; i < 40; ++i) files.push_back(writePicture(folder, "p" + std::to_string(i), 200, 100, false));
  PictureLoader loader;
  for (const std::string& file : files) loader.prefetch(file, {100, 50});
  // Taken straight after queueing, so it may or may not have been started; the test accepts both
  // outcomes at the end.
  DecodedPicture last = loader.take(files.back(), {100, 50});
  ASSERT_TRUE(last.surface);
  SDL_FreeSurface(last.surface);
  // Without this wait, some of the other 39 could still be unread when taken and would turn up in
  // the list of pictures read on the spot.
  loader.finish();
  for (size_t i = 0; i + 1 < files.size(); ++i) {
    DecodedPicture picture = loader.take(files[i], {100, 50});
    ASSERT_TRUE(picture.surface) << files[i];
    SDL_FreeSurface(picture.surface);
  }
  std::string unasked = writePicture(folder, "unasked", 20, 20, true);
  SDL_FreeSurface(loader.take(unasked).surface);
  SDL_FreeSurface(loader.take(files.front()).surface);  // taken already: read again
  std::vector<std::string> onTheSpot = {unasked, files.front()};
  // The list follows the order of the takes. Two names mean the last file was read ahead in time;
  // three mean it was read on the spot, and as it was taken first it belongs at the front.
  if (loader.readOnTheSpot().size() == 3) onTheSpot.insert(onTheSpot.begin(), files.back());  // had not begun
  EXPECT_EQ(loader.readOnTheSpot(), onTheSpot);
}

}  // namespace
}  // namespace draw
