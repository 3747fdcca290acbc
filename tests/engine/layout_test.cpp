/*
 * Checks where a grid layout puts its children, in coordinates measured from the grid's centre
 * with y growing downwards. The fixture uses cells of 100 x 50 with gaps of 10 in three columns,
 * so neighbours stand 110 apart across and 60 down. Positions change when arrange is called, which
 * addCells does after adding.
 */
#include <gtest/gtest.h>

#include "engine/object.h"
#include "engine/ui/layout.h"
#include "engine/world.h"

namespace engine {
namespace {

class GridLayoutTest : public testing::Test {
 protected:
  GridLayoutTest() : grid(w.CreateObject("grid")), layout(grid.AddComponent<GridLayout>()) {
    layout.cellSize = {100, 50};
    layout.spacing = {10, 10};
    layout.columns = 3;
  }
  Vec3 positionOf(int child) { return grid.child(child)->rect.localPosition; }
  void addCells(int count) {
    for (int i = 0; i < count; ++i) grid.AddChild("cell");
    layout.arrange();
  }

  World w;
  GameObject& grid;
  GridLayout& layout;
};

TEST_F(GridLayoutTest, FillsRowsFromTheTopLeftWithTheBlockCentred) {
  addCells(5);
  // Five cells make two rows: the block is 3 * 100 + 2 * 10 = 320 wide and 2 * 50 + 10 = 110 high.
  // The first centre is at -160 + 50 = -110 and -55 + 25 = -30.
  EXPECT_EQ(positionOf(0), (Vec3{-110, -30, 0}));
  EXPECT_EQ(positionOf(2), (Vec3{110, -30, 0}));
  EXPECT_EQ(positionOf(3), (Vec3{-110, 30, 0}));
  EXPECT_EQ(grid.child(4)->rect.size, (Vec2{100, 50}));
}

TEST_F(GridLayoutTest, AReservedBlockKeepsEveryCellInPlaceAsCellsArrive) {
  // A single cell is placed as if five were there, so it does not move when the other four come.
  layout.reserve = 5;
  addCells(1);
  Vec3 first = positionOf(0);
  addCells(4);
  EXPECT_EQ(positionOf(0), first);
  EXPECT_EQ(first, (Vec3{-110, -30, 0}));
}

TEST_F(GridLayoutTest, InactiveChildrenTakeNoCell) {
  addCells(3);
  grid.child(0)->SetActive(false);
  layout.arrange();
  // Two active cells make a block 210 x 50, so the first centre is at -105 + 50 = -55 and 0. The
  // second child takes the place the hidden one leaves.
  EXPECT_EQ(positionOf(1), (Vec3{-55, 0, 0}));
}

}  // namespace
}  // namespace engine
