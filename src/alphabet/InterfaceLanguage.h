#pragma once
#include <string>
#include <string_view>

#include "engine/ref.h"

namespace engine {
class GameObject;
}

// The talking alphabet's interface language: its panel, the language button, which shows the language by
// its code, and the few captions that depend on it. Fields under "scene" are set by the scene builder.
class InterfaceLanguage {
 public:
  // `caption` is the timer panel's "choose a number".
  explicit InterfaceLanguage(const engine::Ref<engine::GameObject>& caption) : caption_(caption) {}

  // --- scene ---------------------------------------------------------------------------------------
  engine::Ref<engine::GameObject> PnLng, ButLng, TextRate, TextExit1, TextExit2;

  const std::string& code() const { return lng_; }
  static bool isRussian(std::string_view code) { return code.find("ru") != std::string_view::npos; }

  void showPanel();
  void hidePanel();
  bool panelShown() const;
  // Closes the panel and shows the language of that code; one the cycle does not know reads the
  // English caption.
  void choose(const std::string& code);
  // The next language of the button's cycle.
  void next();

 private:
  void show(int cycle);

  const engine::Ref<engine::GameObject>& caption_;
  std::string lng_ = "ru";
  int lngchetchik_ = 0;  // its place in the cycle
};
