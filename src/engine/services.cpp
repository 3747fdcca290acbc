#include "engine/services.h"

#include <algorithm>
#include <cctype>
#include <nlohmann/json.hpp>
#include <string_view>

#include "engine/analytics.h"
#include "engine/log.h"
#include "engine/world.h"

namespace engine {

namespace {

bool isAsciiDigit(char c) { return c >= '0' && c <= '9'; }
bool isAsciiAlnum(char c) { return isAsciiDigit(c) || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }

// A name of labels (letters, digits and inner hyphens; a name in another script written as its xn-- form),
// or an IPv4 address, which has the same shape.
bool isHostName(std::string_view host) {
  if (!host.empty() && host.back() == '.') host.remove_suffix(1);
  if (host.empty() || host.size() > 253) return false;
  for (size_t from = 0; from <= host.size();) {
    size_t dot = std::min(host.find('.', from), host.size());
    std::string_view label = host.substr(from, dot - from);
    if (label.empty() || label.size() > 63 || label.front() == '-' || label.back() == '-' ||
        !std::all_of(label.begin(), label.end(), [](char c) { return isAsciiAlnum(c) || c == '-'; }))
      return false;
    from = dot + 1;
  }
  return true;
}

bool isIpv6(std::string_view host) {
  return host.size() > 2 && host.front() == '[' && host.back() == ']' &&
         std::all_of(host.begin() + 1, host.end() - 1, [](char c) {
           return std::isxdigit(static_cast<unsigned char>(c)) || c == ':' || c == '.';
         });
}

// A host with an optional port; no user name (an address that names one is not what a button opens).
bool isAuthority(std::string_view authority) {
  size_t colon = authority.rfind(':');
  if (colon != std::string_view::npos && authority.find(']', colon) == std::string_view::npos) {
    std::string_view port = authority.substr(colon + 1);
    if (port.empty() || port.size() > 5 || !std::all_of(port.begin(), port.end(), isAsciiDigit)) return false;
    authority = authority.substr(0, colon);
  }
  return isHostName(authority) || isIpv6(authority);
}

}  // namespace

bool isWebAddress(const std::string& url) {
  // Printable ASCII only: no spaces of any kind, no controls, no direction marks that would show the
  // address other than it is.
  if (!std::all_of(url.begin(), url.end(), [](unsigned char c) { return c > ' ' && c < 0x7f; })) return false;
  std::string lower(url);
  std::transform(lower.begin(), lower.end(), lower.begin(), [](unsigned char c) { return std::tolower(c); });
  size_t scheme = lower.starts_with("http://") ? 7 : lower.starts_with("https://") ? 8 : 0;
  if (scheme == 0) return false;
  std::string_view rest = std::string_view(url).substr(scheme);
  return isAuthority(rest.substr(0, rest.find_first_of("/?#")));
}

bool openWebAddress(World& world, const std::string& url) {
  if (!isWebAddress(url)) {
    logError("refused to open an address that is not http or https: " + url);
    return false;
  }
  world.emit({{"ev", "open"}, {"url", url}});
  world.services().openUrl(url);
  return true;
}

bool shareText(World& world, const std::string& text) {
  world.emit({{"ev", "share"}, {"text", text}});
  return world.services().shareText(text);
}

void reportAnalytics(World& world, const std::string& eventName) {
  world.emit({{"ev", "analytics"}, {"name", eventName}});
  world.services().analyticsEvent(eventName);
  Analytics::Event(eventName);
}

}  // namespace engine
