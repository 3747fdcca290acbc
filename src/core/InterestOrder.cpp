/*
 * Moves the words of the chosen interests to the front of each level. applyChosen reads the stored
 * keys, split takes them apart, wordsOf gathers their words from interests.json, and putFirst
 * reorders the levels in place. An empty word set, whatever the cause, leaves the levels as they
 * were.
 */
#include "core/InterestOrder.h"

#include <algorithm>
#include <numeric>
#include <sstream>

#include <nlohmann/json.hpp>

#include "core/PrefsStore.h"

namespace interestOrder {

// The keys must hold no comma themselves, or split would cut them in two.
std::string join(const std::vector<std::string>& keys) {
  std::string out;
  for (const auto& key : keys) out += (out.empty() ? "" : ",") + key;
  return out;
}

std::vector<std::string> split(const std::string& stored) {
  std::vector<std::string> keys;
  std::istringstream in(stored);
  for (std::string key; std::getline(in, key, ',');)
    if (!key.empty()) keys.push_back(key);
  return keys;
}

std::set<std::string> wordsOf(engine::Resources& resources, const std::vector<std::string>& keys) {
  std::set<std::string> words;
  if (keys.empty()) return words;
  auto data = resources.LoadJson("interests.json");
  if (!data) return words;  // the loader has said why
  // On JSON that is not an object, find gives end(), so such a file yields no words.
  auto list = data->find("interests");
  if (list == data->end() || !list->is_array()) return words;
  for (const auto& interest : *list) {
    if (!interest.is_object() || !interest.contains("key") || !interest.contains("words")) continue;
    const auto& key = interest["key"];
    if (!key.is_string() || std::find(keys.begin(), keys.end(), key.get<std::string>()) == keys.end()) continue;
    if (!interest["words"].is_array()) continue;
    for (const auto& word : interest["words"])
      if (word.is_string()) words.insert(word.get<std::string>());
  }
  return words;
}

// Counts places, not different words: a word found in two levels counts twice.
int countIn(const std::vector<Level>& levels, const std::set<std::string>& words) {
  int count = 0;
  for (const auto& level : levels)
    count += static_cast<int>(std::count_if(level.words.begin(), level.words.end(),
                                            [&](const std::string& w) { return words.count(w) > 0; }));
  return count;
}

namespace {

template <class T>
void reorder(std::vector<T>& items, const std::vector<size_t>& order) {
  if (items.size() != order.size()) return;  // a level whose lists do not match is left as it is
  std::vector<T> sorted;
  sorted.reserve(items.size());
  // Moving out of `items` is sound because `order` holds each index exactly once.
  for (size_t i : order) sorted.push_back(std::move(items[i]));
  items = std::move(sorted);
}

}  // namespace

void putFirst(std::vector<Level>& levels, const std::set<std::string>& words) {
  if (words.empty()) return;
  for (auto& level : levels) {
    std::vector<size_t> order(level.words.size());
    std::iota(order.begin(), order.end(), 0);
    // Stable, so both groups keep their order: if only the third of three words is wanted, `order`
    // becomes 2, 0, 1. The same order then goes to all four lists, which keeps each word with its
    // picture and sounds.
    std::stable_partition(order.begin(), order.end(), [&](size_t i) { return words.count(level.words[i]) > 0; });
    reorder(level.words, order);
    reorder(level.sprites, order);
    reorder(level.wordName, order);
    reorder(level.Voicing, order);
  }
}

void applyChosen(std::vector<Level>& levels, engine::Resources& resources) {
  putFirst(levels, wordsOf(resources, split(PrefsStore::GetString(kChosenKey))));
}

}  // namespace interestOrder
