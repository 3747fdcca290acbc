#pragma once
#include <set>
#include <string>
#include <vector>

#include "core/LevelsSettings.h"
#include "engine/resources.h"

// The interests a parent chose on the first start ("animals,food" under kChosenKey) put their
// words first among each letter's words in the learning path's games; the other words keep their order
// after them. The words of each interest come from "interests.json".
namespace interestOrder {

inline constexpr const char* kChosenKey = "ChosenInterests";

// The chosen interests as stored: keys joined by commas.
std::string join(const std::vector<std::string>& keys);
std::vector<std::string> split(const std::string& stored);

// The words of those interests.
std::set<std::string> wordsOf(engine::Resources& resources, const std::vector<std::string>& keys);
// How many of the levels' words those are.
int countIn(const std::vector<Level>& levels, const std::set<std::string>& words);
// Moves each level's words of `words` to its front (their pictures and clips with them), keeping order.
void putFirst(std::vector<Level>& levels, const std::set<std::string>& words);
// putFirst with the stored choice.
void applyChosen(std::vector<Level>& levels, engine::Resources& resources);

}  // namespace interestOrder
