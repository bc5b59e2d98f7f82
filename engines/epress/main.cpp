// EPRESS: the earth-pressure engine.
#include "engines/common/shell.h"
#include "engines/epress/epress_main.h"

int main() { return engine::run_program("土圧強度計算", epress::epress_main); }
