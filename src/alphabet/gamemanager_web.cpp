#include "alphabet/gamemanager.h"
#include "core/AppSettings.h"
#include "engine/object.h"
#include "engine/services.h"
#include "engine/ui/text.h"

namespace {

constexpr float kShareNoteSeconds = 3;
constexpr const char* kLinkCopied = "Ссылка на игру скопирована — вставьте её в сообщение";
constexpr const char* kTitleCopied = "Название игры скопировано — ссылки на игру нет";
constexpr const char* kNothingCopied = "Скопировать не получилось: поделиться игрой сейчас нельзя";

}  // namespace

// Without a store page there is nothing to rate (and no rate button).
void gamemanager::ExitRate() {
  if (AppSettings::current().hasStorePage()) engine::openWebAddress(world(), AppSettings::current().storeUrl);
}

void gamemanager::onOpenWeb(std::string site) { engine::openWebAddress(world(), site); }

// On the desktop the text goes to the clipboard; the note tells the parent what it holds: the link, or
// in a build that knows no store page only the game's name, or nothing. It stands for a while in place of
// the owl's help, which comes back after it.
void gamemanager::OnShareClicked() {
  const AppSettings& settings = AppSettings::current();
  bool copied = engine::shareText(world(), settings.shareText());
  if (!ShareNote) return;
  if (auto* label = ShareNote->GetComponentInChildren<engine::Text>(true))
    label->text = !copied ? kNothingCopied : settings.hasStorePage() ? kLinkCopied : kTitleCopied;
  if (!ShareNote->activeSelf()) helpUnderShareNote_ = Pn_Help && Pn_Help->activeSelf();
  if (Pn_Help) Pn_Help->SetActive(false);
  ShareNote->SetActive(true);
  CancelInvoke("HideShareNote");
  Invoke("HideShareNote", kShareNoteSeconds, [this] {
    ShareNote->SetActive(false);
    if (Pn_Help && helpUnderShareNote_) Pn_Help->SetActive(true);
  });
}

void gamemanager::Exit() {
  if (world().mayClose()) world().services().quitApp();
}
