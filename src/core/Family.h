#pragma once
#include <array>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/prefs.h"
#include "engine/store_folder.h"

// One child of the family: their picture (an index into kChildPictures), the name a parent typed (may be
// empty) and the file of their own store in the data folder.
struct Child {
  int picture = 0;
  std::string name;
  std::string store;
};

// The children who play on this machine, each with a store of their own, and the one playing now.
// The family's own store keeps the list, the child last chosen and what belongs to the whole family (the
// first start); every other key lives in the chosen child's store. The games see one store, `playing()`,
// and never know there is a family.
class Family {
 public:
  static constexpr int kMostChildren = 6;
  static constexpr const char* kFamilyStore = "family.sqlite";
  // The store of a data folder from before there was a family; it becomes the first child's.
  static constexpr const char* kFirstStore = "prefs.sqlite";
  // Friendly animals and toys from the sticker collection (not the owl, who helps on every screen).
  static constexpr std::array<const char*, 12> kChildPictures = {
      "Stickers/0", "Stickers/1",  "Stickers/3",  "Stickers/4",  "Stickers/5",  "Stickers/6",
      "Stickers/8", "Stickers/15", "Stickers/16", "Stickers/17", "Stickers/19", "Stickers/20"};

  // Opens the family of the folder. A folder without one makes a family of one child, who keeps the
  // folder's store and all its progress; a store file of the folder that belongs to no child (one put back
  // by hand from kRemovedFolder) joins the family while there is room.
  // Without `familyStore` the family's store is opened from the folder.
  explicit Family(std::unique_ptr<engine::StoreFolder> folder,
                  std::unique_ptr<engine::Prefs> familyStore = nullptr);
  ~Family();
  Family(const Family&) = delete;
  Family& operator=(const Family&) = delete;

  const std::vector<Child>& children() const { return children_; }
  int chosen() const { return chosen_; }
  // The child's own store, opened on first use.
  engine::Prefs& storeOf(int index);
  engine::Prefs& familyStore() { return *familyStore_; }
  // The store the game uses: the family's keys in the family's store, every other in the chosen child's.
  engine::Prefs& playing();
  // True for the keys of the whole family (the first start and its steps, the parents' settings).
  static bool isFamilyKey(std::string_view key);

  bool validIndex(int index) const { return index >= 0 && index < static_cast<int>(children_.size()); }
  // Pictures no child has, in table order.
  std::vector<int> freePictures() const;
  // False with `error` set when the family is full, the picture is taken or not in the table.
  bool add(const std::string& name, int picture, std::string& error);
  bool setPicture(int index, int picture, std::string& error);
  void setName(int index, const std::string& name);
  // Erases the child's progress; the family's keys stay.
  void resetProgress(int index);

  // A change of who plays waits for the next build of the scene, so that nothing of the scene the last
  // child played in can write into the next child's store: the scene's builder calls applyPending first.
  void requestChoice(int index);
  // Removes a child and moves their store aside (never deleted). The playing child is removed at the
  // next build too, and the first other child plays. False with `error` set for the last child.
  bool remove(int index, std::string& error);
  // True when someone else plays from now on.
  bool applyPending();
  bool pending() const { return pendingChoice_ >= 0 || pendingRemoval_ >= 0; }

  // Within one run of the game: «Кто играет?» has been answered.
  bool whoPlaysAnswered = false;

  // The family of this run, set by the app (null in runs without one).
  static void Use(Family* family);
  static Family* current();

 private:
  class PlayingStore;
  void load();
  void startFromFolderStore();
  void adoptLooseStores();
  void saveList();
  void choose(int index);
  void removeNow(int index);
  std::string newStoreName();
  bool pictureFree(int picture, int except) const;

  std::unique_ptr<engine::StoreFolder> folder_;
  std::unique_ptr<engine::Prefs> familyStore_;
  std::map<std::string, std::unique_ptr<engine::Prefs>> open_;
  std::unique_ptr<PlayingStore> playing_;
  std::vector<Child> children_;
  int chosen_ = 0;
  int pendingChoice_ = -1;
  int pendingRemoval_ = -1;
};

// The resource of the child's picture.
inline std::string pictureOf(const Child& child) {
  return Family::kChildPictures.at(static_cast<size_t>(child.picture));
}
