// XQW_WIN: the windowed main program.
#include "app/pages/hints.h"
#include "app/shell/attach.h"
#include "app/view/application.h"

int main(int argc, char** argv) {
  return view::run_main_program(argc, argv, {shell::attach_main_program, pages::field_hint});
}
