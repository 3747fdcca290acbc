/*
 * Files one answer in the activity record under the letter's text and the world's local day; an
 * index outside the alphabet records nothing.
 */
#include "games/answer_record.h"

#include "core/ActivityRecord.h"
#include "core/ruAlphabet.h"
#include "engine/prefs.h"
#include "engine/world.h"

void recordAnswer(const engine::World& world, const std::string& game, int letterIndex, bool right) {
  if (!ruAlphabet::inRange(letterIndex)) return;
  activity::recordAnswer(engine::PlayerPrefs::store(), activity::localDay(world.wallClock()),
                         ruAlphabet::toUtf8(ruAlphabet::at(letterIndex)), game, right);
}
