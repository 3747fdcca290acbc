/*
 * Keeps one closing timer per opening; closing early cancels it, so it cannot cut short the next
 * opening.
 */
#include "menu/SplashScreen.h"

#include "engine/object.h"

void SplashScreen::Close() {
  CancelInvoke("Close");
  gameObject().SetActive(false);
}

void SplashScreen::OnEnable() {
  CancelInvoke("Close");
  Invoke("Close", seconds, [this] { Close(); });
}
