#include "alphabet/WebAndShare.h"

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
void WebAndShare::rate() {
  if (AppSettings::current().hasStorePage())
    engine::openWebAddress(host_.world(), AppSettings::current().storeUrl);
}

void WebAndShare::open(const std::string& site) { engine::openWebAddress(host_.world(), site); }

// On the desktop the text goes to the clipboard; the note tells the parent what it holds: the link, or
// in a build that knows no store page only the game's name, or nothing. It stands for a while in place of
// the owl's help, which comes back after it.
void WebAndShare::share() {
  const AppSettings& settings = AppSettings::current();
  bool copied = engine::shareText(host_.world(), settings.shareText());
  if (!ShareNote) return;
  if (auto* label = ShareNote->GetComponentInChildren<engine::Text>(true))
    label->text = !copied ? kNothingCopied : settings.hasStorePage() ? kLinkCopied : kTitleCopied;
  if (!ShareNote->activeSelf()) helpUnderShareNote_ = help_ && help_->activeSelf();
  if (help_) help_->SetActive(false);
  ShareNote->SetActive(true);
  host_.CancelInvoke("HideShareNote");
  host_.Invoke("HideShareNote", kShareNoteSeconds, [this] { hideNote(); });
}

void WebAndShare::hideNote() {
  if (ShareNote) ShareNote->SetActive(false);
  if (help_ && helpUnderShareNote_) help_->SetActive(true);
}
