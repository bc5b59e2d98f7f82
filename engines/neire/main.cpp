// NEIRE: the embedment engine.
#include "engines/common/shell.h"
#include "engines/neire/neire_main.h"

int main() { return engine::run_program("根入れ計算", neire::neire_main); }
