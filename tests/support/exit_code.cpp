/*
 * Runs a routine through engine::run_program and hands back its result.
 */
#include "tests/support/exit_code.h"

#include "engines/common/shell.h"

namespace test_support {

int exit_code_of(const std::function<void()>& routine) { return engine::run_program("test", routine); }

}  // namespace test_support
