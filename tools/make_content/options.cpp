/*
 * Reads the command line as strict pairs of option and folder, and throws UsageError for anything
 * that does not fit.
 */
#include "options.h"

#include <string>

namespace content {

const char* const usage = "usage: make_content --source DIR --out DIR --work DIR";

Options parse_options(int argc, char** argv) {
  Options options;
  for (int i = 1; i < argc; ++i) {
    const std::string name = argv[i];
    // A repeated option overwrites the earlier folder. The next argument is taken as it stands, so
    // "--out --work" makes "--work" the out folder.
    std::filesystem::path* target = name == "--source" ? &options.source
                                    : name == "--out"  ? &options.out
                                    : name == "--work" ? &options.work
                                                       : nullptr;
    if (!target) throw UsageError("unknown option '" + name + "'");
    if (i + 1 >= argc) throw UsageError("option " + name + " needs a folder");
    *target = argv[++i];
  }
  if (options.source.empty() || options.out.empty() || options.work.empty())
    throw UsageError("--source, --out and --work are all needed");
  return options;
}

}  // namespace content
