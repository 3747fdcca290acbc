#pragma once
// The plans: every file of the content folder as a job, grouped by kind.
#include <filesystem>
#include <vector>

#include "content_source.h"
#include "emoji_art.h"
#include "job.h"
#include "speech.h"

namespace content {

struct PlanContext {
  const ContentSource& source;
  std::filesystem::path source_dir;
  std::filesystem::path work_dir;
};

// Letter lists, levels, stickers, fonts and credits.
std::vector<Job> plan_data(const PlanContext& context);
std::vector<Job> plan_speech(const PlanContext& context, const Espeak& espeak);
std::vector<Job> plan_interface_sounds();
std::vector<Job> plan_pictures(const PlanContext& context, const EmojiArt& art);
std::vector<Job> plan_backgrounds();

}  // namespace content
