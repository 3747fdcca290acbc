#pragma once
// Whole-file reads and writes. A write goes to a temporary file that is renamed into place,
// so an interrupted run never leaves half a file under a valid name.
#include <filesystem>
#include <string>
#include <string_view>

namespace content {

// Throws ContentError naming the path and the reason.
std::string read_file(const std::filesystem::path& path);
void write_file(const std::filesystem::path& path, std::string_view bytes);
void copy_file_atomically(const std::filesystem::path& from, const std::filesystem::path& to);

// For writers that take a file name (PNG saving): creates the parent folder and returns the
// temporary name beside `path`; commit_temporary renames the finished file onto `path`.
std::filesystem::path prepare_temporary(const std::filesystem::path& path);
void commit_temporary(const std::filesystem::path& temporary, const std::filesystem::path& path);

}  // namespace content
