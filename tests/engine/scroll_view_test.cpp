// A scroll view clips what it scrolls, for the eye and for the pointer.
#include "engine/ui/scroll_view.h"

#include <gtest/gtest.h>

#include "engine/input.h"
#include "engine/object.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/world.h"

namespace engine {
namespace {

TEST(ScrollViewHits, WhatAScrollViewCutsOffCannotBeTapped) {
  World world;
  auto& view = world.CreateObject("View");
  view.rect.size = {400, 200};
  view.AddComponent<Image>().color = Color::clear();
  auto& scroll = view.AddComponent<ScrollView>();
  auto& content = view.AddChild("Content");
  content.rect.size = {400, 200};
  scroll.content = &content;
  scroll.vertical = true;
  int clicks = 0;
  auto& cell = content.AddChild("Cell");
  cell.rect.localPosition = {0, 300, 0};  // below the view's bottom edge at 100
  cell.rect.size = {400, 100};
  cell.AddComponent<Image>();
  cell.AddComponent<Button>().onClick.AddListener([&] { ++clicks; });
  world.step(0.01f);
  EXPECT_EQ(world.input().raycast({0, 300}), nullptr);
  world.input().pointerDown({0, 300});
  world.input().pointerUp({0, 300});
  world.step(0.01f);
  EXPECT_EQ(clicks, 0);
  cell.rect.localPosition = {0, 80, 0};  // 30 to 130: its lower part lies outside the view
  EXPECT_EQ(world.input().raycast({0, 90}), &cell);
  EXPECT_EQ(world.input().raycast({0, 110}), nullptr);
}

}  // namespace
}  // namespace engine
