#include "alphabet/gamemanager.h"
#include "core/AppSettings.h"
#include "engine/object.h"
#include "engine/services.h"

namespace {
constexpr float kShareNoteSeconds = 3;
}

// Without a store page there is nothing to rate (and no rate button).
void gamemanager::ExitRate() {
  if (AppSettings::current().hasStorePage()) engine::openWebAddress(world(), AppSettings::current().storeUrl);
}

void gamemanager::onOpenWeb(std::string site) { engine::openWebAddress(world(), site); }

// On the desktop the text goes to the clipboard; the note tells the parent where it went.
void gamemanager::OnShareClicked() {
  engine::shareText(world(), AppSettings::current().shareText());
  if (!ShareNote) return;
  ShareNote->SetActive(true);
  CancelInvoke("HideShareNote");
  Invoke("HideShareNote", kShareNoteSeconds, [this] { ShareNote->SetActive(false); });
}

void gamemanager::Exit() { world().services().quitApp(); }
