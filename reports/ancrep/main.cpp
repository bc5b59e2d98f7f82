// ANCREP: the anchorage report.
#include "engines/common/shell.h"
#include "reports/ancrep/ancrep.h"

int main() { return engine::run_program("報告書作成", ancrep::anchorage_report_main); }
