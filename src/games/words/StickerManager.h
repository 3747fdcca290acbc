#pragma once
#include <memory>
#include <vector>

#include "engine/audio.h"
#include "engine/component.h"
#include "engine/math.h"
#include "engine/object.h"
#include "engine/particles.h"
#include "engine/ref.h"
#include "engine/resources.h"
#include "engine/routine.h"
#include "engine/ui/layout.h"
#include "engine/ui/text.h"
#include "engine/world.h"
#include "games/words/PuzzleCorrectPlace.h"
#include "games/words/PuzzlePiece.h"

// One sticker of the collection; its index in the collection is the sticker's number.
struct Stickers {
  int id = 0;
  std::shared_ptr<engine::Sprite> background;  // the outline of its place on the board
  std::shared_ptr<engine::Sprite> complete;    // the sticker itself
  std::shared_ptr<engine::Sprite> shadow;
  std::shared_ptr<engine::AudioClip> nameSfx;   // its name, spoken
  std::shared_ptr<engine::AudioClip> soundSfx;  // its own sound ("мяу")
};

// The sticker board: one outlined place per sticker of the collection on a picture, and below it the tray
// of stickers earned but not yet stuck. Each opening builds the board afresh from the store: a sticker is
// locked (its place empty), waiting in the tray, or stuck on its place for good.
class StickerManager : public engine::Component {
 public:
  static constexpr const char* STICKER_COMPLETED = "STICKER_COMPLETED";
  static constexpr const char* STICKER_OPEN = "STICKER_OPEN";
  static constexpr const char* LAST_OPEN_STICKER = "LAST_OPEN_STICKER";

  std::vector<Stickers> stickers;
  engine::Ref<engine::GameObject> pieceContent;          // the tray
  engine::Ref<engine::GameObject> correctPuzzleContent;  // the board
  engine::Ref<engine::RowLayout> horizontalLayoutGroup;  // the tray's row
  engine::Ref<engine::GameObject> canvas;                // the layer a dragged sticker moves on
  float maxSize = 150;
  engine::Template puzzlePiecePrefab;   // carries a PuzzlePiece
  engine::Template correctPlacePrefab;  // carries a PuzzleCorrectPlace
  engine::Ref<engine::AudioSource> audioSource;
  engine::Ref<engine::Text> textEmpty;
  std::vector<engine::Vec2> placePositions;           // where each place sits on the board
  std::shared_ptr<engine::AudioClip> boardPrompt;     // spoken when the board opens
  engine::Ref<engine::ParticleSystem> boardConfetti;  // once every sticker is stuck

  void OnEnable() override;
  void LateUpdate() override;
  void SpawnCompletePuzzles();
  void SpawnPuzzle();
  // Leaves for the catalogue, reloading the scene.
  void ExitToMenu();
  // Closes the board over the screen it was opened from.
  void Close();
  // The size of a sticker picture with its longer side maxSize.
  engine::Vec2 fittedSize(const engine::Sprite* sprite) const;

  const std::vector<engine::Ref<PuzzleCorrectPlace>>& places() const { return _correctPlaces; }
  const std::vector<engine::Ref<PuzzlePiece>>& pieces() const { return _puzzlePieces; }

 private:
  engine::Routine PlayAnimalSound(std::shared_ptr<engine::AudioClip> animalName,
                                  std::shared_ptr<engine::AudioClip> sound);
  void clearBoard();
  void placeOnBoard(engine::GameObject& place, size_t index) const;
  void stuck(size_t index);
  void fitTray();

  std::vector<engine::Ref<PuzzleCorrectPlace>> _correctPlaces;
  std::vector<engine::Ref<PuzzlePiece>> _puzzlePieces;
  int _activePuzzlePiece = 0;
};
