/*
 * Reads today's date once, so that every child's report counts from the same day, then builds one
 * report from each child's store and prints them together as indented JSON.
 */
#include "app/progress_report.h"

#include <ctime>

#include <nlohmann/json.hpp>

#include "core/Family.h"
#include "core/ProgressReport.h"

namespace app {

void printProgressReport(Family& family, std::ostream& out) {
  auto today = activity::localDay(static_cast<double>(std::time(nullptr)));
  auto children = nlohmann::json::array();
  for (int i = 0; i < static_cast<int>(family.children().size()); ++i)
    children.push_back(progressReport::ofChild(family.storeOf(i), family.children()[static_cast<size_t>(i)].name, today));
  out << nlohmann::json{{"children", children}}.dump(1) << "\n";
}

}  // namespace app
