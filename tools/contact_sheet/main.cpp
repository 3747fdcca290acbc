// contact_sheet CONTENT_DIR OUT.png: every word of the levels with its picture as the games show it,
// and under it the letter and the word, in rows of sixteen.
#include <SDL.h>
#include <SDL_image.h>
#include <SDL_ttf.h>

#include <fstream>
#include <iostream>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

namespace {

// Each picture square is centred in its cell with a margin of (170 - 160) / 2 = 5 pixels, and a
// row with its caption strip is 170 + 26 = 196 pixels high.
constexpr int kCell = 170, kPicture = 160, kCaption = 26, kColumns = 16;
constexpr const char* kFont = "/usr/share/fonts/truetype/noto/NotoSans-Regular.ttf";

struct Cell {
  std::string caption;
  SDL_Surface* picture;  // null when the picture is missing: the cell stays empty
};

// Parsing runs with exceptions off, so a missing or malformed levels.json yields a value that is
// not an object, and the list comes back empty. The caller owns the surfaces in the cells and must
// free them.
std::vector<Cell> cellsOf(const std::string& content) {
  std::ifstream in(content + "/levels.json");
  const auto levels = nlohmann::json::parse(in, nullptr, false);
  std::vector<Cell> cells;
  if (!levels.is_object() || !levels.contains("levels")) return cells;
  for (const auto& level : levels["levels"]) {
    const auto words = level.value("words", std::vector<std::string>{});
    const auto sprites = level.value("sprites", std::vector<std::string>{});
    // Words and sprites are paired by index up to the shorter list, so a word with no sprite entry
    // gets no cell at all, unlike one whose image fails to load.
    for (size_t k = 0; k < words.size() && k < sprites.size(); ++k)
      cells.push_back({level.value("word", "") + ": " + words[k],
                       IMG_Load((content + "/" + sprites[k] + ".png").c_str())});
  }
  return cells;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3) {
    std::cerr << "usage: contact_sheet CONTENT_DIR OUT.png" << std::endl;
    return 2;
  }
  if (TTF_Init() != 0) {
    std::cerr << "contact_sheet: " << TTF_GetError() << std::endl;
    return 1;
  }
  TTF_Font* font = TTF_OpenFont(kFont, 20);
  const std::vector<Cell> cells = cellsOf(argv[1]);
  // Stopping on an empty list also keeps the sheet below from being created with no rows.
  if (!font || cells.empty()) {
    std::cerr << "contact_sheet: no font " << kFont << " or no levels.json in " << argv[1] << std::endl;
    return 1;
  }
  // Rounds up so that a part-filled last row still gets its space: 17 cells give (17 + 15) / 16 =
  // 2 rows.
  const int rows = (static_cast<int>(cells.size()) + kColumns - 1) / kColumns;
  SDL_Surface* sheet = SDL_CreateRGBSurfaceWithFormat(0, kColumns * kCell, rows * (kCell + kCaption), 32,
                                                      SDL_PIXELFORMAT_RGBA32);
  SDL_FillRect(sheet, nullptr, SDL_MapRGBA(sheet->format, 235, 235, 235, 255));
  for (size_t i = 0; i < cells.size(); ++i) {
    const int x = static_cast<int>(i % kColumns) * kCell,
              y = static_cast<int>(i / kColumns) * (kCell + kCaption);
    if (SDL_Surface* picture = cells[i].picture) {
      SDL_Rect at{x + (kCell - kPicture) / 2, y + (kCell - kPicture) / 2, kPicture, kPicture};
      // The picture is stretched to the square whatever its own proportions, then freed, since
      // nothing reads the cell's surface again.
      SDL_BlitScaled(picture, nullptr, sheet, &at);
      SDL_FreeSurface(picture);
    }
    if (SDL_Surface* text = TTF_RenderUTF8_Blended(font, cells[i].caption.c_str(), SDL_Color{0, 0, 0, 255})) {
      SDL_Rect at{x + 4, y + kCell - 2, text->w, text->h};
      SDL_BlitSurface(text, nullptr, sheet, &at);
      SDL_FreeSurface(text);
    }
  }
  const bool saved = IMG_SavePNG(sheet, argv[2]) == 0;
  std::cout << cells.size() << " pictures" << (saved ? " on " : ", cannot write ") << argv[2] << std::endl;
  SDL_FreeSurface(sheet);
  TTF_CloseFont(font);
  TTF_Quit();
  return saved ? 0 : 1;
}
