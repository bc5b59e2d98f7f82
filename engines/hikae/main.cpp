// HIKAE: the anchorage engine.
#include "engines/common/shell.h"
#include "engines/hikae/hikae_main.h"

int main() { return engine::run_program("控え工計算", hikae::hikae_main); }
