#pragma once
#include <string>

// The sound resource of a letter: "Music/" + letter, with "0" for its name when the talking alphabet
// speaks letter names.
std::string letterSoundPath(char16_t letter);
