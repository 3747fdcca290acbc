// What the parents use: the lock over the extra buttons, the Back key with the exit panel, and the reset
// of all progress.
#include <cmath>
#include <cstdio>

#include "alphabet/gamemanager.h"
#include "core/PrefsKeys.h"
#include "engine/object.h"
#include "engine/prefs.h"
#include "engine/ui/text.h"

namespace {

constexpr double kTimeEpsilon = 1e-6;  // the frames of a simulated clock add up to a hair under 1.5 s
constexpr const char* kLockHintRu = "Для открытия дополнительных кнопок зажмите замочек на 1,5 секунды:";
constexpr const char* kLockHintEn = "To open additional actions, hold down the lock button 1.5 SECONDS:";

bool shown(const engine::GameObject* object) { return object && object->activeSelf(); }

void setActive(engine::GameObject* object, bool active) {
  if (object) object->SetActive(active);
}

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
}

// Only the Russian and the English hint exist; in another language the label keeps what it said.
void gamemanager::showLockHint() {
  auto* label = labelOf(BlockText.get());
  if (!label) return;
  float held = std::floor(lockHeldSeconds() * 10) / 10;
  if (lng == "ru") label->text = std::string(kLockHintRu) + " \n  " + seconds(held, ',');
  if (lng == "en") label->text = std::string(kLockHintEn) + " \n  " + seconds(held, '.');
}

void gamemanager::Update() {
  if (ButDownBlock3) showLockHint();
}

// Held long enough, the lock uncovers the extra buttons or covers them again.
void gamemanager::ButUp() {
  if (!ButDownBlock3) return;
  ButDownBlock3 = false;
  if (lockHeldSeconds() >= kLockHoldSeconds) {
    bool covered = shown(Pn_Block.get());
    setActive(Pn_Block.get(), !covered);
    PlaySnd("DM-CGS-21");
    if (auto* label = labelOf(BlockText.get()); label && covered) label->text.clear();
  }
  timeNow = 0;
  setActive(BlockText.get(), false);
}

// Back closes the exit or the language panel, and otherwise opens the exit panel.
void gamemanager::OnBackKey() {
  if (shown(Pn_Exit.get()) || shown(PnLng.get()))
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
  setActive(PnLng.get(), false);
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
