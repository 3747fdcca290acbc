/*
 * Runs the actions that lead out of the game (opening a page, rating, sharing) and checks them
 * through the recorded "open" and "share" events and what the screen shows. The store address and
 * title sit in AppSettings, which is shared state, so the fixture fills it before build() and
 * empties it when a test ends. Events pile up within a test, so the loops compare counts from
 * before and after a step.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "core/AppSettings.h"
#include "engine/input.h"
#include "engine/object.h"
#include "engine/services.h"
#include "engine/ui/text.h"
#include "support/alphabet_world.h"

namespace alphabet_test {
namespace {

class WebAndShareTest : public AlphabetTest {
 protected:
  WebAndShareTest() {
    AppSettings::use({"https://store.example/bukva", "Букварь для малышей", "key"});
    build();
  }
  ~WebAndShareTest() override { AppSettings::use({}); }
};

TEST_F(WebAndShareTest, OnlyWebAddressesAreOpened) {
  struct Case {
    const char* site;
    bool opened;
  };
  const Case cases[] = {{"https://example.org/a", true}, {"HTTP://example.org", true},
                        {"file:///etc/passwd", false},   {"javascript:alert(1)", false},
                        {"https://a b", false},          {"-https://x", false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.site);
    size_t before = eventsOf("open").size();
    // Stderr is captured around this one call, since a refusal has to leave a message there and an
    // opened page must leave none.
    testing::internal::CaptureStderr();
    gm().onOpenWeb(c.site);
    std::string err = testing::internal::GetCapturedStderr();
    EXPECT_EQ(eventsOf("open").size() - before, c.opened ? 1u : 0u);
    EXPECT_EQ(err.empty(), c.opened) << err;
  }
}

TEST_F(WebAndShareTest, RateOpensTheStorePageOfTheBuild) {
  gm().ExitRate();
  auto opened = eventsOf("open");
  ASSERT_EQ(opened.size(), 1u);
  EXPECT_EQ(opened[0]["url"], "https://store.example/bukva");
}

// The clipboard of a desktop, which may refuse the text.
class Clipboard : public engine::Services {
 public:
  explicit Clipboard(bool works) : works_(works) {}
  bool shareText(const std::string&) override { return works_; }

 private:
  bool works_;
};

// The note says what the clipboard really holds: the link, only the game's name in a build without a
// store page, or nothing; for three seconds, over none of the screen's controls.
TEST_F(WebAndShareTest, TheShareNoteSaysWhatWasCopiedForAWhileAndCoversNoControl) {
  struct Case {
    const char* store;
    bool clipboardWorks;
    const char* text;
    const char* note;
  };
  const Case cases[] = {
      {"https://store.example/bukva", true, "Букварь для малышей \n https://store.example/bukva",
       "Ссылка на игру скопирована — вставьте её в сообщение"},
      {"", true, "Букварь для малышей", "Название игры скопировано — ссылки на игру нет"},
      {"https://store.example/bukva", false, "Букварь для малышей \n https://store.example/bukva",
       "Скопировать не получилось: поделиться игрой сейчас нельзя"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.note);
    AppSettings::use({c.store, "Букварь для малышей", "key"});
    build();
    world().setServices(std::make_unique<Clipboard>(c.clipboardWorks));
    openScreen();
    unlock();
    ASSERT_TRUE(active("Pn_Help"));
    size_t before = eventsOf("share").size();
    tap("OnShareClicked");
    auto shared = eventsOf("share");
    // The event is expected even when the clipboard refuses: the third case still records the full
    // text, and only the note differs.
    ASSERT_EQ(shared.size(), before + 1);
    EXPECT_EQ(shared.back()["text"], c.text);
    EXPECT_TRUE(active("ShareNote"));
    EXPECT_FALSE(active("Pn_Help")) << "the note stands in place of the owl's help";
    EXPECT_EQ(object("ShareNoteText").GetComponent<engine::Text>()->text, c.note);
    for (const char* control :
         {"soundman", "Bt2", "Bt1", "ShowTimer", "ButLng", "OnShareClicked", "Exit", "Lock"}) {
      // The ray may hit a child of the control, so the loop climbs the parents until the name
      // matches. With the note on top, the climb would run out of parents and leave hit null.
      engine::GameObject* hit = world().input().raycast(object(control).worldCenter());
      while (hit && hit->name != control) hit = hit->parent();
      EXPECT_TRUE(hit) << control << " can be tapped under the note";
    }
    // The two runs bracket the three seconds: the note is still up at 2.9 s and gone by 3.1 s.
    run(2.9f);
    EXPECT_TRUE(active("ShareNote"));
    run(0.2f);
    EXPECT_FALSE(active("ShareNote"));
    EXPECT_TRUE(active("Pn_Help")) << "and the help comes back";
    world().setServices(nullptr);
  }
}

TEST_F(WebAndShareTest, WithoutAStorePageRateOpensNothing) {
  // The world was built with a store address, so this holds only if ExitRate reads the settings at
  // the moment it is called.
  AppSettings::use({"", "Букварь для малышей", "key"});
  gm().ExitRate();
  EXPECT_TRUE(eventsOf("open").empty());
}

}  // namespace
}  // namespace alphabet_test
