#pragma once
#include <string>

#include "engine/component.h"
#include "engine/ref.h"
#include "menu/FamilyPanel.h"
#include "menu/WhoPlays.h"

// The family for scripts, as the driver calls it ("Family.Add"): the same changes as the family panel
// makes, without the parents' lock. A request that cannot be carried out throws, with the reason.
class FamilyOperations : public engine::Component {
 public:
  static engine::Ref<FamilyOperations> Instance;
  engine::Ref<WhoPlays> whoPlays;
  engine::Ref<FamilyPanel> panel;

  void Awake() override { Instance = this; }
  void Start() override;
  void Add(std::string name, int picture);
  // The child plays from the next build of the scene on, which starts at once.
  void Choose(int index);
  void Remove(int index);
  // An event "family" with every child (picture, name, store) and the one who plays.
  void List();

 private:
  void refresh();
};
