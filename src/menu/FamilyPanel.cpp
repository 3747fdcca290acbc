/*
 * Edits the current Family through three sub-panels: pictures, name and confirmation. Each one
 * keeps the child it is about in its own index, with -1 for nobody, except that for pictures -1
 * stands for a new child. Opening sets the index, and the cancel method resets it and hides the
 * sub-panel. Accepted changes go straight to the Family, then Refresh redraws the rows from it, so
 * the widgets hold no state of their own. Without a current Family these changes do nothing.
 */
#include "menu/FamilyPanel.h"

#include "core/Family.h"
#include "core/ruAlphabet.h"
#include "engine/log.h"
#include "engine/utf8.h"
#include "engine/world.h"

namespace {

void show(engine::GameObject* object, bool shown) {
  if (object) object->SetActive(shown);
}

}  // namespace

void FamilyPanel::Open() {
  Refresh();
  gameObject().SetActive(true);
}

void FamilyPanel::Close() {
  // All three sub-panels are reset first, so that none is still open, with an old child's index,
  // when the panel is shown again.
  NameCancel();
  CancelQuestion();
  ChoosePictureCancel();
  gameObject().SetActive(false);
  if (whoPlays) whoPlays->Refresh();
}

void FamilyPanel::Refresh() {
  Family* family = Family::current();
  if (!family) return;
  const auto& children = family->children();
  auto& resources = world().resources();
  // Rows are matched to children by position; with two children, rows 0 and 1 are filled and the
  // others hidden.
  for (size_t i = 0; i < rows.size(); ++i) {
    bool used = i < children.size();
    show(rows[i].row.get(), used);
    if (!used) continue;
    if (rows[i].picture) rows[i].picture->sprite = resources.LoadSprite(pictureOf(children[i]));
    if (rows[i].frame)
      rows[i].frame->color = static_cast<int>(i) == family->chosen() ? playingFrame : otherFrame;
    if (rows[i].name) rows[i].name->text = children[i].name.empty() ? kNoName : children[i].name;
    // The last child cannot be removed; ask() refuses it as well.
    if (rows[i].remove) rows[i].remove->interactable = children.size() > 1;
  }
  // Adding needs both a free place and a picture that no child has yet.
  if (addButton)
    addButton->interactable =
        static_cast<int>(children.size()) < Family::kMostChildren && !family->freePictures().empty();
  if (whoPlays) whoPlays->Refresh();
}

void FamilyPanel::ChoosePicture(int child) {
  Family* family = Family::current();
  if (!family || (child != -1 && !family->validIndex(child))) return;
  if (child == -1 && static_cast<int>(family->children().size()) >= Family::kMostChildren) return;
  pictureFor_ = child;
  const auto& children = family->children();
  for (size_t p = 0; p < pictureButtons.size(); ++p) {
    bool taken = false;
    // A picture belongs to one child at a time, but the child's own stays open to them. If child 1
    // has picture 3, button 3 is off for child 0 and for a new child, yet on for child 1.
    for (size_t c = 0; c < children.size(); ++c)
      if (children[c].picture == static_cast<int>(p) && static_cast<int>(c) != child) taken = true;
    if (pictureButtons[p]) pictureButtons[p]->interactable = !taken;
  }
  show(picturePanel.get(), true);
}

void FamilyPanel::PickPicture(int picture) {
  Family* family = Family::current();
  if (!family || !picturePanel || !picturePanel->activeSelf()) return;
  std::string error;
  bool done =
      pictureFor_ == -1 ? family->add("", picture, error) : family->setPicture(pictureFor_, picture, error);
  // A refused picture leaves the sub-panel open, so another can be picked.
  if (!done) {
    engine::logDebug("the family's picture: " + error);
    return;
  }
  show(picturePanel.get(), false);
  Refresh();
  // A new child's name comes next; it may be left empty.
  if (pictureFor_ == -1) EditName(static_cast<int>(family->children().size()) - 1);
}

void FamilyPanel::ChoosePictureCancel() {
  pictureFor_ = -1;
  show(picturePanel.get(), false);
}

void FamilyPanel::EditName(int child) {
  Family* family = Family::current();
  if (!family || !family->validIndex(child)) return;
  nameFor_ = child;
  // The typing starts from the stored name, letter by letter, and ends at the first character that
  // gives no letter. The step forward is the letter's length in UTF-8, two bytes for a Cyrillic
  // one.
  typed_.clear();
  const std::string& name = family->children()[static_cast<size_t>(child)].name;
  for (size_t at = 0; at < name.size();) {
    char16_t letter = ruAlphabet::firstLetter(std::string_view(name).substr(at));
    if (!letter) break;
    typed_ += letter;
    at += ruAlphabet::toUtf8(letter).size();
  }
  if (nameText) nameText->text = typedName();
  show(namePanel.get(), true);
}

std::string FamilyPanel::typedName() const {
  // Works on a copy: the typed letters keep their case, and only what is shown and stored has
  // small letters from the second on. Without `lowerCase` they stay as typed.
  std::u16string shown = typed_;
  for (size_t i = 1; i < shown.size(); ++i)
    if (lowerCase) shown[i] = lowerCase(shown[i]);
  return utf8::encode(shown);
}

void FamilyPanel::Type(std::string letter) {
  char16_t typed = ruAlphabet::firstLetter(letter);
  // Letters count only while a name is being edited; the thirteenth is ignored.
  if (nameFor_ < 0 || !typed || typed_.size() >= kLongestName) return;
  typed_ += typed;
  if (nameText) nameText->text = typedName();
}

void FamilyPanel::Erase() {
  if (nameFor_ < 0 || typed_.empty()) return;
  typed_.pop_back();
  if (nameText) nameText->text = typedName();
}

void FamilyPanel::NameDone() {
  Family* family = Family::current();
  // The name must be stored before NameCancel, which clears both the index and the letters. An
  // empty name is passed on too, and the row then shows kNoName.
  if (family && family->validIndex(nameFor_)) family->setName(nameFor_, typedName());
  NameCancel();
  Refresh();
}

void FamilyPanel::NameCancel() {
  nameFor_ = -1;
  typed_.clear();
  show(namePanel.get(), false);
}

void FamilyPanel::OnKeyDown(engine::Key key) {
  // Physical keys are taken only while the name is open, so Enter and Backspace do nothing
  // elsewhere on the panel.
  if (nameFor_ < 0) return;
  if (key == engine::Key::Backspace) return Erase();
  if (key == engine::Key::Enter) return NameDone();
  if (letterAt) Type(letterAt(key));
}

void FamilyPanel::ask(Question question, int child, const std::string& text) {
  Family* family = Family::current();
  if (!family || !family->validIndex(child)) return;
  if (question == Question::Remove && family->children().size() < 2) return;
  question_ = question;
  questionFor_ = child;
  const Child& whom = family->children()[static_cast<size_t>(child)];
  // A child named "Аня" gets "Аня. " before the question; for one without a name the picture alone
  // tells who is meant.
  if (confirmText) confirmText->text = (whom.name.empty() ? "" : whom.name + ". ") + text;
  if (confirmPicture) confirmPicture->sprite = world().resources().LoadSprite(pictureOf(whom));
  show(confirmPanel.get(), true);
}

void FamilyPanel::AskReset(int child) {
  ask(Question::Reset, child, "Стереть все успехи ребёнка? Звёзды, наклейки и открытые буквы пропадут.");
}

void FamilyPanel::AskRemove(int child) {
  ask(Question::Remove, child,
      "Убрать ребёнка из семьи? Его успехи не сотрутся: они останутся в папке игры.");
}

void FamilyPanel::Confirm() {
  Family* family = Family::current();
  // Copied before CancelQuestion, which sets them back to None and -1.
  Question question = question_;
  int child = questionFor_;
  CancelQuestion();
  if (!family || !family->validIndex(child)) return;
  // Found out before the change. Resetting another child's progress leaves the running scene as it
  // is.
  bool playing = child == family->chosen();
  if (question == Question::Reset) {
    family->resetProgress(child);
    if (playing) rebuildScene();
  } else if (question == Question::Remove) {
    std::string error;
    if (!family->remove(child, error)) engine::logDebug("the family: " + error);
    // Only a removal that leaves a choice pending rebuilds the scene; otherwise the refreshed rows
    // are enough.
    if (family->pending()) rebuildScene();
  }
  Refresh();
}

void FamilyPanel::CancelQuestion() {
  question_ = Question::None;
  questionFor_ = -1;
  show(confirmPanel.get(), false);
}

void FamilyPanel::rebuildScene() {
  Family::current()->whoPlaysAnswered = false;
  world().LoadScene(0);
}
