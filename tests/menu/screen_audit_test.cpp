// The screen walker's eye: small scenes with one fault each, and the same scenes mended.
#include "menu/support/screen_audit.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "engine/world.h"
#include "scene/widgets/widgets.h"

namespace {

using engine::Color;
using engine::GameObject;

// The pale grey has a relative luminance of about 0.52, so against white it gives 1.05 / 0.57,
// about 1.8:1: too little for words of any size in these cases.
constexpr Color kPaperWhite{1, 1, 1, 1}, kInkBlack{0, 0, 0, 1}, kPaleGrey{0.75f, 0.75f, 0.75f, 1};
// Stands out from white by 3.5:1: enough for large letters only.
constexpr Color kMidRed{0.85f, 0.3f, 0.3f, 1};

struct Case {
  const char* name;
  std::function<void(GameObject& screen)> build;
  // Matched as a substring, so a case can name just the telling part, such as the ratio needed,
  // and leave out the rest of the line.
  const char* fault;  // a part of the line that tells the fault (once), or null when nothing is wrong
};

class ScreenAuditTest : public testing::Test {
 protected:
  // The world owns the screen object; the fixture keeps a bare pointer to it. Positions are
  // measured from the middle, so this screen reaches from -960 to 960 across and from -540 to 540
  // in height.
  ScreenAuditTest() {
    screen = &world.CreateObject("Screen");
    screen->rect.size = {1920, 1080};
    screen->AddComponent<engine::Image>().color = kPaperWhite;
  }
  engine::World world{{BUKVA_FIXTURES "/menu", 1}};
  GameObject* screen;
};

engine::Text& text(GameObject& parent, const char* name, const char* shown, engine::Vec2 at, engine::Vec2 box,
                   int size, Color color) {
  auto& label = scene::label(parent, name, shown, at, box, size, color);
  // Without wrapping a long string stays on one line, so it can run out at the side of its box
  // instead of breaking into a second line.
  label.wrap = false;
  return label;
}

engine::Button& plainButton(GameObject& parent, const char* name, engine::Vec2 at, engine::Vec2 size) {
  return scene::button(parent, name, at, size, {0.2f, 0.3f, 0.6f, 1}, 0);
}

const Case kCases[] = {
    {"black words on white",
     [](GameObject& s) {
       text(s, "Words", "Слова", {0, 0}, {600, 100}, 40, kInkBlack);
     },
     nullptr},
    {"pale grey words on white",
     [](GameObject& s) {
       text(s, "Words", "Слова", {0, 0}, {600, 100}, 40, kPaleGrey);
     },
     "Words \"Слова\": contrast"},
    {"a large letter at 3.5:1",
     [](GameObject& s) {
       text(s, "Letter", "Б", {0, 0}, {200, 200}, 120, kMidRed);
     },
     nullptr},
    {"small words at 3.5:1",
     [](GameObject& s) {
       text(s, "Words", "Слова", {0, 0}, {600, 100}, 40, kMidRed);
     },
     "needs 4.5:1"},
    {"one pale word among black ones",
     [](GameObject& s) {
       text(s, "Words", "Чёрные слова и <color=#C0C0C0>бледное</color>", {0, 0}, {1400, 100}, 40, kInkBlack);
     },
     "contrast 1.8:1 of #C0C0C0"},
    {"a caption of a button that cannot be pressed",
     [](GameObject& s) {
       auto& b = plainButton(s, "Off", {0, 0}, {400, 120});
       // The caption has the same grey that is a fault on plain paper; the button being switched
       // off is what excuses it.
       b.interactable = false;
       text(b.gameObject(), "OffText", "Нельзя", {0, 0}, {400, 120}, 40, kPaleGrey);
     },
     nullptr},
    {"pale words behind a dialog",
     [](GameObject& s) {
       text(s, "Words", "Слова", {0, 0}, {600, 100}, 40, kPaleGrey);
       // The panel is translucent and covers the whole screen, so the pale words still show
       // through but count as background.
       scene::panel(s, "Dialog", {0, 0}, {1920, 1080}, {0, 0, 0, 0.45f});
     },
     nullptr},
    {"a picture over the words",
     [](GameObject& s) {
       text(s, "Words", "Слова", {0, 0}, {600, 100}, 40, kInkBlack);
       // The cover takes no presses but is still drawn, and its 700 by 120 hides the whole 600 by
       // 100 box of the words. Being transparent to the pointer must not excuse it.
       scene::panel(s, "Cover", {0, 0}, {700, 120}, {0.2f, 0.8f, 0.2f, 1}).raycastTarget = false;
     },
     "something drawn over it"},
    {"words wider than their box",
     [](GameObject& s) {
       text(s, "Words", "Длинные слова", {0, 0}, {150, 100}, 40, kInkBlack);
     },
     "out of its box"},
    {"words cut by the screen's edge",
     [](GameObject& s) {
       // The box reaches from 700 to 1100, past the screen's edge at 960.
       text(s, "Words", "Слова у края", {900, 0}, {400, 100}, 40, kInkBlack);
     },
     "runs off the screen"},
    {"two words touching",
     [](GameObject& s) {
       // The left box ends at 0 and the right one starts at 2. Aligning the words towards each
       // other leaves about two units between them although the boxes do not overlap.
       text(s, "Left", "Слово", {-70, 0}, {140, 100}, 40, kInkBlack).alignment = engine::Text::Align::Right;
       text(s, "Right", "слово", {72, 0}, {140, 100}, 40, kInkBlack).alignment = engine::Text::Align::Left;
     },
     "touches"},
    {"two buttons overlapping",
     [](GameObject& s) {
       // A ends at 10 and B starts at -10, so they share a strip 20 units wide.
       plainButton(s, "A", {-90, 0}, {200, 200});
       plainButton(s, "B", {90, 0}, {200, 200});
     },
     "A overlaps Screen/B"},
    {"two buttons a few units apart",
     [](GameObject& s) {
       // A ends at -3 and B starts at 3, which gives the 6 units in the expected line.
       plainButton(s, "A", {-103, 0}, {200, 200});
       plainButton(s, "B", {103, 0}, {200, 200});
     },
     "touches Screen/B (6 units apart)"},
    {"two buttons a finger apart",
     [](GameObject& s) {
       // A ends at -20 and B starts at 20; a gap of 40 units is enough.
       plainButton(s, "A", {-120, 0}, {200, 200});
       plainButton(s, "B", {120, 0}, {200, 200});
     },
     nullptr},
    {"a button on its card",
     [](GameObject& s) {
       auto& card = plainButton(s, "Card", {0, 0}, {800, 600});
       // The small button is a child of the card, so lying wholly inside it is no overlap to
       // report.
       plainButton(card.gameObject(), "OnIt", {0, 0}, {200, 200});
     },
     nullptr},
    {"a button under a dialog's card",
     [](GameObject& s) {
       plainButton(s, "Below", {0, 0}, {200, 200});
       // Here the two are siblings, and the later one covers the earlier completely. Compare A and
       // B above, which cover each other only in part.
       plainButton(s, "Dialog", {0, 0}, {1920, 1080});
     },
     nullptr},
    {"words running into a button",
     [](GameObject& s) {
       text(s, "Words", "Слова", {0, 0}, {600, 100}, 40, kInkBlack);
       plainButton(s, "Next", {40, 30}, {100, 100});
     },
     "Words \"Слова\" overlaps Screen/Next"},
    {"a button half off the screen",
     [](GameObject& s) {
       // The right edge lies at 900 + 100 = 1000, which is 40 past 960.
       plainButton(s, "Edge", {900, 0}, {200, 200});
     },
     "runs 40 units off the screen"},
};

TEST_F(ScreenAuditTest, FindsEachFaultOnceAndNothingInTheMendedScenes) {
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.name);
    for (auto& child : screen->children()) world.Destroy(*child);
    // One frame passes after the old children are destroyed and another after the new ones are
    // built, so the audit meets a settled scene with nothing left of the case before.
    world.step(0.01f);
    c.build(*screen);
    world.step(0.01f);
    ScreenAudit audit(world);
    for (const WindowShape& shape : kWindowShapes) {
      auto faults = audit.faults(shape);
      std::string all;
      for (auto& f : faults) all += "\n  " + f;
      // Counts just the lines that hold the expected part. The null check comes first because find
      // must not be given a null pointer.
      auto told = std::count_if(faults.begin(), faults.end(), [&](const std::string& f) {
        return c.fault && f.find(c.fault) != std::string::npos;
      });
      if (c.fault)
        EXPECT_EQ(told, 1) << shape.name << ":" << all;
      else
        EXPECT_TRUE(faults.empty()) << shape.name << ":" << all;
    }
  }
}

}  // namespace
