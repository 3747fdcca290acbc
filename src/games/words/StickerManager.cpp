/*
 * Builds a sticker board on each opening from keys in the preferences store. The places come
 * first, then one piece per sticker, joined to the place with the same index, so
 * SpawnCompletePuzzles has to run before SpawnPuzzle. That index also goes into the store keys and
 * is captured by the pieces' listeners, which speak a sticker's clips on a tap or when it is
 * stuck. The tray is rescaled each frame to the pieces active in it.
 */
#include "games/words/StickerManager.h"

#include <algorithm>

#include "core/PrefsKeys.h"
#include "core/PrefsStore.h"
#include "engine/prefs.h"
#include "menu/MenuHandler.h"

namespace {
// Places beyond the picture's spots line up along its top.
constexpr int kSpareColumns = 10;
constexpr float kSpareStep = 170;

bool present(const std::shared_ptr<engine::AudioClip>& clip) { return clip && !clip->missing; }
bool hasKey(const std::string& key) { return engine::PlayerPrefs::store().HasKey(key); }
}  // namespace

void StickerManager::OnEnable() {
  MenuHandler::ClearMenuPrefKey();
  PrefsStore::SetVariable(PrefsKeys::GameCatalog, 1);
  clearBoard();
  SpawnCompletePuzzles();
  SpawnPuzzle();
  if (textEmpty) textEmpty->gameObject().SetActive(_activePuzzlePiece == 0);
  fitTray();
  bool anyStuck = std::any_of(_puzzlePieces.begin(), _puzzlePieces.end(),
                              [](auto& piece) { return piece && piece->OnCorrectPlace(); });
  // "These are your stickers: tap one and listen", once there are any.
  if (audioSource && (_activePuzzlePiece > 0 || anyStuck)) audioSource->PlayOneShot(boardPrompt);
}

void StickerManager::LateUpdate() { fitTray(); }

void StickerManager::clearBoard() {
  for (auto& piece : _puzzlePieces)
    if (piece) world().Destroy(piece->gameObject());
  for (auto& place : _correctPlaces)
    if (place) world().Destroy(place->gameObject());
  _puzzlePieces.clear();
  _correctPlaces.clear();
  _activePuzzlePiece = 0;
  StopAllRoutines();
}

engine::Vec2 StickerManager::fittedSize(const engine::Sprite* sprite) const {
  float w = sprite ? static_cast<float>(sprite->width) : 0,
        h = sprite ? static_cast<float>(sprite->height) : 0;
  if (w <= 0 || h <= 0) return {maxSize, maxSize};
  // With maxSize 150 a 300 by 200 picture becomes 150 by 100, and a 100 by 300 one 50 by 150.
  // Smaller pictures are enlarged the same way, and a square one gets maxSize on both sides.
  return {w > h ? maxSize : w * maxSize / h, h > w ? maxSize : h * maxSize / w};
}

void StickerManager::SpawnCompletePuzzles() {
  if (!correctPuzzleContent || !correctPlacePrefab) return;
  for (size_t i = 0; i < stickers.size(); ++i) {
    stickers[i].id = static_cast<int>(i);
    auto& object = world().Instantiate(correctPlacePrefab, *correctPuzzleContent);
    object.name += std::to_string(i);  // "PuzzleCorrectPlace7", for the driver and the tests
    auto* place = object.GetComponent<PuzzleCorrectPlace>();
    if (!place) continue;
    place->ID = static_cast<int>(i);
    _correctPlaces.emplace_back(place);
    place->SetSprite(stickers[i].background, fittedSize(stickers[i].background.get()));
    placeOnBoard(object, i);
  }
}

void StickerManager::placeOnBoard(engine::GameObject& place, size_t index) const {
  engine::Vec2 at;
  if (index < placePositions.size()) {
    at = placePositions[index];
  } else {
    size_t spare = index - placePositions.size();
    // Ten columns centred on the board put x between -765 and 765. The spare place 12 falls in
    // column 2 of row 1: x is -2.5 * 170 = -425, and y lies 255 in from the edge.
    at = {(static_cast<float>(spare % kSpareColumns) - (kSpareColumns - 1) / 2.0f) * kSpareStep,
          -correctPuzzleContent->rect.size.y / 2 + kSpareStep / 2 +
              static_cast<float>(spare / kSpareColumns) * kSpareStep};
  }
  place.rect.localPosition = {at.x, at.y, 0};
}

void StickerManager::SpawnPuzzle() {
  if (!pieceContent || !puzzlePiecePrefab) return;
  for (size_t i = 0; i < stickers.size() && i < _correctPlaces.size(); ++i) {
    auto& object = world().Instantiate(puzzlePiecePrefab, *pieceContent);
    object.name += std::to_string(i);
    auto* piece = object.GetComponent<PuzzlePiece>();
    if (!piece) continue;
    piece->myCanvas = canvas;
    piece->horizontalGroup = horizontalLayoutGroup;
    piece->MyPlace = _correctPlaces[i];
    piece->OnPlaced.AddListener([this, i] { stuck(i); });
    piece->OnClick.AddListener(
        [this, i] { StartRoutine(PlayAnimalSound(stickers[i].nameSfx, stickers[i].soundSfx)); });
    piece->SetSprite(stickers[i].complete, stickers[i].shadow, fittedSize(stickers[i].complete.get()));
    piece->ID = static_cast<int>(i);
    _puzzlePieces.emplace_back(piece);
    // A completed sticker stays active but isn't counted as waiting, whether or not its open key
    // is set. One with only the open key counts towards the tray, and one with neither is locked:
    // its piece exists but is hidden.
    if (!hasKey(composedKey(STICKER_COMPLETED, static_cast<int>(i)))) {
      if (hasKey(composedKey(STICKER_OPEN, static_cast<int>(i))))
        ++_activePuzzlePiece;
      else
        object.SetActive(false);
    }
    // Comes last, once the piece has its place, canvas, pictures and ID.
    piece->Restore();
  }
  if (horizontalLayoutGroup) horizontalLayoutGroup->arrange();
}

void StickerManager::stuck(size_t index) {
  PrefsStore::SetVariable(
      PrefsKeys::PlacedStickers,
      PrefsStore::GetIntInRange(PrefsKeys::PlacedStickers, 0, storedRange::kMostCount) + 1);
  StartRoutine(PlayAnimalSound(stickers[index].nameSfx, stickers[index].soundSfx));
  // Locked pieces are in _puzzlePieces too, so this asks for the whole collection, not just for an
  // empty tray.
  bool full = std::all_of(_puzzlePieces.begin(), _puzzlePieces.end(),
                          [](auto& piece) { return piece && piece->OnCorrectPlace(); });
  if (full && boardConfetti) boardConfetti->Play();
}

// The name, and once it is said, the sticker's own sound.
engine::Routine StickerManager::PlayAnimalSound(std::shared_ptr<engine::AudioClip> animalName,
                                                std::shared_ptr<engine::AudioClip> sound) {
  if (!audioSource) co_return;
  if (present(animalName)) {
    audioSource->PlayOneShot(animalName);
    // The clips are passed by value, so the routine holds its own pointers and both stay alive
    // through this wait. Without a name the sound plays at once.
    co_await engine::WaitSeconds{animalName->length};
  }
  if (present(sound)) audioSource->PlayOneShot(sound);
}

// Stickers in the tray shrink together when there are more than its width holds.
void StickerManager::fitTray() {
  if (!pieceContent || !horizontalLayoutGroup) return;
  int waiting = 0;
  for (auto& child : pieceContent->children())
    if (child->activeSelf() && !child->destroyed()) ++waiting;
  // With nothing waiting, the width needed below would come out as zero or negative.
  if (waiting == 0) return;
  float spacing = horizontalLayoutGroup->spacing;
  // There is one gap fewer than there are stickers. With maxSize 150 and spacing 20, eight
  // stickers need 8 * 170 - 20 = 1340; a tray 1005 wide scales them to 0.75. A wider tray never
  // enlarges them, as the scale stops at 1.
  float needed = static_cast<float>(waiting) * (maxSize + spacing) - spacing;
  float scale = std::min(1.0f, pieceContent->rect.size.x / needed);
  for (auto& child : pieceContent->children()) child->rect.localScale = {scale, scale, 1};
}

void StickerManager::ExitToMenu() {
  PrefsStore::SetVariable(PrefsKeys::GameCatalog, 1);
  world().LoadScene(0);
}

void StickerManager::Close() {
  PrefsStore::SetVariable(PrefsKeys::GameCatalog, 0);
  gameObject().SetActive(false);
  // The screen underneath was not reloaded, so its sticker count has to be refreshed here.
  if (MenuHandler::Instance) MenuHandler::Instance->showStickerCount();
}
