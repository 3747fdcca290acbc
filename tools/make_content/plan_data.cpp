/*
 * Plans the jobs for the JSON data, the fonts and the files copied from the source folder. JSON
 * text is built in full while planning, and copied files are hashed then; writing and copying wait
 * until a job runs. Each job therefore holds its own copy of the text or path it needs.
 */
#include "content_error.h"
#include "files.h"
#include "hashing.h"
#include "letter_data.h"
#include "plan.h"

namespace content {

namespace fs = std::filesystem;

namespace {

struct FontCopy {
  const char* output;
  fs::path source;
  const char* package;
};

const FontCopy fonts[] = {
    // Andika draws the Cyrillic letters in their school forms (Л and Д with feet, not the Greek Λ).
    {"Fonts/main.ttf", "/usr/share/fonts/truetype/andika/Andika-Bold.ttf", "fonts-sil-andika"},
    {"Fonts/text.ttf", "/usr/share/fonts/truetype/noto/NotoSans-Regular.ttf", "fonts-noto-core"},
};

void add_json(JobList& jobs, const std::string& output, const nlohmann::json& value) {
  const std::string text = value.dump(1) + "\n";
  // The whole text is part of the key, so any change in the data changes the key too.
  jobs.add("json|" + text, output, [text](const fs::path& file) { write_file(file, text); });
}

// A missing source still makes a job, so that the failure is reported with the others.
void add_copy(JobList& jobs, const std::string& output, const fs::path& from,
              const std::string& missing_hint) {
  if (!fs::exists(from)) {
    jobs.add("copy|missing|" + from.string(), output, [from, missing_hint](const fs::path&) {
      throw ContentError(from.string() + ": missing (" + missing_hint + ")");
    });
    return;
  }
  // The key holds a hash of the contents and not the path, so the same bytes from another place
  // give the same key. Hashing happens during planning, which is why the missing file is dealt
  // with first.
  jobs.add("copy|" + hash_of_file(from), output,
           [from](const fs::path& file) { copy_file_atomically(from, file); });
}

}  // namespace

std::vector<Job> plan_data(const PlanContext& context) {
  JobList jobs;
  for (const auto& list : letter_list_files(context.source))
    add_json(jobs, list.file, letter_list(context.source, list.letters));
  add_json(jobs, "levels.json", levels(context.source));
  add_json(jobs, "stickers.json", sticker_list(context.source));
  add_json(jobs, "phrases.json", phrase_list(context.source));
  for (const auto& font : fonts)
    add_copy(jobs, font.output, font.source, std::string("install the Debian package ") + font.package);
  add_copy(jobs, "CREDITS.md", context.source_dir / "CREDITS.md", "it belongs in the content folder");
  add_copy(jobs, "strokes.json", context.source_dir / "strokes.json", "the tracing game draws its letters from it");
  return jobs.take();
}

}  // namespace content
