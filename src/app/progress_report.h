#pragma once
#include <ostream>

class Family;

namespace app {

// `bukva --progress-report`: the parents' report of every child of the family as one JSON object,
// {"children": [...]} in the order they were added, on today's local date.
void printProgressReport(Family& family, std::ostream& out);

}  // namespace app
