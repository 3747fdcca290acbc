// A child on the menu side for thousands of steps: taps on whatever is on screen (grey or not), Back,
// waits, games won, focus lost, the game quit and started again. After every step: Back has led to a
// screen the child came from, every counter on screen shows the stored value (within a second of its
// change), and a grey control that was tapped answered with a sound.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <random>
#include <set>
#include <vector>

#include "core/ruAlphabet.h"
#include "engine/input.h"
#include "engine/ui/button.h"
#include "engine/world.h"
#include "menu/SpokenTask.h"
#include "menu/menu_texts.h"
#include "menu/support/menu_game.h"
#include "menu/support/step_log.h"

namespace {

// A counter: its label, the screen it is read on, what stands for it there (a label hidden while it
// has nothing to count shows the empty text), and what the store says it must show.
struct Counter {
  const char* label;
  const char* screen;
  const char* host;
  std::function<std::string()> expected;
};

class MenuSideRandomTest : public MenuTest {
 protected:
  MenuSideRandomTest() : log(std::random_device{}()), random(log.seed()) { contentRoot = BUKVA_CONTENT_DIR; }

  int pick(int n) { return std::uniform_int_distribution<int>(0, n - 1)(random); }
  double now() const { return game->world.time().time; }

  std::string top() const {
    SpokenTask* task = SpokenTask::topmost(game->world);
    return task ? task->gameObject().name : "";
  }
  // The screens open now, bottom to top: where a new load of the scene leaves the child.
  std::vector<std::string> openScreens() const {
    std::vector<std::string> open;
    game->world.forEachActive([&](engine::GameObject& o) {
      if (o.GetComponent<SpokenTask>()) open.push_back(o.name);
    });
    return open;
  }
  // The menu of the scene as loaded now (held weakly: a held token would keep a destroyed menu alive to
  // every reference to it).
  std::weak_ptr<void> menuNow() const {
    return MenuHandler::Instance ? MenuHandler::Instance->token() : std::weak_ptr<void>{};
  }
  static bool same(const std::weak_ptr<void>& a, const std::weak_ptr<void>& b) {
    return !a.owner_before(b) && !b.owner_before(a);
  }
  void remember(const std::string& screen) {
    if (!screen.empty() && std::find(history.begin(), history.end(), screen) == history.end())
      history.push_back(screen);
  }
  // What the child has seen in this run of the game; a new load of the scene may reopen screens of the
  // way the child came (the catalogue under the letter panel).
  void noteScreen() {
    if (!same(menuNow(), menuToken)) {
      menuToken = menuNow();
      for (const auto& screen : openScreens()) remember(screen);
    }
    remember(top());
  }

  int passed() const {
    int count = 0;
    for (const auto& prefix : kStarPrefixes)
      for (int i = 0; i < ruAlphabet::kCount; ++i) count += get(prefix + std::to_string(i)) > 0;
    return count;
  }
  std::string stickers() const {
    return menuTexts::stickerLabel(get("PlacedStickers"), get("StickerCount"));
  }
  std::vector<Counter> counters() const {
    auto stars = [this] { return std::to_string(get("AllStarCount")); };
    return {{"stickerCountTxt", "MainMenu", "OpenStickers", [this] { return stickers(); }},
            {"stickerCountBadge", "pnGameLevels", "CatalogueStickers", [this] { return stickers(); }},
            {"starsText", "pnGame", "starsText", stars},
            {"allStarCount", "kidsGamesPn", "allStarCount", stars},
            {"allStarCount2", "starInfo", "allStarCount2", stars},
            {"mainMenuProgressText", "MainMenu", "MainMenu",
             [this] { return passed() > 0 ? menuTexts::summary(passed(), 4) : std::string(); }},
            {"progress", "pnGameLevels", "progress", [this] { return menuTexts::progressLine(passed(), 4); }}};
  }

  // The buttons a tap can reach now.
  std::vector<engine::GameObject*> reachable() const {
    std::vector<engine::GameObject*> found;
    auto& input = game->world.input();
    game->world.forEachActive([&](engine::GameObject& o) {
      auto* button = o.GetComponent<engine::Button>();
      if (!button || !button->enabled()) return;
      for (auto* hit = input.receiverAt(o.worldCenter()); hit; hit = hit->parent())
        if (hit == &o) {
          found.push_back(&o);
          return;
        }
    });
    return found;
  }

  // The talking alphabet has tests of its own: the child visits it and comes back.
  bool onTheAlphabet(const engine::GameObject& o) const {
    for (const engine::GameObject* p = &o; p; p = p->parent())
      if (p->name == "AlphabetLayer") return true;
    return false;
  }

  void tapSomething() {
    auto all = reachable();
    if (all.empty()) return;
    engine::GameObject* chosen = all[static_cast<size_t>(pick(static_cast<int>(all.size())))];
    if (onTheAlphabet(*chosen) && pick(3) == 0 && game->active("Header/Home")) chosen = &game->object("Header/Home");
    bool grey = !chosen->GetComponent<engine::Button>()->interactable && !onTheAlphabet(*chosen);
    std::string name = chosen->name;  // the tap may load the scene anew
    log.add(std::string("tap ") + (grey ? "grey " : "") + name + " on " + top());
    game->takeSounds();
    game->takeSaid();
    game->tap(*chosen);
    if (!grey) return;
    // A grey control says why it does nothing, or at least clicks (the guide may wait for a letter that
    // is sounding to end).
    bool heard = false;
    for (int k = 0; k < 12 && !heard; ++k) {
      heard = !game->takeSounds().empty() || !game->takeSaid().empty();
      if (!heard) run(0.25f);
    }
    if (!heard) {
      std::string sounding;
      for (const auto& v : game->world.audio().voices())
        if (v.clip) sounding += " " + v.clip->path + (v.loop ? " (loop)" : "");
      fail("the grey " + name + " stayed silent when tapped (sounding:" + sounding + ")");
    }
  }

  void back() {
    std::string from = top();
    std::vector<std::string> cameThrough = history;
    auto menuBefore = menuNow();
    log.add("back on " + from);
    game->world.pressBackKey();
    game->frame();
    game->world.applyPendingSceneLoad();
    game->frame();
    if (!same(menuNow(), menuBefore)) return;  // the way of the screen's button home
    std::string landed = top();
    bool cameFrom = landed == from || std::find(cameThrough.begin(), cameThrough.end(), landed) != cameThrough.end();
    bool asks = landed == "Pn_Exit" || landed == "victoryPn";  // the exit card, a win not yet shown
    if (!cameFrom && !asks) fail("Back on " + from + " led to " + landed + ", where the child never was");
  }

  void winHere() {
    const PathGame& g = kPathOnly[pick(static_cast<int>(kPathOnly.size()))];
    log.add(std::string("win ") + g.launcher);
    winGame(g.id);
  }

  void relaunch(bool orderly) {
    log.add(orderly ? "quit and start again" : "start again after a kill");
    if (orderly) game->world.quit();
    launch();
    stored.clear();
    history.clear();
    menuToken.reset();
    // A game the last run was killed in opens again: the child came to it from its letter panel.
    for (const PathGame& g : kPathOnly)
      if (game->active(g.panel)) remember("pnGame");
  }

  // Frames in small bits, the counters looked at between them.
  void run(float seconds) {
    for (float t = 0; t < seconds; t += 0.25f) {
      game->run(std::min(0.25f, seconds - t));
      checkCounters();
    }
  }

  void checkCounters() {
    auto shownNow = [&](const char* name) {
      auto* o = game->world.FindIncludingInactive(name);
      return o && o->activeInHierarchy();
    };
    bool rewardOnItsWay = shownNow("pnNewStickers") || shownNow("pnNewLetter");
    std::string screen = top();
    for (const Counter& c : counters()) {
      std::string want = c.expected();
      if (auto [last, fresh] = stored.emplace(c.label, want); fresh || last->second != want) {
        last->second = want;
        changedAt[c.label] = now();
      }
      if (screen != c.screen || !shownNow(c.host)) continue;
      auto& object = game->object(c.label);
      std::string text = object.activeInHierarchy() ? object.GetComponent<engine::Text>()->text : "";
      bool wrong = text != want && !(rewardOnItsWay && std::string(c.label).find("sticker") == 0);
      if (wrong && now() - changedAt[c.label] > 1.0)
        fail(std::string(c.label) + " on " + c.screen + " shows \"" + text +
             "\" for more than a second; the store says \"" + want + "\"");
    }
  }

  void step() {
    int kind = pick(100);
    std::string screen = top();
    if (kind < 62) {
      tapSomething();
    } else if (kind < 74) {
      back();
    } else if (kind < 90) {
      float seconds = 0.05f * static_cast<float>(1 + pick(kind < 86 ? 12 : 80));
      log.add("wait " + std::to_string(seconds));
      run(seconds);
    } else if (kind < 94 && screen == "pnGame") {
      winHere();
    } else if (kind < 96) {
      log.add("focus lost");
      game->world.focusChanged(false);
      game->frame();
      game->world.focusChanged(true);
    } else if (kind < 98) {
      relaunch(kind % 2 == 0);
    } else {
      run(0.3f);
    }
    game->frame();
    noteScreen();
    checkCounters();
    seen.insert(top());
  }

  void fail(const std::string& what) {
    if (failed) return;
    failed = true;
    ADD_FAILURE() << what << "\n" << log.report();
  }

  StepLog log;
  std::mt19937 random;
  std::weak_ptr<void> menuToken;
  std::vector<std::string> history;
  std::map<std::string, std::string> stored;  // what each counter must show, as last seen
  std::map<std::string, double> changedAt;    // when that last changed
  std::set<std::string> seen;
  bool failed = false;
};

TEST_F(MenuSideRandomTest, BackCountersAndGreyControlsHoldOnEveryScreen) {
  setStars(0, {3, 3, 3, 3});
  setStars(1, {3, 2, 0, 3});
  set("AllStarCount", 20);
  set("PassGameCount", 4);  // a sticker reward at the first start
  launch();
  noteScreen();
  for (int i = 0; i < 2500 && !failed; ++i) step();
  EXPECT_GE(seen.size(), 8u) << "a run that stays on few screens proves little\n" << log.report();
}

}  // namespace
