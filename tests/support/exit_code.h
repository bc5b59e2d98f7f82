#pragma once
// The exit code a routine of a batch program ends the program with.

#include <functional>

namespace test_support {

// The code `routine` ends the program with when run as a batch program's main
// routine: 0 when it returns.
int exit_code_of(const std::function<void()>& routine);

}  // namespace test_support
