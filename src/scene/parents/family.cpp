// «Кто играет?», the playing child's picture in the menu's corner, and the parents' family panel behind
// the lock with its pictures, names and questions.
#include "scene/parents/family.h"

#include <string>

#include "core/Family.h"
#include "engine/registry.h"
#include "engine/ui/back_key.h"
#include "engine/world.h"
#include "games/words/letter_case.h"
#include "games/words/russian_keyboard.h"
#include "menu/FamilyOperations.h"
#include "menu/FamilyPanel.h"
#include "menu/ParentsLock.h"
#include "menu/WhoPlays.h"
#include "scene/parents/lock.h"
#include "scene/widgets/guidance.h"
#include "scene/widgets/style.h"
#include "scene/widgets/widgets.h"

namespace scene {

namespace {

// Builds the screen where a child picks who plays, the matching button in the menu and the
// parents' family panel with its three dialogs. buildFamilyScreens makes the WhoPlays screen
// first, because the menu button and the family panel both refer to it; the padlock on that screen
// then opens the family panel. The builders store widgets in WhoPlays and FamilyPanel in child
// order, and the buttons pass the same index back to the operations. Bindings use operation names,
// which registerFamilyOperations registers.
constexpr engine::Vec2 kCard{400, 480};
constexpr engine::Vec2 kFamilyLockCentre{-840, -420};
constexpr float kFamilyLockDiameter = 120;

// A panel over the whole screen that takes every tap, with a card in the middle; Back calls `onBack`.
engine::GameObject& dialog(engine::GameObject& parent, const char* name, engine::Vec2 card,
                           engine::Component& target, const char* onBack) {
  auto& shade = panel(parent, name, {0, 0}, style::kScreen, style::kShade).gameObject();
  shade.AddComponent<engine::BackKeyHandler>().onBack.Bind(target, onBack);
  auto& face = panel(shade, std::string(name) + "Card", {0, 0}, card, style::kPaper, 60).gameObject();
  shade.SetActive(false);
  // The card is returned for the caller to fill, though the shade is what gets shown and hidden.
  // Callers therefore store card.parent() as their panel; storing the card would leave the shade
  // inactive around it.
  return face;
}

// The position follows from the card's size, so rect.size must be set beforehand. A card of 1340
// by 720 gets its button at (594, -284). The button's name also comes from the card, which keeps
// the names of different dialogs apart.
engine::Button& cornerClose(engine::GameObject& card, engine::Component& target, const char* operation) {
  auto& close = iconButton(card, card.name + "Close", "Icons/close",  // well inside the corner
                           {card.rect.size.x / 2 - 76, -card.rect.size.y / 2 + 76}, 100, style::kWhite);
  close.onClick.Bind(target, operation);
  return close;
}

// Makes the full number of cards in advance, with empty names and pictures and all on the same
// spot. This loop does not spread them out or fill them; it just gives WhoPlays the pointers. Card
// i calls Choose with i, so the order in who.cards must stay the child order.
void buildCards(engine::GameObject& screen, WhoPlays& who) {
  for (int i = 0; i < Family::kMostChildren; ++i) {
    std::string name = "WhoPlaysChild" + std::to_string(i);
    auto& card = button(screen, name, {0, 0}, kCard, style::kWhite, 60);
    card.onClick.Bind(who, "Choose", {i});
    auto& face = picture(card.gameObject(), name + "Picture", "", {0, -40}, {320, 320});
    // With raycastTarget off, a tap on the picture or the name goes to the card's button beneath.
    face.raycastTarget = false;
    auto& caption = label(card.gameObject(), name + "Name", "", {0, 180}, {380, 90}, 60, style::kInk);
    caption.raycastTarget = false;
    caption.wrap = false;
    caption.bestFit = true;  // the longest name a parent can type
    who.cards.push_back({&card, &face, &caption});
  }
}

WhoPlays& buildWhoPlays(engine::GameObject& layer) {
  auto& screen = panel(layer, "pnWhoPlays", {0, 0}, style::kScreen, style::kPaper).gameObject();
  picture(screen, "WhoPlaysBackground", "Sprites/bg2", {0, 0}, style::kScreen).raycastTarget = false;
  label(screen, "WhoPlaysTitle", "Кто играет?", {0, -410}, {1100, 140}, 110, style::kInk).raycastTarget =
      false;
  auto& who = screen.AddComponent<WhoPlays>();
  buildCards(screen, who);
  speaks(screen, {"who_plays"});
  helpButton(screen, "WhoPlaysHelp", {840, -420}, 140);
  screen.AddComponent<engine::BackKeyHandler>().onBack.Bind(who, "Close");
  screen.SetActive(false);
  return who;
}

// The playing child's picture in the menu's corner: a tap asks who plays.
void buildCorner(engine::GameObject& menuLayer, WhoPlays& who) {
  // Needs the main menu to exist already. If there is none, the function returns early and leaves
  // who.corner and who.cornerPicture unset, while the rest of the family screens are still built.
  auto* main = menuLayer.FindChild("MainMenu");
  if (!main) return;
  // A corner radius of 75 on a side of 150 makes the button a circle.
  auto& corner = button(*main, "PlayingChild", {-830, -410}, {150, 150}, style::kWhite, 75);
  corner.onClick.Bind(who, "Open");
  auto& face = picture(corner.gameObject(), "PlayingChildPicture", "", {0, 0}, {120, 120});
  face.raycastTarget = false;
  who.corner = &corner.gameObject();
  who.cornerPicture = &face;
}

// Builds one row for each possible child: picture, name, reset and remove. Each button carries the
// row's index, and family.rows keeps the same order, so an index from a tap points at the right
// row.
void buildRows(engine::GameObject& card, FamilyPanel& family) {
  for (int i = 0; i < Family::kMostChildren; ++i) {
    std::string n = std::to_string(i);
    // Rows are 105 high in steps of 115. A sixth would be centred at 285 and end at 337.5, above
    // the add button, whose upper edge is at 370; a seventh would overlap it. Check this layout
    // when raising Family::kMostChildren.
    auto& row = node(card, "FamilyRow" + n, {0, -290 + 115.0f * static_cast<float>(i)}, {1400, 105});
    auto& face = button(row, "FamilyPicture" + n, {-630, 0}, {105, 105}, style::kWhite, 30);
    face.onClick.Bind(family, "ChoosePicture", {i});
    auto& shown = picture(face.gameObject(), "FamilyPictureImage" + n, "", {0, 0}, {90, 90});
    shown.raycastTarget = false;
    auto& name = button(row, "FamilyName" + n, {-250, 0}, {580, 100}, style::kWhite, 30);
    name.onClick.Bind(family, "EditName", {i});
    auto& nameText = label(name.gameObject(), "FamilyNameText" + n, "", {0, 0}, {540, 90}, 44, style::kInk);
    nameText.raycastTarget = false;
    // A long name stays on one line and shrinks to fit the 540 wide box.
    nameText.wrap = false;
    nameText.bestFit = true;
    textButton(row, "FamilyReset" + n, "Сбросить успехи", {240, 0}, {340, 100}, style::kSun, 36)
        .onClick.Bind(family, "AskReset", {i});
    auto& remove = textButton(row, "FamilyRemove" + n, "Убрать", {550, 0}, {240, 100}, style::kBerry, 36);
    remove.onClick.Bind(family, "AskRemove", {i});
    // The order of the braces must match the fields of the row type: the row, the frame image, the
    // child's picture, the name text and the remove button. The reset button is not kept, since it
    // needs no change after it is built.
    family.rows.push_back(
        {&row, face.gameObject().GetComponent<engine::Image>(), &shown, &nameText, &remove});
  }
}

void buildPicturePanel(engine::GameObject& screen, FamilyPanel& family) {
  auto& card = dialog(screen, "pnChildPicture", {1340, 720}, family, "ChoosePictureCancel");
  family.picturePanel = card.parent();
  label(card, "ChildPictureTitle", "Выберите картинку ребёнка", {0, -270}, {1000, 90}, 52, style::kInk);
  cornerClose(card, family, "ChoosePictureCancel");
  constexpr int kColumns = 6;
  // Six columns run from x = -500 to 500, and the rows start at y = -40 in steps of 220. Picture 7
  // gets column 1 and row 1, which is (-300, 180). The card's lower edge is at 360, so a third row
  // at 400 would fall outside it: twelve pictures are the most that fit.
  for (int p = 0; p < static_cast<int>(Family::kChildPictures.size()); ++p) {
    engine::Vec2 at{(static_cast<float>(p % kColumns) - 2.5f) * 200,
                    static_cast<float>(p / kColumns) * 220 - 40};
    auto& choice = button(card, "ChildPicture" + std::to_string(p), at, {180, 180}, style::kWhite, 40);
    // PickPicture receives the index into Family::kChildPictures, not the picture's name, so the
    // order of that table and of pictureButtons must agree.
    choice.onClick.Bind(family, "PickPicture", {p});
    picture(choice.gameObject(), "ChildPictureImage" + std::to_string(p),
            Family::kChildPictures[static_cast<size_t>(p)], {0, 0}, {150, 150})
        .raycastTarget = false;
    family.pictureButtons.emplace_back(&choice);
  }
}

// Lays out a keyboard from russianKeyboard::rows() under a name box. The box is just a panel with
// a label over it; every letter arrives through the Type operation, with the key's text as its
// argument.
void buildNamePanel(engine::GameObject& screen, FamilyPanel& family) {
  auto& card = dialog(screen, "pnChildName", {1700, 1000}, family, "NameCancel");
  family.namePanel = card.parent();
  label(card, "ChildNameTitle", "Имя ребёнка (можно оставить пустым)", {0, -420}, {1300, 80}, 48,
        style::kInk);
  panel(card, "ChildNameBox", {0, -300}, {900, 120}, style::kWhite, 30).raycastTarget = false;
  family.nameText = &label(card, "ChildNameText", "", {0, -300}, {860, 110}, 72, style::kInk);
  family.nameText->raycastTarget = false;
  constexpr float kKey = 110, kGap = 12;
  const auto& rows = russianKeyboard::rows();
  for (size_t r = 0; r < rows.size(); ++r) {
    // There is one gap fewer than there are keys, hence the final subtraction. A row of 12 keys is
    // 12 * 122 - 12 = 1452 wide, so its keys run from x = -671 to 671 and the row is centred on
    // the card.
    float width = static_cast<float>(rows[r].size()) * (kKey + kGap) - kGap;
    float y = -150 + static_cast<float>(r) * (kKey + kGap);
    for (size_t k = 0; k < rows[r].size(); ++k) {
      float x = -width / 2 + kKey / 2 + static_cast<float>(k) * (kKey + kGap);
      textButton(card, "NameKey" + rows[r][k], rows[r][k], {x, y}, {kKey, kKey}, style::kWhite, 60)
          .onClick.Bind(family, "Type", {rows[r][k]});
    }
  }
  // This is the y of the row after the last letters, so the bottom buttons move down when the
  // keyboard gains a row. With three rows it is -150 + 3 * 122 = 216, and the buttons lie 40
  // lower, at 256.
  float lastRow = -150 + static_cast<float>(rows.size()) * (kKey + kGap);
  iconButton(card, "NameErase", "Icons/back", {-520, lastRow + 40}, kKey, style::kOrange)
      .onClick.Bind(family, "Erase");
  textButton(card, "NameDone", "Готово", {140, lastRow + 40}, {360, 110}, style::kGrass, 52)
      .onClick.Bind(family, "NameDone");
  textButton(card, "NameCancel", "Отмена", {540, lastRow + 40}, {320, 110}, style::kWhite, 52)
      .onClick.Bind(family, "NameCancel");
  // The panel receives these helpers as functions. letterAt comes from the same russianKeyboard
  // that laid out the keys above, so the two should be replaced together.
  family.lowerCase = letterCase::lower;
  family.letterAt = russianKeyboard::letterAt;
}

// The picture and the question start empty, so one dialog can serve different questions. Yes calls
// Confirm; Back and No both call CancelQuestion, so leaving by the Back key counts as a refusal.
void buildQuestion(engine::GameObject& screen, FamilyPanel& family) {
  auto& card = dialog(screen, "pnFamilyConfirm", {1200, 560}, family, "CancelQuestion");
  family.confirmPanel = card.parent();
  family.confirmPicture = &picture(card, "FamilyConfirmPicture", "", {-440, -90}, {180, 180});
  family.confirmPicture->raycastTarget = false;
  family.confirmText = &label(card, "FamilyConfirmText", "", {120, -90}, {860, 260}, 46, style::kInk);
  textButton(card, "FamilyConfirmYes", "Да", {-260, 160}, {400, 120}, style::kBerry, 52)
      .onClick.Bind(family, "Confirm");
  textButton(card, "FamilyConfirmNo", "Отмена", {260, 160}, {400, 120}, style::kGrass, 52)
      .onClick.Bind(family, "CancelQuestion");
}

FamilyPanel& buildFamilyPanel(engine::GameObject& layer, WhoPlays& who) {
  auto& shade = panel(layer, "pnFamily", {0, 0}, style::kScreen, style::kShade).gameObject();
  auto& family = shade.AddComponent<FamilyPanel>();
  family.whoPlays = &who;
  family.playingFrame = style::kSky;
  family.otherFrame = style::kWhite;
  shade.AddComponent<engine::BackKeyHandler>().onBack.Bind(family, "Close");
  auto& card = panel(shade, "FamilyCard", {0, 0}, {1500, 1020}, style::kPaper, 60).gameObject();
  label(card, "FamilyTitle", "Семья: дети и их успехи", {0, -430}, {1100, 90}, 56, style::kInk);
  cornerClose(card, family, "Close");
  buildRows(card, family);
  family.addButton =
      &textButton(card, "FamilyAdd", "Добавить ребёнка", {0, 425}, {620, 110}, style::kGrass, 48);
  // Rows pass indices from 0 upwards, so -1 cannot be a row and lets ChoosePicture tell adding a
  // child from changing the picture of an existing one.
  family.addButton->onClick.Bind(family, "ChoosePicture", {-1});
  // The three dialogs are children of the shade, not of the card, so each covers the whole screen;
  // they are also hidden whenever the family panel is.
  buildPicturePanel(shade, family);
  buildNamePanel(shade, family);
  buildQuestion(shade, family);
  shade.SetActive(false);
  return family;
}

}  // namespace

// Expects the main menu and the parents' corner to be built already, since it attaches to both by
// name and skips quietly whichever is absent.
void buildFamilyScreens(engine::GameObject& familyLayer, engine::GameObject& menuLayer) {
  auto& who = buildWhoPlays(familyLayer);
  buildCorner(menuLayer, who);
  auto& family = buildFamilyPanel(familyLayer, who);
  // The lookup is dereferenced unchecked and relies on buildWhoPlays having created "pnWhoPlays"
  // under this layer. The padlock becomes a child of that screen, so it is shown and hidden with
  // it.
  ParentsLock& lock = parentsLock(*familyLayer.FindChild("pnWhoPlays"), "FamilyLock", kFamilyLockCentre,
                                  kFamilyLockDiameter, {0, 482});
  lock.onUnlocked.Bind(family, "Open");
  // This completes the button that buildChildTabs left without an action. It sits on an inactive
  // page, so the lookup has to include inactive objects.
  if (auto* fromCorner = familyLayer.world().FindIncludingInactive("CornerFamily"))
    if (auto* button = fromCorner->GetComponent<engine::Button>()) button->onClick.Bind(family, "Open");
  auto& operations = familyLayer.AddChild("Family").AddComponent<FamilyOperations>();
  operations.whoPlays = &who;
  operations.panel = &family;
}

void registerFamilyOperations(engine::Registry& registry) {
  // FamilyOperations is fetched through its Instance when asked for, so the registry can be filled
  // before the screens exist.
  registry.addClass<FamilyOperations>("Family", [] { return FamilyOperations::Instance.get(); });
  registry.add("Family", "Add", &FamilyOperations::Add);
  registry.add("Family", "Choose", &FamilyOperations::Choose);
  registry.add("Family", "Remove", &FamilyOperations::Remove);
  registry.add("Family", "List", &FamilyOperations::List);
  registry.add("WhoPlays", "Open", &WhoPlays::Open);
  registry.add("WhoPlays", "Close", &WhoPlays::Close);
  registry.add("WhoPlays", "Choose", &WhoPlays::Choose);
  // These operations share one signature, as the list's single pair type requires. Those below the
  // loop that buttons call with an index or a letter are added one by one. The names must match
  // the strings in the Bind calls above, so rename both together.
  for (auto [name, op] : {std::pair{"Open", &FamilyPanel::Open},
                          {"Close", &FamilyPanel::Close},
                          {"Erase", &FamilyPanel::Erase},
                          {"NameDone", &FamilyPanel::NameDone},
                          {"NameCancel", &FamilyPanel::NameCancel},
                          {"Confirm", &FamilyPanel::Confirm},
                          {"CancelQuestion", &FamilyPanel::CancelQuestion},
                          {"ChoosePictureCancel", &FamilyPanel::ChoosePictureCancel}})
    registry.add("FamilyPanel", name, op);
  registry.add("FamilyPanel", "ChoosePicture", &FamilyPanel::ChoosePicture);
  registry.add("FamilyPanel", "PickPicture", &FamilyPanel::PickPicture);
  registry.add("FamilyPanel", "EditName", &FamilyPanel::EditName);
  registry.add("FamilyPanel", "Type", &FamilyPanel::Type);
  registry.add("FamilyPanel", "AskReset", &FamilyPanel::AskReset);
  registry.add("FamilyPanel", "AskRemove", &FamilyPanel::AskRemove);
}

}  // namespace scene
