/*
 * Opens fonts from files mapped into memory and keeps one face per file, resized on demand. The
 * mappings are shared by the whole program under a mutex, while the faces belong to a Fonts
 * object, which has no lock of its own. A request goes from get through open to openFontFile, and
 * failures are remembered at both levels, so a bad file is not tried for every label. SDL_ttf has
 * to be running before a face is opened, and faces are closed before it is shut down.
 */
#include "platform/draw/fonts.h"

#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <mutex>
#include <span>

#include "engine/log.h"

namespace draw {

namespace {
constexpr int kEmojiSize = 109;  // the one size of the colour emoji font

// The bytes of a font file, mapped, or why they cannot be.
struct MappedFile {
  // Empty exactly when mapping failed; `error` then says why.
  std::span<const std::byte> bytes;
  std::string error;
};

MappedFile mapFile(const std::string& file) {
  int fd = open(file.c_str(), O_RDONLY | O_CLOEXEC);
  struct stat st {};
  void* bytes = MAP_FAILED;
  // mmap refuses a length of zero, so an empty file is kept out here and named as such in the
  // message below.
  if (fd >= 0 && fstat(fd, &st) == 0 && S_ISREG(st.st_mode) && st.st_size > 0)
    bytes = mmap(nullptr, static_cast<size_t>(st.st_size), PROT_READ, MAP_PRIVATE, fd, 0);
  // Saved before close, which may overwrite errno. The mapping itself outlives the descriptor.
  int error = errno;
  if (fd >= 0) close(fd);
  if (bytes == MAP_FAILED)
    return {{}, "cannot read " + file + ": " + (fd >= 0 && st.st_size == 0 ? "empty" : std::strerror(error))};
  return {{static_cast<const std::byte*>(bytes), static_cast<size_t>(st.st_size)}, {}};
}
}  // namespace

TTF_Font* openFontFile(const std::string& file, int pixels) {
  static std::mutex mutex;
  static std::map<std::string, MappedFile> mapped;
  MappedFile font;
  {
    std::lock_guard lock(mutex);
    auto it = mapped.find(file);
    // Mapping under the lock keeps two threads from mapping one file twice. A failure is stored as
    // well, so the file is not tried again while the program runs.
    if (it == mapped.end()) it = mapped.emplace(file, mapFile(file)).first;
    font = it->second;
  }
  if (font.bytes.empty()) {
    SDL_SetError("%s", font.error.c_str());
    return nullptr;
  }
  // SDL_ttf goes on reading glyphs from this memory while the face is open, which is why the
  // mapping is never undone. The 1 below hands over only the SDL_RWops, to be closed with the
  // font.
  SDL_RWops* memory = SDL_RWFromConstMem(font.bytes.data(), static_cast<int>(font.bytes.size()));
  return memory ? TTF_OpenFontRW(memory, 1, pixels) : nullptr;
}

Fonts::Fonts() {
  ready_ = TTF_Init() == 0;
  if (!ready_)
    engine::logError(std::string("cannot start SDL_ttf: ") + TTF_GetError() + "; no text is drawn");
}

Fonts::~Fonts() {
  // Faces must be closed while SDL_ttf still runs.
  clear();
  if (emoji_) TTF_CloseFont(emoji_);
  if (ready_) TTF_Quit();
}

TTF_Font* Fonts::get(const std::string& file, int pixels) {
  if (!ready_ || pixels <= 0) return nullptr;
  if (auto it = fonts_.find(file); it != fonts_.end()) {
    Sized& sized = it->second;
    // A null font marks a file that failed before. The fallback's own failure ends here, or the
    // call would repeat itself forever.
    if (!sized.font) return file == kFallbackFont ? nullptr : get(kFallbackFont, pixels);
    if (sized.pixels != pixels) {
      if (TTF_SetFontSize(sized.font, pixels) != 0) return nullptr;
      // Noted only after the change succeeded, so a failed resize is tried again next time.
      sized.pixels = pixels;
    }
    return sized.font;
  }
  TTF_Font* font = open(file, pixels);
  // A failure is stored as null under its own name, not as the fallback's face, which clear would
  // then close twice.
  fonts_[file] = {font, pixels};
  if (!font && file != kFallbackFont) return get(kFallbackFont, pixels);
  return font;
}

TTF_Font* Fonts::open(const std::string& file, int pixels) {
  TTF_Font* font = openFontFile(file, pixels);
  if (font) {
    // The game's letters are large, where smoothing alone draws them well; running the font's hinting
    // program for every size and glyph made the first screen's text twice as slow to lay out.
    TTF_SetFontHinting(font, TTF_HINTING_NONE);
    return font;
  }
  std::string instead =
      file == kFallbackFont ? "; no text is drawn" : std::string("; using ") + kFallbackFont;
  engine::logError("cannot open the font " + file + ": " + TTF_GetError() + instead);
  return nullptr;
}

TTF_Font* Fonts::emoji() {
  if (ready_ && !emojiTried_) {
    // Set before the attempt, so a missing emoji font is looked for and logged once.
    emojiTried_ = true;
    emoji_ = openFontFile(kEmojiFont, kEmojiSize);
    if (!emoji_) engine::logDebug(std::string("no colour emoji font: ") + TTF_GetError());
  }
  return emoji_;
}

// For text of 218 pixels the scale is 218 / 109 = 2.
float Fonts::emojiScale(int pixels) { return static_cast<float>(pixels) / kEmojiSize; }

// Pointers handed out by get are dead after this. The emoji face stays open, since its size never
// changes.
void Fonts::clear() {
  for (auto& [file, sized] : fonts_)
    if (sized.font) TTF_CloseFont(sized.font);
  fonts_.clear();
}

}  // namespace draw
