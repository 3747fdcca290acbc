/*
 * Zeroes leftover menu hand-over keys, either in the player's current store or in one given.
 */
#include "core/HandOverKeys.h"

#include "engine/prefs.h"

void clearStaleHandOverKeys() { clearStaleHandOverKeys(engine::PlayerPrefs::store()); }

void clearStaleHandOverKeys(engine::Prefs& store) {
  for (const char* key : kHandOverKeys)
    if (store.GetInt(key) != 0) store.SetInt(key, 0);
  store.Save();
}
