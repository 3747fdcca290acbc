// The operations of the talking alphabet that buttons bind and the driver calls by name.
#include "alphabet/ButMusic.h"
#include "alphabet/PuzirDvig.h"
#include "alphabet/gamemanager.h"
#include "engine/registry.h"
#include "scene/alphabet/digit_pad.h"
#include "scene/alphabet/screen.h"
#include "scene/widgets/panel_closer.h"

namespace scene {

// Ties each pair of class name and operation name to a member function. The compiler checks the
// member pointers but not the strings: renaming a method breaks the build here, while a mistyped
// string compiles and leaves callers that use the right name without their entry.
void registerAlphabetOperations(engine::Registry& registry) {
  // The lambda reads Instance when it is called, not when it is registered, so registration can
  // come before the gamemanager exists and does not hold on to an earlier one.
  registry.addClass<gamemanager>("gamemanager", [] { return gamemanager::Instance.get(); });
  registry.add("gamemanager", "PlaySnd", &gamemanager::PlaySnd);
  registry.add("gamemanager", "PlaySnd2", &gamemanager::PlaySnd2);
  registry.add("gamemanager", "RefusedTap", &gamemanager::RefusedTap);
  registry.add("gamemanager", "ChangeZvuki", &gamemanager::ChangeZvuki);
  registry.add("gamemanager", "StartPesnia", &gamemanager::StartPesnia);
  registry.add("gamemanager", "StartGame", &gamemanager::StartGame);
  registry.add("gamemanager", "StartGameFalse", &gamemanager::StartGameFalse);
  registry.add("gamemanager", "ChangeStart", &gamemanager::ChangeStart);
  registry.add("gamemanager", "CloseAlphabet", &gamemanager::CloseAlphabet);
  registry.add("gamemanager", "StartScreen1", &gamemanager::StartScreen1);
  registry.add("gamemanager", "StartScreen2", &gamemanager::StartScreen2);
  registry.add("gamemanager", "StartScreen3", &gamemanager::StartScreen3);
  registry.add("gamemanager", "ReportEvent", &gamemanager::ReportEvent);
  registry.add("gamemanager", "OpenFullAlphabet", &gamemanager::OpenFullAlphabet);
  registry.add("gamemanager", "CloseBuildTableCharacters", &gamemanager::CloseBuildTableCharacters);
  registry.add("gamemanager", "RndColor", &gamemanager::RndColor);
  registry.add("gamemanager", "RndFonts", &gamemanager::RndFonts);
  registry.add("gamemanager", "ExitRate", &gamemanager::ExitRate);
  registry.add("gamemanager", "onOpenWeb", &gamemanager::onOpenWeb);
  registry.add("gamemanager", "OnShareClicked", &gamemanager::OnShareClicked);
  registry.add("gamemanager", "Exit", &gamemanager::Exit);
  // The bar's play button binds this name although its object is called "soundman"; the
  // operation's name is what has to agree with the table in controls.cpp.
  registry.add("gamemanager", "Stop", &gamemanager::Stop);
  registry.add("gamemanager", "SndRandom", &gamemanager::SndRandom);
  registry.add("gamemanager", "LeftPesni", &gamemanager::LeftPesni);
  registry.add("gamemanager", "RightPesni", &gamemanager::RightPesni);
  registry.add("gamemanager", "Random", &gamemanager::Random);
  registry.add("gamemanager", "Stopik", &gamemanager::Stopik);
  registry.add("gamemanager", "SndLoop", &gamemanager::SndLoop);
  // Bound by the slow button, Bt2, while SndFast belongs to Bt1. SndNormal, between them, has no
  // button of its own in the bar.
  registry.add("gamemanager", "SndBad", &gamemanager::SndBad);
  registry.add("gamemanager", "SndNormal", &gamemanager::SndNormal);
  registry.add("gamemanager", "SndFast", &gamemanager::SndFast);
  registry.add("gamemanager", "ShowPesnia", &gamemanager::ShowPesnia);
  // Two buttons of the song panel share this entry, the shade behind the card and the close
  // button, so a change to the name must reach both bindings.
  registry.add("gamemanager", "ClosePesnia", &gamemanager::ClosePesnia);
  registry.add("gamemanager", "ClickPlivi", &gamemanager::ClickPlivi);
  registry.add("gamemanager", "Start_UgadaiZvuk", &gamemanager::Start_UgadaiZvuk);
  registry.add("gamemanager", "Start_UgadaiKartinku", &gamemanager::Start_UgadaiKartinku);
  registry.add("gamemanager", "ShowTimer", &gamemanager::ShowTimer);
  registry.add("gamemanager", "TimerOn", &gamemanager::TimerOn);
  registry.add("gamemanager", "TimerOFF", &gamemanager::TimerOFF);
  registry.add("gamemanager", "ShowLng", &gamemanager::ShowLng);
  registry.add("gamemanager", "ChangeLng", &gamemanager::ChangeLng);
  registry.add("gamemanager", "NewChangeLng", &gamemanager::NewChangeLng);
  registry.add("gamemanager", "ButDown", &gamemanager::ButDown);
  registry.add("gamemanager", "ButUp", &gamemanager::ButUp);
  registry.add("gamemanager", "OnBackKey", &gamemanager::OnBackKey);
  registry.add("gamemanager", "ShowExit", &gamemanager::ShowExit);
  registry.add("gamemanager", "CloseExit", &gamemanager::CloseExit);
  registry.add("gamemanager", "ConfirmReset", &gamemanager::ConfirmReset);
  registry.add("gamemanager", "DellPlayerPreff", &gamemanager::DellPlayerPreff);
  // From here on the classes get operations but no instance finder in this function, unlike
  // gamemanager, which has one through addClass.
  registry.add("ButMusic", "PlaySndButton", &ButMusic::PlaySndButton);
  registry.add("ButMusic", "PlayWhenBuilt", &ButMusic::PlayWhenBuilt);
  registry.add("PuzirDvig", "death", &PuzirDvig::death);
  registry.add("PanelCloser", "Close", &PanelCloser::Close);
  // Type takes a string and Erase takes nothing, so both signatures go through the same add. The
  // text needs no check on the way: Type itself ignores all but a single character from 0 to 9, so
  // "12" or an empty string changes nothing.
  registry.add("DigitPad", "Type", &DigitPad::Type);
  registry.add("DigitPad", "Erase", &DigitPad::Erase);
}

}  // namespace scene
