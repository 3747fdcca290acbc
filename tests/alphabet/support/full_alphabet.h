#pragma once
#include <filesystem>
#include <string>
#include <vector>

namespace alphabet_test {

// The 33 letters in alphabet order.
const std::vector<std::string>& fullAlphabet();

// Replaces list 0 in `content` with all 33 letters (pictures "<letter>_pic", and for Ъ, Ы and Ь words
// that only contain them: «объятие», «сыр», «лошадь», with the content's word rules) and gives each letter,
// and each name in `sounds`, a short sound copied from "Music/К".
void writeFullAlphabet(const std::filesystem::path& content, const std::vector<std::string>& sounds = {});

// The same, and everything else the screen shows or says: each letter's name sound ("<letter>0"), its two
// pictures on the button and the two bubbles, the picture and the word of every entry of every list, the
// play and pause icons.
void writeCompleteAlphabet(const std::filesystem::path& content, std::vector<std::string> sounds = {});

}  // namespace alphabet_test
