/*
 * Checks which object gets each pointer event: the topmost target under the pointer is found
 * first, and events it has no handler for go up to its parents. Gestures are queued through the
 * world's input and played one event per frame, and the handlers write what they hear to a log.
 * Other tests ask the raycast directly, with covers, hidden objects and a scroll view that clips
 * its rows.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>

#include "engine/input.h"
#include "engine/object.h"
#include "engine/ui/image.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/text.h"
#include "engine/world.h"
#include "support/call_log.h"

namespace engine {
namespace {

using testing::ElementsAre;
using testing::ElementsAreArray;

// The letter path board: it takes click, drags and release; its tiles take press and enter (and show
// when they lose the press to a drag).
class BoardInput : public Component,
                   public IPointerClickHandler,
                   public IPointerUpHandler,
                   public IBeginDragHandler,
                   public IDragHandler,
                   public IEndDragHandler {
 public:
  explicit BoardInput(CallLog& log) : log_(log) {}
  void OnPointerClick(PointerEvent&) override { log_.add("board:click"); }
  void OnPointerUp(PointerEvent&) override { log_.add("board:up"); }
  void OnBeginDrag(PointerEvent&) override { log_.add("board:begindrag"); }
  void OnDrag(PointerEvent&) override { log_.add("board:drag"); }
  void OnEndDrag(PointerEvent&) override { log_.add("board:enddrag"); }

 private:
  CallLog& log_;
};

// Has no handler for clicks or drags, so those go up to the board even when the pointer is on a
// tile. The press and the release stay here and do not reach the board.
class TileInput : public Component,
                  public IPointerDownHandler,
                  public IPointerEnterHandler,
                  public IPointerUpHandler {
 public:
  explicit TileInput(CallLog& log) : log_(log) {}
  void OnPointerDown(PointerEvent&) override { log_.add(gameObject().name + ":down"); }
  void OnPointerEnter(PointerEvent&) override { log_.add(gameObject().name + ":enter"); }
  void OnPointerUp(PointerEvent&) override { log_.add(gameObject().name + ":up"); }

 private:
  CallLog& log_;
};

// A 600 x 200 board at the canvas centre with three 100 x 100 tiles in a row at x = -200, 0 and 200.
class PointerRoutingTest : public testing::Test {
 protected:
  // The tiles are children of the board and so are drawn over it. Each has an image for the
  // pointer to hit.
  PointerRoutingTest() {
    board.rect.size = {600, 200};
    board.AddComponent<Image>();
    board.AddComponent<BoardInput>(log);
    for (int i = 0; i < 3; ++i) {
      GameObject& tile = board.AddChild("tile" + std::to_string(i));
      tile.rect.localPosition = {-200.0f + 200.0f * static_cast<float>(i), 0, 0};
      tile.AddComponent<Image>();
      tile.AddComponent<TileInput>(log);
    }
  }

  enum class Kind { Down, Move, Up };
  struct Pointer {
    Kind kind;
    Vec2 at;
  };
  // Each event gets its own frame, and the returned lines cover the whole gesture. Taking them
  // leaves the log empty for the next one.
  std::vector<std::string> play(const std::vector<Pointer>& gesture) {
    for (const Pointer& p : gesture) {
      if (p.kind == Kind::Down) world.input().pointerDown(p.at);
      if (p.kind == Kind::Move) world.input().pointerMove(p.at);
      if (p.kind == Kind::Up) world.input().pointerUp(p.at);
      world.step(1.0f / 60);
    }
    return log.take();
  }

  CallLog log;  // outlives the world, whose end still calls OnDestroy
  World world;
  GameObject& board = world.CreateObject("board");
};

TEST_F(PointerRoutingTest, TheBoardAndItsTilesGetTheEventsTheLetterPathGameRelies) {
  struct Case {
    const char* name;
    std::vector<Pointer> gesture;
    std::vector<std::string> expected;
  };
  // The wobble moves at most about 5.8 units from the press and stays a tap, while a move of 30
  // starts a drag. When a drag starts, the pressed tile gets its release at once, so no click and
  // no second release follow at the end. The first move, to x = -170, is still inside tile0, which
  // spans -250 to -150, so it brings no new enter.
  const std::vector<Case> cases = {
      {"a tap on a tile: the tile is pressed, the board gets only the click",
       {{Kind::Down, {-200, 0}}, {Kind::Up, {-200, 0}}},
       {"tile0:enter", "tile0:down", "tile0:up", "board:click"}},
      {"a small wobble under the drag threshold is still a tap",
       {{Kind::Down, {-200, 0}}, {Kind::Move, {-195, 3}}, {Kind::Up, {-196, 2}}},
       {"tile0:enter", "tile0:down", "tile0:up", "board:click"}},
      {"a drag across the tiles: the board drags, the pressed tile lets go, every tile entered hears it",
       {{Kind::Down, {-200, 0}},
        {Kind::Move, {-170, 0}},
        {Kind::Move, {0, 0}},
        {Kind::Move, {200, 10}},
        {Kind::Up, {200, 10}}},
       {"tile0:enter", "tile0:down", "board:begindrag", "tile0:up", "board:drag", "tile1:enter", "board:drag",
        "tile2:enter", "board:drag", "board:enddrag"}},
      {"a drag that ends off the board still ends the drag",
       {{Kind::Down, {0, 0}}, {Kind::Move, {0, 400}}, {Kind::Up, {0, 400}}},
       {"tile1:enter", "tile1:down", "board:begindrag", "tile1:up", "board:drag", "board:enddrag"}},
      {"after a tap, a mouse moved with no button held touches nothing",
       {{Kind::Down, {-200, 0}}, {Kind::Up, {-200, 0}}, {Kind::Move, {0, 0}}, {Kind::Move, {200, 0}}},
       {"tile0:enter", "tile0:down", "tile0:up", "board:click"}},
      {"a press where the mouse has hovered enters the tile under it",
       {{Kind::Move, {0, 0}}, {Kind::Down, {0, 0}}, {Kind::Up, {0, 0}}},
       {"tile1:enter", "tile1:down", "tile1:up", "board:click"}},
      {"a tap on the board between the tiles: release and click",
       {{Kind::Down, {-100, 80}}, {Kind::Up, {-100, 80}}},
       {"board:up", "board:click"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_THAT(play(c.gesture), ElementsAreArray(c.expected));
    // Moves the pointer far off the board, which spans 300 to each side and 100 up and down, so
    // that the next case does not start on a tile. The log of this move is thrown away.
    play({{Kind::Move, {900, 500}}});
  }
}

TEST_F(PointerRoutingTest, HitsGoToTheTopmostActiveRaycastTarget) {
  struct Case {
    const char* name;
    std::function<void(World&, GameObject& tile)> arrange;
    const char* hit;
  };
  // Each case changes a small scene and then asks what lies at the centre, where tile0 stands on
  // the board. The second tile is 200 to the right, out of the way until a case moves it.
  const std::vector<Case> cases = {
      {"the tile over its board", [](World&, GameObject&) {}, "tile0"},
      {"a later object covers the tile",
       [](World& w, GameObject&) {
         // Made after the board at the same level, so it is drawn over the board and all its
         // tiles.
         GameObject& cover = w.CreateObject("cover");
         cover.rect.size = {1920, 1080};
         cover.AddComponent<Image>();
       },
       "cover"},
      {"an inactive cover does not",
       [](World& w, GameObject&) {
         GameObject& cover = w.CreateObject("cover");
         cover.rect.size = {1920, 1080};
         cover.AddComponent<Image>();
         // An inactive object takes no hits even though it is last in drawing order.
         cover.SetActive(false);
       },
       "tile0"},
      {"a cover that is no raycast target lets hits through",
       [](World& w, GameObject&) {
         GameObject& cover = w.CreateObject("cover");
         cover.rect.size = {1920, 1080};
         cover.AddComponent<Image>().raycastTarget = false;
       },
       "tile0"},
      {"a label over the tile takes no hits",
       [](World&, GameObject& t) { t.AddChild("label").AddComponent<Text>(); }, "tile0"},
      {"an inactive tile is not hit", [](World&, GameObject& t) { t.SetActive(false); }, "board"},
      {"a disabled image is not hit",
       [](World&, GameObject& t) { t.GetComponent<Image>()->setEnabled(false); }, "board"},
      {"a tile that is no raycast target is not hit",
       [](World&, GameObject& t) { t.GetComponent<Image>()->raycastTarget = false; }, "board"},
      {"a tile moved on top of a later sibling covers it",
       [](World& w, GameObject& t) {
         w.Find("tile1")->rect.localPosition = t.rect.localPosition;
         // Both tiles are now in one place and tile1, as the later sibling, would win. Moving
         // tile0 to the end of its parent's children reverses that.
         t.SetAsLastSibling();
       },
       "tile0"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The cases change the tree, so each gets a world of its own.
    World w;
    GameObject& b = w.CreateObject("board");
    b.rect.size = {600, 200};
    b.AddComponent<Image>();
    for (int i = 0; i < 2; ++i) {
      GameObject& tile = b.AddChild("tile" + std::to_string(i));
      tile.rect.localPosition = {200.0f * static_cast<float>(i), 0, 0};
      tile.AddComponent<Image>();
    }
    c.arrange(w, *w.Find("tile0"));
    GameObject* hit = w.input().raycast({0, 0});
    // Stops the test on a miss, because the next line reads through the pointer.
    ASSERT_NE(hit, nullptr);
    EXPECT_EQ(hit->name, c.hit);
  }
}

TEST_F(PointerRoutingTest, ACoveredTileGetsNoInput) {
  GameObject& cover = world.CreateObject("cover");
  cover.rect.size = {1920, 1080};
  cover.AddComponent<Image>();
  // The cover has no handlers and is not a child of the board. Events go up to parents, not down
  // to what is drawn beneath, so they end here.
  EXPECT_THAT(play({{Kind::Down, {-200, 0}}, {Kind::Move, {0, 0}}, {Kind::Up, {0, 0}}}), ElementsAre());
}

TEST_F(PointerRoutingTest, AScrollViewTakesTapsOnlyWithinItsOwnRect) {
  // A 400 x 200 view below the board, drawn after it; its content holds four rows 150 apart.
  GameObject& view = world.CreateObject("view");
  // The view spans y from 200 to 400, clear of the board, which ends at 100.
  view.rect.localPosition = {0, 300, 0};
  view.rect.size = {400, 200};
  GameObject& content = view.AddChild("content");
  content.rect.size = {400, 600};
  auto& scroll = view.AddComponent<ScrollView>();
  scroll.content = &content;
  scroll.vertical = true;
  std::vector<GameObject*> rows;
  for (int i = 0; i < 4; ++i) {
    rows.push_back(&content.AddChild("row" + std::to_string(i)));
    // The row centres are at -225, -75, 75 and 225 from the content's centre. At the top the
    // content's centre is at 200 + 300 = 500, so row0 is at 275, inside the view, and row1 at 425,
    // just past its end.
    rows.back()->rect.localPosition = {0, -225.0f + 150.0f * static_cast<float>(i), 0};
    rows.back()->rect.size = {400, 100};
    rows.back()->AddComponent<Image>();
  }
  auto hitOn = [&](int row) {
    // The frame runs before the centre is read, so the hit is tested where the row stands after
    // the view has had its turn.
    world.step(1.0f / 60);
    GameObject* found = world.input().raycast(rows[static_cast<size_t>(row)]->worldCenter());
    return found ? found->name : "nothing";
  };
  // At the top the first row shows; the second lies below the view, over nothing.
  EXPECT_EQ(hitOn(0), "row0");
  EXPECT_EQ(hitOn(1), "nothing");
  // At the bottom the second row has scrolled up out of the view, over the board's middle tile.
  scroll.setVerticalNormalizedPosition(1);
  // The content now ends at 400, which puts its centre at 100. Row3 is at 325, inside the view,
  // and row1 at 25, over tile1, which spans -50 to 50.
  EXPECT_EQ(hitOn(3), "row3");
  EXPECT_EQ(hitOn(1), "tile1");
  // A view that is switched off is drawn unclipped, and its rows take taps where they are drawn.
  scroll.setEnabled(false);
  // The row is at the same point over tile1, but without clipping it wins, because the view is
  // drawn after the board.
  EXPECT_EQ(hitOn(1), "row1");
}

}  // namespace
}  // namespace engine
