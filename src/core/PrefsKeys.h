#pragma once
#include <string>
#include <string_view>

// The fixed preference key names; each constant's value is its own name, so the constant and the literal
// name the same key.
class PrefsKeys {
 public:
  static constexpr const char* OneLoading = "OneLoading";
  static constexpr const char* OneLoading1 = "OneLoading1";
  static constexpr const char* BackGame = "BackGame";
  static constexpr const char* ActiveWordLvlPn = "ActiveWordLvlPn";
  static constexpr const char* ItemLetterGameLvl = "ItemLetterGameLvl";
  static constexpr const char* ActiveFindWordLvlPn = "ActiveFindWordLvlPn";
  static constexpr const char* FindWordGameLvl = "FindWordGameLvl";
  static constexpr const char* FirstStart = "FirstStart";
  static constexpr const char* GameCatalog = "GameCatalog";
  static constexpr const char* GameCatalogHome = "GameCatalogHome";
  static constexpr const char* PathGameLvl = "PathGameLvl";
  static constexpr const char* CurrentLevel = "CurrentLevel";
  static constexpr const char* ReturnHome = "ReturnHome";
  static constexpr const char* PassGameCount = "PassGameCount";
  static constexpr const char* StickerCount = "StickerCount";
  static constexpr const char* PlacedStickers = "PlacedStickers";
  static constexpr const char* AllStarCount = "AllStarCount";
  static constexpr const char* AllLevelsPassed = "AllLevelsPassed";
  static constexpr const char* FirstLetterPassed = "FirstLetterPassed";
  static constexpr const char* ActiveScratchLvlPn = "ActiveScratchLvlPn";
  static constexpr const char* ActivePuzzleLvlPn = "ActivePuzzleLvlPn";
  static constexpr const char* KidsGames = "KidsGames";
};

// A key made of a prefix and an index written in decimal without leading zeros: ("STICKER_OPEN", 7)
// gives "STICKER_OPEN7".
inline std::string composedKey(std::string_view prefix, int index) {
  return std::string(prefix) + std::to_string(index);
}
