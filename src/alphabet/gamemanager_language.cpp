// The interface language: the few captions that depend on it, and the language button.
#include <algorithm>
#include <array>
#include <cctype>

#include "alphabet/gamemanager.h"
#include "engine/object.h"
#include "engine/ui/text.h"

namespace {

struct Language {
  const char* code;
  const char* caption;  // the timer panel's "choose a number"
};
// In the order of the language button's cycle.
constexpr std::array<Language, 3> kLanguages = {{
    {"ru", "Выберите цифру"},
    {"en", "Choose a number"},
    {"de", "Nummer auswählen"},
}};
constexpr const char* kExitCaption = "ВЫЙТИ";
constexpr const char* kRateCaption = "ПОСТАВИТЬ 5 звезд";

void setText(engine::GameObject* object, const std::string& text) {
  if (auto* label = object ? object->GetComponentInChildren<engine::Text>(true) : nullptr) label->text = text;
}

std::string upper(std::string code) {
  std::transform(code.begin(), code.end(), code.begin(), [](unsigned char c) { return std::toupper(c); });
  return code;
}

}  // namespace

// The language button shows the language by its code.
void gamemanager::showLanguage(int cycle) {
  const Language& language = kLanguages[static_cast<size_t>(cycle)];
  lngchetchik = cycle;
  lng = language.code;
  setText(NamePesnia.get(), language.caption);
  setText(ButLng.get(), upper(lng));
}

void gamemanager::ShowLng() {
  if (PnLng) PnLng->SetActive(true);
}

// The exit and rate captions stay Russian in every language. A language the cycle does not know reads
// the English caption.
void gamemanager::ChangeLng(std::string lng_button) {
  if (PnLng) PnLng->SetActive(false);
  bool russian = lng_button.find("ru") != std::string::npos;
  if (!russian) PlaySnd("Victory");
  setText(TextExit1.get(), kExitCaption);
  setText(TextExit2.get(), kExitCaption);
  setText(TextRate.get(), kRateCaption);
  if (russian) return showLanguage(0);
  auto known = std::find_if(kLanguages.begin(), kLanguages.end(),
                            [&](const Language& l) { return lng_button == l.code; });
  if (known != kLanguages.end()) return showLanguage(static_cast<int>(known - kLanguages.begin()));
  lng = lng_button;
  setText(NamePesnia.get(), kLanguages[1].caption);
  setText(ButLng.get(), upper(lng));
}

void gamemanager::NewChangeLng() {
  showLanguage((lngchetchik + 1) % static_cast<int>(kLanguages.size()));
  startBuild();
}
