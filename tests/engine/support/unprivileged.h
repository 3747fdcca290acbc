#pragma once
#include <functional>
#include <string>

// Runs `check` in a child process without root's right to write anywhere (as "nobody" when the tests run
// as root) and gives back what it returned: empty when all was well, else what went wrong.
std::string runUnprivileged(const std::function<std::string()>& check);
