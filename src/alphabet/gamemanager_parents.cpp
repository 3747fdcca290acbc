// What the parents use: the lock over the extra buttons, the Back key with the exit panel, and the reset
// of all progress.
#include <cmath>
#include <cstdio>

#include "alphabet/gamemanager.h"
#include "core/PrefsKeys.h"
#include "engine/object.h"
#include "engine/prefs.h"
#include "engine/services.h"
#include "engine/ui/text.h"

namespace {

constexpr double kTimeEpsilon = 1e-6;  // the frames of a simulated clock add up to a hair under 1.5 s
constexpr const char* kLockHintRu = "Для открытия дополнительных кнопок зажмите замочек на 1,5 секунды:";
constexpr const char* kLockHintEn = "To open additional actions, hold down the lock button 1.5 SECONDS:";
constexpr const char* kLockHintDe =
    "Um weitere Tasten freizuschalten, halten Sie das Schloss 1,5 Sekunden gedrückt:";

bool shown(const engine::GameObject* object) { return object && object->activeSelf(); }

engine::Text* labelOf(engine::GameObject* object) {
  return object ? object->GetComponentInChildren<engine::Text>(true) : nullptr;
}

// Seconds with one decimal, with the language's decimal mark.
std::string seconds(float value, char mark) {
  char text[32];
  std::snprintf(text, sizeof text, "%.1f", static_cast<double>(value));
  for (char& c : text)
    if (c == '.') c = mark;
  return text;
}

}  // namespace

float gamemanager::lockHeldSeconds() const {
  return static_cast<float>(time().realtimeSinceStartup() - timeNow + kTimeEpsilon);
}

void gamemanager::ButDown() {
  ButDownBlock3 = true;
  timeNow = static_cast<float>(time().realtimeSinceStartup());
  setActive(BlockText.get(), true);
  showLockHint();
}

// The hint in the language of the screen, with the seconds held; a language without a hint of its own
// reads the English one.
void gamemanager::showLockHint() {
  auto* label = labelOf(BlockText.get());
  if (!label) return;
  float held = std::floor(lockHeldSeconds() * 10) / 10;
  if (language.code() == "ru")
    label->text = std::string(kLockHintRu) + " \n  " + seconds(held, ',');
  else if (language.code() == "de")
    label->text = std::string(kLockHintDe) + " \n  " + seconds(held, ',');
  else
    label->text = std::string(kLockHintEn) + " \n  " + seconds(held, '.');
}

void gamemanager::Update() {
  if (ButDownBlock3) showLockHint();
}

// Held long enough, the lock uncovers the extra buttons or covers them again.
void gamemanager::ButUp() {
  if (!ButDownBlock3) return;
  if (lockHeldSeconds() >= kLockHoldSeconds) {
    setActive(Pn_Block.get(), !shown(Pn_Block.get()));
    PlaySnd("DM-CGS-21");
  }
  cancelLockHold();
}

void gamemanager::cancelLockHold() {
  ButDownBlock3 = false;
  timeNow = 0;
  setActive(BlockText.get(), false);
}

// Back while the lock is held lets go of it (its release then does nothing); otherwise it closes the exit
// or the language panel, or opens the exit panel.
void gamemanager::OnBackKey() {
  if (ButDownBlock3) return cancelLockHold();
  if (shown(Pn_Exit.get()) || language.panelShown())
    CloseExit();
  else
    ShowExit();
}

void gamemanager::ShowExit() {
  setActive(Pn_Exit.get(), true);
  setActive(Pn_Games.get(), true);
}

void gamemanager::CloseExit() {
  setActive(Pn_Exit.get(), false);
  setActive(Pn_Games.get(), false);
  language.hidePanel();
}

void gamemanager::Exit() {
  if (world().mayClose()) world().services().quitApp();
}

void gamemanager::ConfirmReset() { setActive(ResetConfirm.get(), true); }

// Erases every stored key through the menu, which keeps the first start behind, and loads the scene anew.
void gamemanager::DellPlayerPreff() {
  auto& store = engine::PlayerPrefs::store();
  if (store.GetInt(PrefsKeys::OneLoading1, 0) == 0) store.SetInt(PrefsKeys::OneLoading1, 1);
  setActive(ResetConfirm.get(), false);
  ProgressReset.Invoke();
  if (world().hasScene(world().activeSceneIndex())) world().LoadScene(world().activeSceneIndex());
}
