#pragma once
// The dialogs of PMVDLG, the program that shows the batch programs' boxes and
// the stand-ins' questions on the user's desktop (platform/dialog_program.h):
// a message box, a list to pick one row from, and a one-line entry. Each
// stays on top of every window until it is answered.

#include <QDialog>
#include <QMessageBox>
#include <QStringList>
#include <memory>
#include <optional>
#include <vector>

class QTreeWidget;

namespace dialogs {

// A message box of the system: buttons "ok", "yesno" or "okcancel"; icon
// "error", "warning", "question" or "information". Its answer word is
// "ok", "cancel", "yes" or "no" (answer_word).
std::unique_ptr<QMessageBox> make_message_box(const QString& buttons, const QString& icon, const QString& caption,
                                              const QString& text);
QString answer_word(QMessageBox::StandardButton button);

// A list of rows with column headings; the first row starts chosen, Enter or
// a double click takes the row, OK takes the chosen row.
class ListDialog : public QDialog {
public:
  ListDialog(const QString& caption, const QString& prompt, const QStringList& headings,
             const std::vector<QStringList>& rows);
  // The chosen row (from 0).
  int chosen_row() const;
  QTreeWidget* list() const { return list_; }

private:
  QTreeWidget* list_;
};

// Runs PMVDLG: arguments after the program name are the answer file, then
// "box" BUTTONS ICON CAPTION TEXT, "list" CAPTION PROMPT HEADINGS ROW... (cells
// of the headings and of each row separated by tabs), "entry" CAPTION
// PROMPT INITIAL, or "probe" (shows nothing and answers "ready": the program
// starts on the display). Writes the answer line (nothing for a cancelled
// list or entry) and returns 0; 2 for arguments it does not understand.
int run_dialog_program(int argc, char** argv);

}  // namespace dialogs
