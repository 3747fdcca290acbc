#pragma once
#include <string>

// The sound resource of a letter: "Music/" + letter, with "0" for its name when the talking alphabet
// speaks letter names.
std::string letterSoundPath(char16_t letter);

// The silence between a letter and its word when a game says them one after the other ("бэ ... банан"),
// as in the content's letter-and-word clips: long enough that they do not run together, short enough
// that they belong together.
inline constexpr float letterWordPause = 0.3f;
