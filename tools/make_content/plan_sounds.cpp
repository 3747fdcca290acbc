/*
 * Makes one job per interface sound; a job refers to its table entry, so the table from
 * interface_sounds() must outlive the jobs.
 */
#include "interface_sounds.h"
#include "plan.h"
#include "resource_names.h"

namespace content {

std::vector<Job> plan_interface_sounds() {
  JobList jobs;
  for (const InterfaceSound& sound : interface_sounds())
    jobs.add("sound|" + sound.resource, clip(sound.resource),
             [&sound](const std::filesystem::path& file) { write_clip(file, make_interface_sound(sound)); });
  return jobs.take();
}

}  // namespace content
