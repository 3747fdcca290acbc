/*
 * Asks which child of the family is playing, greets the chosen one by name and switches the menu
 * to them. Prepare opens the panel while the question is unanswered; Choose starts the Greet
 * routine, which waits out the clip, then either hides the panel or requests the choice and loads
 * scene 0. choosing_ ignores further taps during a greeting, and the family's whoPlaysAnswered
 * keeps Prepare from asking twice.
 */
#include "menu/WhoPlays.h"

#include "core/Family.h"
#include "engine/sound_info.h"
#include "engine/world.h"
#include "menu/GuideVoice.h"
#include "menu/menu_texts.h"

namespace {
constexpr size_t kMostInARow = 3;
}

// The name becomes the last part of a resource path, so one with a slash or one that isContentName
// rejects never counts as spoken. Each try replaces a single е, so a name that needs two ё gets
// the greeting without a name.
std::string WhoPlays::greetingClip(const std::string& name, const engine::Resources& resources) {
  const std::string folder = menuTexts::saySound("hello_child") + "/";
  auto spoken = [&](const std::string& candidate) {
    std::string clip = folder + candidate;
    return candidate.find('/') == std::string::npos && engine::Resources::isContentName(clip) &&
           !resources.fileFor(clip, engine::kSoundExtensions).empty();
  };
  if (name.empty()) return menuTexts::saySound("hello");
  if (spoken(name)) return folder + name;
  // Names are often written with е where they have ё («Артем»): each е is tried as ё.
  for (size_t at = name.find("е"); at != std::string::npos; at = name.find("е", at + 1))
    if (std::string withYo = std::string(name).replace(at, std::string("е").size(), "ё"); spoken(withYo))
      return folder + withYo;
  return menuTexts::saySound("hello");
}

void WhoPlays::Prepare() {
  Family* family = Family::current();
  if (corner) corner->SetActive(family != nullptr);
  Refresh();
  if (family && family->children().size() >= 2 && !family->whoPlaysAnswered) Open();
}

void WhoPlays::Open() {
  if (!Family::current()) return;
  choosing_ = false;
  Refresh();
  gameObject().SetActive(true);
}

void WhoPlays::Close() {
  // Going back counts as an answer too, or Prepare would ask again.
  if (Family* family = Family::current()) family->whoPlaysAnswered = true;
  // A greeting still waiting would otherwise go on to switch the child. Once stopped it cannot
  // clear choosing_, so that is done here.
  StopRoutine("Greet");
  choosing_ = false;
  gameObject().SetActive(false);
}

void WhoPlays::Choose(int index) {
  Family* family = Family::current();
  if (!family || !family->validIndex(index) || choosing_) return;
  choosing_ = true;
  StartRoutine(Greet(index), "Greet");
}

// The child hears their name on this screen, then the menu opens with their progress.
engine::Routine WhoPlays::Greet(int index) {
  Family& family = *Family::current();
  std::string clip = greetingClip(family.children()[static_cast<size_t>(index)].name, world().resources());
  float length = world().resources().LoadClip(clip)->length;
  if (GuideVoice::Instance) GuideVoice::Instance->Say({clip});
  co_await engine::WaitSeconds{length + pauseAfterGreeting};
  family.whoPlaysAnswered = true;
  choosing_ = false;
  // The index is checked again because the family may have changed during the wait. The child
  // already playing needs no reload.
  if (index == family.chosen() || !family.validIndex(index)) {
    gameObject().SetActive(false);
  } else {
    family.requestChoice(index);
    world().LoadScene(0);
  }
}

void WhoPlays::Refresh() {
  Family* family = Family::current();
  if (!family) return;
  const auto& children = family->children();
  auto& resources = world().resources();
  for (size_t i = 0; i < cards.size(); ++i) {
    Card& card = cards[i];
    bool used = i < children.size();
    if (card.button) card.button->gameObject().SetActive(used);
    if (!used) continue;
    if (card.picture) card.picture->sprite = resources.LoadSprite(pictureOf(children[i]));
    if (card.name) card.name->text = children[i].name;
  }
  // Children beyond the last card are not shown, and place must not index past the cards.
  place(std::min(children.size(), cards.size()));
  if (cornerPicture && family->validIndex(family->chosen()))
    cornerPicture->sprite = resources.LoadSprite(pictureOf(children[static_cast<size_t>(family->chosen())]));
}

// One row of up to three cards across the middle, or two rows of smaller ones.
void WhoPlays::place(size_t count) {
  bool twoRows = count > kMostInARow;
  // An odd card goes to the first row: five children make rows of 3 and 2.
  size_t firstRow = twoRows ? (count + 1) / 2 : count;
  float scale = twoRows ? smallScale : 1;
  for (size_t i = 0; i < count; ++i) {
    bool second = i >= firstRow;
    float column = static_cast<float>(second ? i - firstRow : i);
    float inRow = static_cast<float>(second ? count - firstRow : firstRow);
    auto& rect = cards[i].button->gameObject().rect;
    // Centres the row on 0: three cards stand at -1, 0 and 1 steps, two at -0.5 and 0.5. A step is
    // the scaled card width plus the unscaled gap.
    rect.localPosition.x = (column - (inRow - 1) / 2) * (rect.size.x * scale + cardGap);
    rect.localPosition.y = twoRows ? (second ? secondRowY : firstRowY) : oneRowY;
    rect.localScale = {scale, scale, 1};
  }
}
