#pragma once
// The day the menu's tests play on, as the activity record counts days.
#include <chrono>

#include "core/ActivityRecord.h"

inline constexpr activity::Day kToday{std::chrono::year{2027}, std::chrono::month{1}, std::chrono::day{3}};
