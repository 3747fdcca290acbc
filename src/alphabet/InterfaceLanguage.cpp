/*
 * Keeps the interface language as a code and a place in a three-language cycle, and writes the
 * captions that depend on it. The button's step and a choice of a known language both end in
 * show(), which sets code, place and labels together. A code outside the table bypasses it and
 * leaves the place alone.
 */
#include "alphabet/InterfaceLanguage.h"

#include <algorithm>
#include <array>
#include <cctype>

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

void InterfaceLanguage::show(int cycle) {
  // cycle must be 0 to 2, as the index is not checked.
  const Language& language = kLanguages[static_cast<size_t>(cycle)];
  lngchetchik_ = cycle;
  lng_ = language.code;
  setText(caption_.get(), language.caption);
  setText(ButLng.get(), upper(lng_));
}

void InterfaceLanguage::showPanel() {
  if (PnLng) PnLng->SetActive(true);
}

void InterfaceLanguage::hidePanel() {
  if (PnLng) PnLng->SetActive(false);
}

bool InterfaceLanguage::panelShown() const { return PnLng && PnLng->activeSelf(); }

// The exit and rate captions stay Russian in every language.
void InterfaceLanguage::choose(const std::string& code) {
  hidePanel();
  setText(TextExit1.get(), kExitCaption);
  setText(TextExit2.get(), kExitCaption);
  setText(TextRate.get(), kRateCaption);
  // Matches "ru" anywhere in the code, so "ru-RU" is also stored as plain "ru".
  if (isRussian(code)) return show(0);
  auto known =
      std::find_if(kLanguages.begin(), kLanguages.end(), [&](const Language& l) { return code == l.code; });
  if (known != kLanguages.end()) return show(static_cast<int>(known - kLanguages.begin()));
  // lngchetchik_ keeps its old place, so after "en" and then "fr" the next step shows "de".
  lng_ = code;
  setText(caption_.get(), kLanguages[1].caption);
  setText(ButLng.get(), upper(lng_));
}

// Wraps at the end: from "de" at 2, 3 % 3 gives 0, "ru".
void InterfaceLanguage::next() { show((lngchetchik_ + 1) % static_cast<int>(kLanguages.size())); }
