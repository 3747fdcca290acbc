/*
 * Clears each nonzero hand-over key by writing zero, so the key stays in the store.
 */
#include "core/HandOverKeys.h"

#include "engine/prefs.h"

void clearStaleHandOverKeys() {
  engine::Prefs& store = engine::PlayerPrefs::store();
  for (const char* key : kHandOverKeys)
    if (store.GetInt(key) != 0) store.SetInt(key, 0);
  store.Save();
}
