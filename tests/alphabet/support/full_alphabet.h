#pragma once
#include <filesystem>
#include <string>
#include <vector>

namespace alphabet_test {

// The 33 letters in alphabet order.
const std::vector<std::string>& fullAlphabet();

// Replaces list 0 in `content` with all 33 letters (pictures "<letter>_pic") and gives each letter, and
// each name in `sounds`, a short sound copied from "Music/К".
void writeFullAlphabet(const std::filesystem::path& content, const std::vector<std::string>& sounds = {});

}  // namespace alphabet_test
