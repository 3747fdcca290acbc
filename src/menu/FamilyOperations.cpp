/*
 * Carries out family changes asked for by scripts and turns each refusal into an exception with
 * its reason. The changes go to the current Family; afterwards either the open widgets are
 * refreshed or scene 0 is loaded, when another child is to play.
 */
#include "menu/FamilyOperations.h"

#include <nlohmann/json.hpp>
#include <stdexcept>

#include "core/Family.h"
#include "engine/utf8.h"
#include "engine/world.h"

engine::Ref<FamilyOperations> FamilyOperations::Instance;

namespace {

Family& family() {
  // Each operation reaches the family through here, so without one it throws before anything is
  // changed.
  if (!Family::current()) throw std::invalid_argument("this run has no family");
  return *Family::current();
}

}  // namespace

void FamilyOperations::Start() {
  if (whoPlays) whoPlays->Prepare();
}

void FamilyOperations::refresh() {
  if (panel) panel->Refresh();
  if (whoPlays) whoPlays->Refresh();
}

void FamilyOperations::Add(std::string name, int picture) {
  // Counted in characters, not bytes: twelve Cyrillic letters take 24 bytes and still pass.
  if (utf8::length(name) > FamilyPanel::kLongestName)
    throw std::invalid_argument("a name has at most " + std::to_string(FamilyPanel::kLongestName) +
                                " letters");
  std::string error;
  if (!family().add(name, picture, error)) throw std::invalid_argument(error);
  refresh();
}

void FamilyOperations::Choose(int index) {
  if (!family().validIndex(index)) throw std::invalid_argument("no child " + std::to_string(index));
  // Marked as answered before the load; FamilyPanel clears the same flag when it wants the
  // question asked again.
  family().whoPlaysAnswered = true;
  family().requestChoice(index);
  world().LoadScene(0);
}

void FamilyOperations::Remove(int index) {
  std::string error;
  if (!family().remove(index, error)) throw std::invalid_argument(error);
  // A removal can leave a choice pending, which needs the scene built anew.
  if (family().pending()) world().LoadScene(0);
  refresh();
}

void FamilyOperations::List() {
  nlohmann::json children = nlohmann::json::array();
  for (const Child& child : family().children())
    children.push_back({{"picture", child.picture}, {"name", child.name}, {"store", child.store}});
  world().emit({{"ev", "family"}, {"children", children}, {"chosen", family().chosen()}});
}
