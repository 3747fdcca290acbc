// Leaving the full-screen game: a grown-up holds the padlock; a child's tap only closes the card.
#include "scene/parents/exit_prompt.h"

#include "engine/ui/back_key.h"
#include "menu/ExitGuard.h"
#include "menu/ParentsLock.h"
#include "scene/parents/lock.h"
#include "scene/widgets/guidance.h"
#include "scene/widgets/style.h"
#include "scene/widgets/widgets.h"

namespace scene {

// Builds the prompt shown before leaving the game, hidden at first, and returns the ExitGuard that
// runs it. Back and the close button both call Cancel, and only the unlocked padlock calls
// Unlocked. The guard sits on its own node beside the prompt, so it stays active while the prompt
// is hidden.
ExitGuard& buildExitPrompt(engine::GameObject& layer) {
  auto& guard = node(layer, "ExitGuard", {0, 0}, {1, 1}).AddComponent<ExitGuard>();
  auto& shade = panel(layer, "pnExitLock", {0, 0}, layer.rect.size, style::kShade).gameObject();
  shade.AddComponent<engine::BackKeyHandler>().onBack.Bind(guard, "Cancel");
  speaks(shade, {"for_parents"});
  auto& card = panel(shade, "ExitLockCard", {0, 0}, {1200, 600}, style::kPaper, 60).gameObject();
  label(card, "ExitLockText", "Чтобы выйти из игры, взрослый держит замочек 1,5 секунды", {-40, -110},
        {900, 180}, 52, style::kInk);
  // The centre is 76 in from the top and right edges of the card: 600 - 76 = 524 and 300 - 76 =
  // 224.
  auto& close = iconButton(card, "ExitLockClose", "Icons/close", {524, -224}, 100, style::kWhite);
  close.onClick.Bind(guard, "Cancel");
  parentsLock(card, "ExitLock", {0, 120}, 160, {0, 240}).onUnlocked.Bind(guard, "Unlocked");
  guard.prompt = &shade;
  shade.SetActive(false);
  return guard;
}

}  // namespace scene
