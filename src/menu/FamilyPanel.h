#pragma once
#include <string>
#include <vector>

#include "engine/component.h"
#include "engine/keys.h"
#include "engine/object.h"
#include "engine/ref.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "menu/WhoPlays.h"

// The parents' family panel, behind the parents' lock: a row per child with their picture (a tap
// changes it), their name (a tap types it anew), the reset of their progress and their removal, and the
// button that adds a child. A reset and a removal are asked again first; a removed child's store is
// moved aside, never deleted.
class FamilyPanel : public engine::Component, public engine::IKeyDownHandler {
 public:
  struct Row {
    engine::Ref<engine::GameObject> row;
    engine::Ref<engine::Image> frame;  // the picture's button, coloured for the child who plays now
    engine::Ref<engine::Image> picture;
    engine::Ref<engine::Text> name;
    engine::Ref<engine::Button> remove;
  };
  std::vector<Row> rows;  // one per place in the family
  engine::Color playingFrame{0.32f, 0.67f, 1, 1}, otherFrame{1, 1, 1, 1};
  engine::Ref<engine::Button> addButton;
  engine::Ref<engine::GameObject> picturePanel;
  std::vector<engine::Ref<engine::Button>> pictureButtons;  // one per picture of the table
  engine::Ref<engine::GameObject> namePanel;
  engine::Ref<engine::Text> nameText;
  engine::Ref<engine::GameObject> confirmPanel;
  engine::Ref<engine::Text> confirmText;
  engine::Ref<engine::Image> confirmPicture;  // whom the question is about
  engine::Ref<WhoPlays> whoPlays;
  // Set by the scene: the small form of a capital, and the letter on a key of a physical keyboard.
  char16_t (*lowerCase)(char16_t) = nullptr;
  std::string (*letterAt)(engine::Key) = nullptr;
  static constexpr size_t kLongestName = 12;
  static constexpr const char* kNoName = "Без имени";

  void Open();
  void Close();
  // The pictures for child `child`, or for a new child with -1.
  void ChoosePicture(int child);
  void PickPicture(int picture);
  void ChoosePictureCancel();
  void EditName(int child);
  void Type(std::string letter);
  void Erase();
  void NameDone();
  void NameCancel();
  void AskReset(int child);
  void AskRemove(int child);
  void Confirm();
  void CancelQuestion();
  void Refresh();
  void OnKeyDown(engine::Key key) override;

  // The name as shown: a capital, then small letters.
  std::string typedName() const;

 private:
  enum class Question { None, Reset, Remove };
  void ask(Question question, int child, const std::string& text);
  // After a change to the playing child's progress the scene is built anew, and «Кто играет?» asks again.
  void rebuildScene();
  int pictureFor_ = -1, nameFor_ = -1, questionFor_ = -1;
  Question question_ = Question::None;
  std::u16string typed_;
};
