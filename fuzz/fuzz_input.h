#pragma once
#include <cstddef>
#include <cstdint>
#include <string>

// A fuzz target reads what the game reads: files. Each input is written to a file of this name in a
// folder of the process's own (on a memory file system where there is one), removed when the process ends.
std::string writeInput(const uint8_t* data, size_t size, const std::string& name);
// That folder.
const std::string& inputFolder();
