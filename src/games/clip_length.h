#pragma once
// How long a clip sounds at pitch 1; a missing clip takes no time.
#include <memory>

#include "engine/resources.h"

inline float lengthOf(const std::shared_ptr<engine::AudioClip>& clip) { return clip ? clip->length : 0; }
