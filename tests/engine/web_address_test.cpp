// Only an http or https address that shows what it is may be opened: printable ASCII, a host of well-formed
// labels (a name in another script in its xn-- form), no user name, no spaces or direction marks.
#include <gtest/gtest.h>

#include <string>

#include "engine/services.h"

namespace engine {
namespace {

TEST(WebAddress, OnlyPlainHttpAddressesWithWellFormedHostsAreOpened) {
  struct Case {
    std::string url;
    bool accepted;
  };
  const Case cases[] = {
      {"https://example.org", true},
      {"HTTP://Example.ORG/path?q=1#top", true},
      {"https://xn--e1afmkfd.xn--p1ai/", true},
      {"https://shop.example.org:8443/app", true},
      {"https://example.org./", true},
      {"http://192.168.0.1/", true},
      {"http://[2001:db8::1]:80/", true},
      {"https://a-b.example.org", true},
      {"https://-n", false},
      {"https://n-", false},
      {"https://", false},
      {"https:///path", false},
      {"https://exa_mple.org", false},
      {"https://example..org", false},
      {"https://user@example.org", false},
      {"https://example.org:", false},
      {"https://example.org:99999999", false},
      {"https://example.org:80x", false},
      {"https://exa\xC2\xA0mple.org", false},       // a no-break space
      {"https://example.org/\xC2\xA0", false},      // the same in the path
      {"https://\xE2\x80\xAEgro.elpmaxe", false},   // a right-to-left override
      {"https://example.org/\xE2\x80\x8F", false},  // a right-to-left mark
      {"https://\xD0\xBF\xD1\x80\xD0\xB8\xD0\xBC\xD0\xB5\xD1\x80.\xD1\x80\xD1\x84",
       false},  // not in xn-- form
      {"https://example.org/a b", false},
      {"https://example.org\t", false},
      {std::string("https://example.org\0x", 21), false},
      {"javascript:alert(1)", false},
      {"file:///etc/passwd", false},
      {"ftp://example.org", false},
      {"https:example.org", false},
      {"https://" + std::string(64, 'a') + ".org", false},
      {"https://" + std::string(63, 'a') + ".org", true},
  };
  for (const Case& c : cases) EXPECT_EQ(isWebAddress(c.url), c.accepted) << c.url;
}

}  // namespace
}  // namespace engine
