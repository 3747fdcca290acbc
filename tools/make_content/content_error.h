#pragma once
#include <stdexcept>
#include <string>

namespace content {

// A failure with a message fit for stderr: it names the path or tool and the reason.
class ContentError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

}  // namespace content
