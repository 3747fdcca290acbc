/*
 * Keeps the list of children in the family's store and opens a child's own store when it is first
 * needed. Construction loads the list, makes a first child if none was loaded, then adopts
 * unclaimed store files, so there is at least one child and chosen_ is a valid index from then on.
 * Changes of the list go through saveList, which rewrites it whole. A change of the playing child
 * is only noted in pendingChoice_ and pendingRemoval_ until applyPending carries it out, while
 * PlayingStore finds the right store anew at each call.
 */
#include "core/Family.h"

#include <algorithm>
#include <set>

#include "core/HandOverKeys.h"
#include "core/ParentSettings.h"
#include "core/PrefsKeys.h"
#include "engine/log.h"

namespace {

// The list in the family's store; every change of it is written in one save.
constexpr const char* kChildCount = "ChildCount";
constexpr const char* kChosenChild = "ChosenChild";
// Neither this key nor kChosenChild begins with kChildPrefix, so the sweep in saveList passes over
// them. A new key that must outlive a rewrite of the list has to keep clear of that prefix too.
constexpr const char* kNextStore = "NextStoreNumber";
constexpr const char* kChildPrefix = "Child";

std::string childKey(int index, const char* field) { return composedKey(kChildPrefix, index) + field; }

Family* currentFamily = nullptr;

// A store is a file of the data folder itself.
bool plainStoreName(const std::string& name) {
  // "child-2.sqlite" passes and "../child-2.sqlite" does not. The family's own file is refused
  // because erasing that child's progress would erase the list as well.
  return name.ends_with(".sqlite") && name.find('/') == std::string::npos && name != Family::kFamilyStore;
}

}  // namespace

// Routes each key to the family's store or to the chosen child's.
class Family::PlayingStore final : public engine::Prefs {
 public:
  explicit PlayingStore(Family& family) : family_(family) {}

  void SetInt(const std::string& key, int32_t value) override { of(key).SetInt(key, value); }
  void SetFloat(const std::string& key, float value) override { of(key).SetFloat(key, value); }
  void SetString(const std::string& key, const std::string& value) override { of(key).SetString(key, value); }
  void SetRunFlag(const std::string& key, int32_t value) override { of(key).SetRunFlag(key, value); }
  std::optional<Value> Get(const std::string& key) const override { return of(key).Get(key); }
  void DeleteKey(const std::string& key) override { of(key).DeleteKey(key); }
  // Erasing everything erases the playing child's progress; the family's first start stays behind.
  void DeleteAll() override { child().DeleteAll(); }
  void Save() override {
    child().Save();
    family_.familyStore_->Save();
  }
  std::string saveError() const override {
    std::string error = child().saveError();
    return error.empty() ? family_.familyStore_->saveError() : error;
  }
  void FrameEnded() override {
    child().FrameEnded();
    family_.familyStore_->FrameEnded();
  }
  // Each key is listed from the store that of() would read it from. The first child's store can
  // still hold the family keys that startFromFolderStore copied, and without the filter those
  // would appear twice.
  std::vector<std::string> Keys() const override {
    std::vector<std::string> keys;
    for (const std::string& key : family_.familyStore_->Keys())
      if (isFamilyKey(key)) keys.push_back(key);
    for (const std::string& key : child().Keys())
      if (!isFamilyKey(key)) keys.push_back(key);
    std::sort(keys.begin(), keys.end());
    return keys;
  }

 private:
  // Looked up at each call, so a reference to playing() taken earlier follows a change of chosen_.
  engine::Prefs& child() const { return family_.storeOf(family_.chosen_); }
  engine::Prefs& of(const std::string& key) const {
    return isFamilyKey(key) ? *family_.familyStore_ : child();
  }

  Family& family_;
};

// folder_ is declared before familyStore_ and is therefore already set when the family's store is
// opened from it.
Family::Family(std::unique_ptr<engine::StoreFolder> folder, std::unique_ptr<engine::Prefs> familyStore)
    : folder_(std::move(folder)),
      familyStore_(familyStore ? std::move(familyStore) : folder_->open(kFamilyStore)),
      playing_(std::make_unique<PlayingStore>(*this)) {
  load();
  if (children_.empty()) startFromFolderStore();
  adoptLooseStores();
}

Family::~Family() {
  if (currentFamily == this) currentFamily = nullptr;
  for (auto& entry : open_) entry.second->Save();
  familyStore_->Save();
}

engine::Prefs& Family::playing() { return *playing_; }

void Family::Use(Family* family) { currentFamily = family; }
Family* Family::current() { return currentFamily; }

// Matches by prefix, so a child's key that began with one of these words would land in the
// family's store.
bool Family::isFamilyKey(std::string_view key) {
  for (std::string_view prefix : {"FirstStart", "OneLoading", "Onboarding"})
    if (key.starts_with(prefix)) return true;
  return parentSettings::isSettingKey(key);
}

// Stores are cached by file name, not by index, so they stay with their child when a removal
// shifts the indices. The reference holds until removeNow closes the store; an index out of range
// throws.
engine::Prefs& Family::storeOf(int index) {
  const std::string& name = children_.at(static_cast<size_t>(index)).store;
  auto& store = open_[name];
  if (!store) store = folder_->open(name);
  return *store;
}

// A list that names a store twice, none or one outside the folder keeps only the children whose store is
// theirs alone.
void Family::load() {
  engine::Prefs& list = *familyStore_;
  int count = std::clamp(list.GetInt(kChildCount, 0), 0, kMostChildren);
  std::set<std::string> stores;
  for (int i = 0; i < count; ++i) {
    Child child{list.GetInt(childKey(i, "Picture")), list.GetString(childKey(i, "Name")),
                list.GetString(childKey(i, "Store"))};
    if (!plainStoreName(child.store) || !stores.insert(child.store).second) {
      engine::logError("the family's list names no store of its own for child " + std::to_string(i) + " (\"" +
                       child.store + "\"); that child is left out");
      continue;
    }
    // The child is not in children_ yet, so pictureFree compares with those loaded before. If two
    // entries both claim picture 3, the first keeps it and the second gets the lowest free one.
    if (child.picture < 0 || child.picture >= static_cast<int>(kChildPictures.size()) ||
        !pictureFree(child.picture, -1))
      child.picture = freePictures().empty() ? 0 : freePictures().front();
    children_.push_back(child);
  }
  chosen_ = validIndex(list.GetInt(kChosenChild)) ? list.GetInt(kChosenChild) : 0;
}

// The first child keeps the folder's store as it is; the first start already seen stays seen.
void Family::startFromFolderStore() {
  children_.push_back({0, "", kFirstStore});
  chosen_ = 0;
  engine::Prefs& first = storeOf(0);
  // Copied with their types, because playing() reads these keys from the family's store alone from
  // now on. The originals stay where they are.
  for (const std::string& key : first.Keys())
    if (isFamilyKey(key))
      if (auto value = first.Get(key)) {
        if (auto* number = std::get_if<int32_t>(&*value)) familyStore_->SetInt(key, *number);
        if (auto* real = std::get_if<float>(&*value)) familyStore_->SetFloat(key, *real);
        if (auto* text = std::get_if<std::string>(&*value)) familyStore_->SetString(key, *text);
      }
  saveList();
}

void Family::adoptLooseStores() {
  std::set<std::string> claimed{kFamilyStore};
  for (const Child& child : children_) claimed.insert(child.store);
  for (const std::string& name : folder_->stores()) {
    if (claimed.count(name)) continue;
    if (static_cast<int>(children_.size()) >= kMostChildren || freePictures().empty()) {
      engine::logError(name + " belongs to no child, and the family has no room for one more");
      continue;
    }
    children_.push_back({freePictures().front(), "", name});
    engine::logError(name + " belongs to no child: it joins the family as a new child");
    saveList();
  }
}

void Family::saveList() {
  engine::Prefs& list = *familyStore_;
  // The old entries go first: after a removal the last index would otherwise linger, and a name
  // that has become empty would keep its old text, since empty names are not written.
  for (const std::string& key : list.Keys())
    if (key.starts_with(kChildPrefix)) list.DeleteKey(key);
  list.SetInt(kChildCount, static_cast<int>(children_.size()));
  for (size_t i = 0; i < children_.size(); ++i) {
    int index = static_cast<int>(i);
    list.SetInt(childKey(index, "Picture"), children_[i].picture);
    list.SetString(childKey(index, "Store"), children_[i].store);
    if (!children_[i].name.empty()) list.SetString(childKey(index, "Name"), children_[i].name);
  }
  list.SetInt(kChosenChild, chosen_);
  list.Save();
}

// `except` is the index of a child to pass over, so that setPicture accepts the picture the child
// already has; -1 passes over nobody.
bool Family::pictureFree(int picture, int except) const {
  for (size_t i = 0; i < children_.size(); ++i)
    if (static_cast<int>(i) != except && children_[i].picture == picture) return false;
  return true;
}

std::vector<int> Family::freePictures() const {
  std::vector<int> free;
  for (int p = 0; p < static_cast<int>(kChildPictures.size()); ++p)
    if (pictureFree(p, -1)) free.push_back(p);
  return free;
}

// A number never used before in this folder, so that a store put aside is never named again.
std::string Family::newStoreName() {
  std::set<std::string> taken;
  for (const std::string& name : folder_->stores()) taken.insert(name);
  for (const Child& child : children_) taken.insert(child.store);
  // With 2 stored and child-2.sqlite already in the folder, the result is child-3.sqlite and 4 is
  // stored. The counter reaches the disk with the saveList that follows in add.
  int number = std::max(2, familyStore_->GetInt(kNextStore, 2));
  std::string name;
  do name = "child-" + std::to_string(number++) + ".sqlite";
  while (taken.count(name));
  familyStore_->SetInt(kNextStore, number);
  return name;
}

bool Family::add(const std::string& name, int picture, std::string& error) {
  if (static_cast<int>(children_.size()) >= kMostChildren) {
    error = "the family has " + std::to_string(kMostChildren) + " children already";
    return false;
  }
  if (picture < 0 || picture >= static_cast<int>(kChildPictures.size())) {
    error =
        "no picture " + std::to_string(picture) + " (0 to " + std::to_string(kChildPictures.size() - 1) + ")";
    return false;
  }
  if (!pictureFree(picture, -1)) {
    error = "picture " + std::to_string(picture) + " is another child's";
    return false;
  }
  children_.push_back({picture, name, newStoreName()});
  saveList();
  return true;
}

bool Family::setPicture(int index, int picture, std::string& error) {
  if (!validIndex(index) || picture < 0 || picture >= static_cast<int>(kChildPictures.size())) {
    error = "no child " + std::to_string(index) + " or no picture " + std::to_string(picture);
    return false;
  }
  if (!pictureFree(picture, index)) {
    error = "picture " + std::to_string(picture) + " is another child's";
    return false;
  }
  children_[static_cast<size_t>(index)].picture = picture;
  saveList();
  return true;
}

void Family::setName(int index, const std::string& name) {
  if (!validIndex(index)) return;
  children_[static_cast<size_t>(index)].name = name;
  saveList();
}

// Works at once on the child's own store, even for the child playing now. The family's keys
// survive because they are read from another store.
void Family::resetProgress(int index) {
  if (!validIndex(index)) return;
  engine::Prefs& store = storeOf(index);
  store.DeleteAll();
  store.Save();
}

void Family::requestChoice(int index) {
  if (validIndex(index)) pendingChoice_ = index;
}

bool Family::remove(int index, std::string& error) {
  if (!validIndex(index)) {
    error = "no child " + std::to_string(index);
    return false;
  }
  if (children_.size() == 1) {
    error = "the last child of the family stays";
    return false;
  }
  if (index != chosen_) {
    removeNow(index);
    return true;
  }
  pendingRemoval_ = index;
  // The last child was refused above, so index 1 exists when child 0 goes.
  pendingChoice_ = index == 0 ? 1 : 0;
  return true;
}

bool Family::applyPending() {
  int before = chosen_;
  // The choice must come before the removal, which is carried out only for a child who is not
  // playing.
  if (pendingChoice_ >= 0 && validIndex(pendingChoice_)) choose(pendingChoice_);
  if (pendingRemoval_ >= 0 && validIndex(pendingRemoval_) && pendingRemoval_ != chosen_)
    removeNow(pendingRemoval_);
  // Comparing indices is not enough. When child 0 is removed while playing, choose(1) sets chosen_
  // to 1 and removeNow(0) moves it back to 0, equal to `before`, though another child plays now.
  bool changed = pendingChoice_ >= 0 && (before != chosen_ || pendingRemoval_ >= 0);
  pendingChoice_ = pendingRemoval_ = -1;
  return changed;
}

// What the last child left unsaved is saved to their store before the next one's is used.
void Family::choose(int index) {
  if (index == chosen_) return;
  storeOf(chosen_).Save();
  chosen_ = index;
  saveList();
  // Panel keys left in this store from the child's earlier play would make the menu reopen a
  // panel.
  clearStaleHandOverKeys(storeOf(index));
}

// The list without the child is saved before their store moves: a store that could not move stays in
// the folder and comes back as a child at the next start instead of being lost.
void Family::removeNow(int index) {
  // A copy, since the store's name is still needed after the entry is erased.
  Child gone = children_.at(static_cast<size_t>(index));
  // The store is saved and closed before its file is moved; references to it from storeOf end
  // here.
  if (auto open = open_.find(gone.store); open != open_.end()) {
    open->second->Save();
    open_.erase(open);
  }
  children_.erase(children_.begin() + index);
  // Later children move down by one: with chosen_ 3 and index 1, chosen_ becomes 2 and still means
  // the same child. Both callers make sure that `index` is not chosen_.
  if (chosen_ > index) --chosen_;
  if (pendingChoice_ > index) --pendingChoice_;
  saveList();
  std::string error;
  std::string aside = folder_->moveAside(gone.store, error);
  if (aside.empty())
    engine::logError("the removed child's progress stays in " + gone.store + ": " + error);
  else
    engine::logError("the removed child's progress is kept in " + aside);
}
