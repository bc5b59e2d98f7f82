// EMBREP: the embedment report.
#include "engines/common/shell.h"
#include "reports/embrep/embrep.h"

int main() { return engine::run_program("報告書作成", embrep::embedment_report_main); }
