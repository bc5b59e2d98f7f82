// PMVDLG: shows a box or a question of a batch program or an outside
// stand-in on the user's desktop and writes the answer.
#include "outside/dialog_windows.h"

int main(int argc, char** argv) { return dialogs::run_dialog_program(argc, argv); }
