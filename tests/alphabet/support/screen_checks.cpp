/*
 * Compares what the alphabet screen shows with the state its gamemanager holds and reports each
 * mismatch as a line of text. screenFaults() hands one list to the check functions in turn; they
 * append to it and neither press anything nor step the world, so it can run after every frame of a
 * test. letterButtonsOf() supplies the buttons that the grid, control and bubble checks compare.
 * An empty list means that no rule was broken.
 */
#include "alphabet/support/screen_checks.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <set>
#include <string_view>

#include "alphabet/ButMusic.h"
#include "alphabet/PuzirDvig.h"
#include "alphabet/support/alphabet_world.h"
#include "alphabet/support/full_alphabet.h"
#include "engine/animator.h"
#include "engine/input.h"
#include "engine/object.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

namespace alphabet_test {

namespace {

using Faults = std::vector<std::string>;

// The first letter of a word as a capital: «сыр» gives С.
std::string capitalOfFirst(const std::string& word) {
  // Stands in the same order as fullAlphabet(). Each of these letters takes two bytes in UTF-8, so
  // the offset moves by 2: с has index 18 and starts at byte 36.
  static const std::string small = "абвгдеёжзийклмнопрстуфхцчшщъыьэюя";
  for (size_t i = 0, at = 0; i < fullAlphabet().size(); ++i, at += 2)
    if (word.compare(0, 2, small, at, 2) == 0) return fullAlphabet()[i];
  // A word that starts with a capital, such as "Б_pic", matches no small letter and gives its own
  // first two bytes; an empty word gives an empty string.
  return word.substr(0, 2);
}

// Compares doubled centre distances with summed sizes, which avoids halving. Touching edges do not
// count: widths 100 and 60 with centres 80 apart give 160 < 160, which is false.
bool overlap(const engine::WorldRect& a, const engine::WorldRect& b) {
  return std::fabs(a.center.x - b.center.x) * 2 < a.size.x + b.size.x &&
         std::fabs(a.center.y - b.center.y) * 2 < a.size.y + b.size.y;
}

bool inside(const engine::WorldRect& inner, const engine::WorldRect& outer) {
  // Applied to the doubled distance, so an edge may stick out by half a unit before it counts as
  // outside.
  constexpr float kSlack = 1;
  return std::fabs(inner.center.x - outer.center.x) * 2 <= outer.size.x - inner.size.x + kSlack &&
         std::fabs(inner.center.y - outer.center.y) * 2 <= outer.size.y - inner.size.y + kSlack;
}

// A bubble that has reached the middle of its place.
bool settled(const engine::GameObject& bubble) {
  return std::hypot(bubble.rect.localPosition.x, bubble.rect.localPosition.y) < 2;
}

bool interactable(engine::GameObject* object) {
  // A null object or one without a Button counts as not interactable.
  auto* button = object ? object->GetComponent<engine::Button>() : nullptr;
  return button && button->interactable;
}

// A negative child index means the object itself. Without a target, image or sprite the result is
// empty, which then fails the comparison instead of crashing the check.
std::string spritePath(engine::GameObject& object, int child = -1) {
  engine::GameObject* target = child < 0 ? &object : object.child(child);
  auto* image = target ? target->GetComponent<engine::Image>() : nullptr;
  return image && image->sprite ? image->sprite->path : "";
}

void checkGrid(gamemanager& gm, Faults& out) {
  auto buttons = letterButtonsOf(gm);
  int listed = static_cast<int>(gm.questions.size());
  // The grid takes at most 33 buttons; a shorter list must appear whole, so ten vowels need ten.
  int expected = std::min(33, listed);
  // Too many buttons is wrong at any moment, while too few is wrong only after the build, which
  // adds them over several frames.
  if (static_cast<int>(buttons.size()) > expected)
    out.push_back(std::to_string(buttons.size()) + " letter buttons for a list of " + std::to_string(listed));
  if (!gm.buildcat && static_cast<int>(buttons.size()) != expected)
    out.push_back("no build runs but the grid holds " + std::to_string(buttons.size()) + " of " +
                  std::to_string(expected) + " letters");
  std::set<std::string> names;
  engine::WorldRect grid = gm.FullAlphabetGrid->worldRect();
  for (auto* button : buttons) {
    if (!names.insert(button->name).second) out.push_back("two buttons named " + button->name);
    int id = button->GetComponent<ButMusic>()->ID;
    // The id indexes gm.questions below, so a bad one is reported and the rest of this button's
    // checks are skipped.
    if (id < 0 || id >= listed) {
      out.push_back(button->name + " has id " + std::to_string(id) + " outside the list");
      continue;
    }
    const std::string& letter = gm.questions[static_cast<size_t>(id)].Question;
    if (button->name != "Level" + std::to_string(id))
      out.push_back(button->name + " has id " + std::to_string(id));
    // Child 2 carries the letter as text and child 0 its picture.
    auto* label = button->child(2);
    if (label->GetComponent<engine::Text>()->text != letter)
      out.push_back(button->name + " reads " + label->GetComponent<engine::Text>()->text + " but says " +
                    letter);
    std::string picture = spritePath(*button, 0);
    // The picture matters only while the text is hidden. Searching backwards from position 0 is a
    // prefix test, so for А both "Sprites/А1b" and "Sprites/А2b" pass.
    if (!label->activeSelf() && picture.rfind("Sprites/" + letter, 0) != 0)
      out.push_back(button->name + " shows " + picture + " but says " + letter);
    if (!inside(button->worldRect(), grid)) out.push_back(button->name + " lies outside the grid");
    // A button must be interactable exactly when no build runs, so equal flags are the fault.
    if (interactable(button) == gm.buildcat)
      out.push_back(button->name +
                    (gm.buildcat ? " looks tappable while the grid pours in" : " looks inactive"));
  }
}

void checkBuild(gamemanager& gm, Faults& out) {
  // The flag and the routine must agree in both directions: a stale flag would keep the controls
  // locked, and a missing one would leave a running build unnoticed.
  if (gm.buildcat != gm.IsRoutineRunning("BuildTableCharacters"))
    out.push_back(gm.buildcat ? "buildcat is set but no build runs" : "a build runs without buildcat");
  // Locked modes are expected during a build, so the remaining rules apply only after it.
  if (gm.buildcat) return;
  for (auto& mode : gm._ChangeZvuki)
    if (!mode->interactable) out.push_back(mode->gameObject().name + " stays locked after the build");
  if (!gm.ButKto->interactable) out.push_back("the owl stays locked after the build");
}

void checkControls(gamemanager& gm, Faults& out) {
  // Modes count from 1 and content lists from 0: mode 3 has to hold list 2, the vowels. A mode
  // outside 1 to 6 has no list to compare.
  if (gm.zvukitype >= 1 && gm.zvukitype <= 6 && !holdsList(gm, gm.zvukitype - 1))
    out.push_back("mode " + std::to_string(gm.zvukitype) + " holds the letters of another list");
  bool playing = gm.sequencePlaying();
  if (spritePath(*gm.soundman) != (playing ? "Icons/pause" : "Icons/play"))
    out.push_back("the play button shows " + spritePath(*gm.soundman) + (playing ? " during" : " without") +
                  " a sequence");
  for (auto* speed : {gm.Bt1.get(), gm.Bt2.get()}) {
    if (!interactable(speed)) out.push_back(speed->name + " looks inactive");
    // The chosen speed's button is the enlarged one. At a speed of exactly 1 neither may be
    // enlarged.
    bool chosen = speed == gm.Bt1.get() ? gm.gspeed > 1 : gm.gspeed < 1;
    if ((speed->rect.localScale.x > 1) != chosen)
      out.push_back(speed->name + (chosen ? " hides" : " shows") + " the speed " + std::to_string(gm.gspeed));
  }
  // Only these modes may have live page buttons; in the vowel mode, 3, they must be inactive.
  bool paging = gm.zvukitype == 1 || gm.zvukitype == 2 || gm.zvukitype == 4;
  for (auto& page : gm.PageButtons)
    if (page->interactable != paging) out.push_back(page->gameObject().name + " looks wrong for the mode");
  if (gm.GuessSoundButton->interactable == gm.finishzvuk) out.push_back("the guess button looks wrong");
  // The animator flag may be set only on the last selected button, and only while its sound
  // routine runs. The reverse is not demanded: a sounding letter without the flag is no fault
  // here.
  for (auto* button : letterButtonsOf(gm))
    if (button->GetComponent<engine::Animator>()->GetBool("an") &&
        (button != gm.Last.get() || !gm.IsRoutineRunning("PlaySndPesnia")))
      out.push_back(button->name + " pulses with no letter of its own sounding (the selected button: " +
                    (gm.Last ? gm.Last->name : "none") +
                    (gm.IsRoutineRunning("PlaySndPesnia") ? ", sounding)" : ", silent)"));
}

void checkBubbles(engine::World& world, gamemanager& gm, Faults& out) {
  auto bubbles = world.FindGameObjectsWithTag("Finish");
  bool picture = gm.pendingGuess() == gamemanager::Guess::Picture;
  int target = gm.chey_i;
  // Has to come before the list is indexed below. Without a valid target nothing about the bubble
  // can be compared, so the check ends here.
  if (picture && (target < 0 || target >= static_cast<int>(gm.questions.size()))) {
    out.push_back("the picture guess asks for id " + std::to_string(target) + " outside the list");
    return;
  }
  auto letters = letterButtonsOf(gm);
  for (auto* bubble : bubbles) {
    auto* puzir = bubble->GetComponent<PuzirDvig>();
    // A bubble still on its way may pass over letters; only one at rest must leave them free.
    if (settled(*bubble))
      for (auto* letter : letters)
        if (overlap(bubble->worldRect(), letter->worldRect()))
          out.push_back("a bubble covers " + letter->name);
    // A bubble with Death set is not compared with the asked entry, though it still counts towards
    // the limit of one below.
    if (!picture || puzir->Death) continue;
    const QuestionList& asked = gm.questions[static_cast<size_t>(target)];
    // Catches words that merely contain their letter: «объятие» gives О, not Ъ, so a picture guess
    // that draws Ъ is reported.
    if (capitalOfFirst(asked.Image_Name) != asked.Question)
      out.push_back("the picture guess shows «" + asked.Image_Name + "» for " + asked.Question);
    if (puzir->sname != asked.Image_Name) out.push_back("the picture bubble says " + puzir->sname);
    if (spritePath(*bubble) != "Sprites/" + asked.Image_Name + "1")
      out.push_back("the picture bubble shows " + spritePath(*bubble) + " for " + asked.Question);
  }
  if (picture && bubbles.size() > 1)
    out.push_back(std::to_string(bubbles.size()) + " bubbles with a picture guess");
}

// Nothing on the screen is grey and silent: a control that looks inactive answers a tap all the same.
void checkRefusedTaps(gamemanager& gm, Faults& out) {
  // The search starts one level above Pn_Start, so buttons on the panels beside it are checked as
  // well.
  for (auto* button : gm.Pn_Start->parent()->GetComponentsInChildren<engine::Button>())
    if (!button->interactable && button->onRefusedClick.bindingCount() == 0)
      out.push_back(button->gameObject().name + " looks inactive and keeps silent when tapped");
}

bool allDigits(std::string_view v, size_t most) {
  // The cast to unsigned char in the test matters because isdigit is undefined for negative
  // values, which the bytes of non-ASCII text can be.
  return !v.empty() && v.size() <= most &&
         std::all_of(v.begin(), v.end(), [](unsigned char c) { return std::isdigit(c) != 0; });
}

// "5:00" as the countdown starts, then "4 : 59" down to "0 : 0".
bool readsAsCountdown(std::string_view shown) {
  // Cuts off the last three characters, leaving "5" of "5:00"; a bare ":00" fails because nothing
  // is left. "4 : 00" has a space before its zeros and goes to the second form.
  if (shown.ends_with(":00")) return allDigits(shown.substr(0, shown.size() - 3), 10);
  size_t sep = shown.find(" : ");
  return sep != std::string_view::npos && allDigits(shown.substr(0, sep), 10) &&
         allDigits(shown.substr(sep + 3), 2);
}

void checkTimer(gamemanager& gm, Faults& out) {
  // The running routine decides what is right; the pill, the off button and the text are measured
  // against it.
  bool counting = gm.IsRoutineRunning("Night");
  if (gm.timer.CountdownPill->activeSelf() != counting)
    out.push_back("the countdown shows while none runs, or hides");
  // Checked in one direction only, since the volume may take other values while a countdown runs.
  if (!counting && gm.audio_src->volume() != 1) out.push_back("the letters stay faded without a countdown");
  if (gm.timer.TimerOffButton->interactable != counting) out.push_back("the timer's off button looks wrong");
  const std::string& shown = gm.timer.Text_TImer2->GetComponent<engine::Text>()->text;
  if (counting && !readsAsCountdown(shown)) out.push_back("the countdown reads " + shown);
}

bool reaches(engine::World& world, engine::GameObject& control, engine::GameObject& target) {
  // The ray may hit a child of the target, so the walk goes up through the parents until it meets
  // the target or the root.
  for (auto* hit = world.input().raycast(control.worldCenter()); hit; hit = hit->parent())
    if (hit == &target) return true;
  return false;
}

// A panel over the whole screen, or a control on one: such panels open above the screen's own controls.
bool onAPanelOverTheScreen(engine::GameObject& control, gamemanager& gm) {
  // Stops before Pn_Start itself, whose own width would otherwise make every control on it match.
  for (auto* o = &control; o && o != gm.Pn_Start.get(); o = o->parent())
    if (o->worldRect().size.x >= gm.Pn_Start->worldRect().size.x) return true;
  return false;
}

// The note after sharing covers no control of the screen and takes no tap.
void checkShareNote(engine::World& world, gamemanager& gm, Faults& out) {
  if (!gm.web.ShareNote->activeInHierarchy()) return;
  for (auto* button : gm.Pn_Start->GetComponentsInChildren<engine::Button>()) {
    auto& control = button->gameObject();
    if (onAPanelOverTheScreen(control, gm)) continue;
    if (control.tag == "Finish" && !settled(control)) continue;  // a bubble on its way glides under it
    // Both tests are needed: this one compares rectangles, while the next asks what would really
    // receive a tap at the control's centre.
    if (overlap(control.worldRect(), gm.web.ShareNote->worldRect()))
      out.push_back("the share note covers " + control.name);
    if (reaches(world, control, *gm.web.ShareNote))
      out.push_back("the share note takes the taps of " + control.name);
  }
}

void checkParents(engine::World& world, gamemanager& gm, Faults& out) {
  checkShareNote(world, gm, out);
  if (gm.Pn_Games->activeSelf() != gm.Pn_Exit->activeSelf())
    out.push_back("the games panel is apart from the exit panel");
  if (!gm.Pn_Block->activeInHierarchy()) return;
  for (auto& extra : gm.Pn_Block->parent()->FindChild("ExtraButtons")->children()) {
    if (!extra->activeInHierarchy()) continue;
    // Walking up from the hit also catches a ray that lands on a child of the extra button, such
    // as its icon.
    for (auto* hit = world.input().raycast(extra->worldCenter()); hit; hit = hit->parent())
      if (hit == extra.get()) out.push_back(extra->name + " can be tapped while the screen is locked");
  }
}

}  // namespace

std::vector<engine::GameObject*> letterButtonsOf(gamemanager& gm) {
  std::vector<engine::GameObject*> out;
  // The tag sets letter buttons apart from other children, and destroyed ones may still be listed
  // for a while.
  for (auto& child : gm.FullAlphabetGrid->children())
    if (!child->destroyed() && child->tag == "Player") out.push_back(child.get());
  return out;
}

std::vector<std::string> screenFaults(engine::World& world, gamemanager& gm) {
  Faults out;
  checkGrid(gm, out);
  checkBuild(gm, out);
  checkControls(gm, out);
  checkBubbles(world, gm, out);
  checkTimer(gm, out);
  checkParents(world, gm, out);
  checkRefusedTaps(gm, out);
  return out;
}

}  // namespace alphabet_test
