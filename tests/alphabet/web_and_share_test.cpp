/*
 * Checks which addresses the screen hands on for opening, and what it shares, by reading the
 * "open" and "share" events the fixture records. AppSettings is shared by the whole process, so
 * the fixture sets the store page and title before building the world and resets them at the end.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "core/AppSettings.h"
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
  // The scheme is matched without regard to case, while other schemes, a space inside the address
  // and a leading dash are refused.
  const Case cases[] = {{"https://example.org/a", true}, {"HTTP://example.org", true},
                        {"file:///etc/passwd", false},   {"javascript:alert(1)", false},
                        {"https://a b", false},          {"-https://x", false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.site);
    size_t before = eventsOf("open").size();
    testing::internal::CaptureStderr();
    gm().onOpenWeb(c.site);
    std::string err = testing::internal::GetCapturedStderr();
    EXPECT_EQ(eventsOf("open").size() - before, c.opened ? 1u : 0u);
    // A refused address must leave a message on stderr, and an opened one must leave none.
    EXPECT_EQ(err.empty(), c.opened) << err;
  }
}

TEST_F(WebAndShareTest, RateOpensTheStorePageOfTheBuild) {
  gm().ExitRate();
  auto opened = eventsOf("open");
  ASSERT_EQ(opened.size(), 1u);
  EXPECT_EQ(opened[0]["url"], "https://store.example/bukva");
}

TEST_F(WebAndShareTest, SharingReportsTheTextAndSaysSoOnScreenForAWhile) {
  gm().OnShareClicked();
  auto shared = eventsOf("share");
  ASSERT_EQ(shared.size(), 1u);
  EXPECT_EQ(shared[0]["text"], "Букварь для малышей \n https://store.example/bukva");
  EXPECT_TRUE(active("ShareNote"));
  // The two runs bracket the moment the note goes: still there at 2.9 s, gone by 3.1 s.
  run(2.9f);
  EXPECT_TRUE(active("ShareNote"));
  run(0.2f);
  EXPECT_FALSE(active("ShareNote"));
}

TEST_F(WebAndShareTest, WithoutAStorePageTheShareTextIsTheTitleAndRateOpensNothing) {
  // Replaces the settings after the world was built, so both calls have to read them when they are
  // made.
  AppSettings::use({"", "Букварь для малышей", "key"});
  gm().OnShareClicked();
  gm().ExitRate();
  ASSERT_EQ(eventsOf("share").size(), 1u);
  EXPECT_EQ(eventsOf("share")[0]["text"], "Букварь для малышей");
  EXPECT_TRUE(eventsOf("open").empty());
}

}  // namespace
}  // namespace alphabet_test
