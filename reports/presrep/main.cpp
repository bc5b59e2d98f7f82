// PRESREP: the earth-pressure report.
#include "engines/common/shell.h"
#include "reports/presrep/presrep.h"

int main() { return engine::run_program("土圧強度計算書作成", presrep::earth_pressure_report_main); }
