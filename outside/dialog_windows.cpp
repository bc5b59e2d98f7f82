/*
 * Shows one dialog per run and hands its answer back through a file. run_dialog_program takes off
 * the program name, the answer file and the mode, checks how many arguments remain, and passes
 * them to the show function of that mode, which indexes them without a check of its own. The
 * answer comes back as text, empty for a cancelled list or entry, and write_answer stores it as a
 * UTF-8 line. The exit code does not tell what the user chose: a cancelled dialog also ends with
 * 0.
 */
#include "outside/dialog_windows.h"

#include <QApplication>
#include <QDialogButtonBox>
#include <QFile>
#include <QHeaderView>
#include <QInputDialog>
#include <QLabel>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>

#include "platform/qt_japanese.h"
#include "platform/runtime_folder.h"

namespace dialogs {

namespace {

constexpr int kDone = 0;
// Also returned when the answer file cannot be opened.
constexpr int kBadArguments = 2;
// The answer to "probe": the program started and can show its dialogs.
constexpr const char* kProbeAnswer = "ready";

QMessageBox::Icon box_icon(const QString& icon) {
  if (icon == QLatin1String("error")) return QMessageBox::Critical;
  if (icon == QLatin1String("warning")) return QMessageBox::Warning;
  if (icon == QLatin1String("question")) return QMessageBox::Question;
  return QMessageBox::Information;
}

QMessageBox::StandardButtons box_buttons(const QString& buttons) {
  if (buttons == QLatin1String("yesno")) return QMessageBox::Yes | QMessageBox::No;
  if (buttons == QLatin1String("okcancel")) return QMessageBox::Ok | QMessageBox::Cancel;
  return QMessageBox::Ok;
}

// The batch programs' boxes are topmost: they come up over the main window,
// which waits for the program with its own window disabled.
void keep_on_top(QWidget& window) { window.setWindowFlag(Qt::WindowStaysOnTopHint, true); }

// Truncating drops an earlier answer, and an empty answer leaves the file empty, which is how a
// caller sees Cancel in a list or entry.
bool write_answer(const QString& file, const QString& answer) {
  QFile out(file);
  if (!out.open(QIODevice::WriteOnly | QIODevice::Truncate)) return false;
  if (!answer.isEmpty()) out.write((answer + QLatin1Char('\n')).toUtf8());
  return true;
}

QString show_box(const QStringList& arguments) {
  const auto box = make_message_box(arguments[0], arguments[1], arguments[2], arguments[3]);
  // For standard buttons exec returns the button's own value, so the cast is exact.
  return answer_word(static_cast<QMessageBox::StandardButton>(box->exec()));
}

// The answer is the row's position from 0, not the number in its first cell: picking the second
// row, numbered 2 for the user, answers "1".
QString show_list(const QStringList& arguments) {
  std::vector<QStringList> rows;
  for (qsizetype i = 3; i < arguments.size(); ++i) rows.push_back(arguments[i].split(QLatin1Char('\t')));
  ListDialog dialog(arguments[0], arguments[1], arguments[2].split(QLatin1Char('\t')), rows);
  if (dialog.exec() != QDialog::Accepted) return {};
  return QString::number(dialog.chosen_row());
}

QString show_entry(const QStringList& arguments) {
  QInputDialog dialog;
  keep_on_top(dialog);
  dialog.setWindowTitle(arguments[0]);
  dialog.setLabelText(arguments[1]);
  // The caller can pass back what was typed before, so the user corrects it instead of starting
  // over.
  dialog.setTextValue(arguments[2]);
  if (dialog.exec() != QDialog::Accepted) return {};
  return dialog.textValue();
}

}  // namespace

std::unique_ptr<QMessageBox> make_message_box(const QString& buttons, const QString& icon, const QString& caption,
                                              const QString& text) {
  auto box = std::make_unique<QMessageBox>(box_icon(icon), caption, text, box_buttons(buttons));
  // Otherwise Qt guesses the format, and a message that looks like markup would lose its tags.
  box->setTextFormat(Qt::PlainText);
  // The first button is the default, but for the OK/Cancel box, whose
  // default is Cancel (run the collapse-angle program again); Esc answers No
  // to a question.
  if (buttons == QLatin1String("yesno")) {
    box->setDefaultButton(QMessageBox::Yes);
    box->setEscapeButton(QMessageBox::No);
  } else if (buttons == QLatin1String("okcancel")) {
    box->setDefaultButton(QMessageBox::Cancel);
  } else {
    box->setDefaultButton(QMessageBox::Ok);
  }
  // Changing a window flag hides a window already on screen, so it is set before the box is shown.
  keep_on_top(*box);
  return box;
}

QString answer_word(QMessageBox::StandardButton button) {
  switch (button) {
    case QMessageBox::Yes: return QStringLiteral("yes");
    case QMessageBox::No: return QStringLiteral("no");
    case QMessageBox::Cancel: return QStringLiteral("cancel");
    default: return QStringLiteral("ok");
  }
}

ListDialog::ListDialog(const QString& caption, const QString& prompt, const QStringList& headings,
                       const std::vector<QStringList>& rows)
    : list_(new QTreeWidget(this)) {
  keep_on_top(*this);
  setWindowTitle(caption);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(new QLabel(prompt, this));
  list_->setHeaderLabels(headings);
  list_->setRootIsDecorated(false);
  list_->setAllColumnsShowFocus(true);
  list_->setSelectionMode(QAbstractItemView::SingleSelection);
  for (const auto& row : rows) {
    // Passing the list as parent appends the item and gives the tree ownership; the order of
    // insertion is the index chosen_row reports.
    auto* item = new QTreeWidgetItem(list_, row);
    for (int column = 0; column < row.size(); ++column) item->setTextAlignment(column, Qt::AlignRight | Qt::AlignVCenter);
  }
  // Each column as wide as its heading or its widest value, so the numbers
  // stand right under their headings.
  list_->header()->setStretchLastSection(false);
  list_->header()->setSectionResizeMode(QHeaderView::ResizeToContents);
  if (list_->topLevelItemCount() > 0) list_->setCurrentItem(list_->topLevelItem(0));
  // Enter on a row and a double click take the row at once.
  connect(list_, &QTreeWidget::itemActivated, this, [this] { accept(); });
  layout->addWidget(list_);
  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
  connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
  connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
  layout->addWidget(buttons);
  // Arrow keys and Enter then work on the rows without a click first.
  list_->setFocus();
  resize(480, 300);
}

int ListDialog::chosen_row() const {
  const auto* item = list_->currentItem();
  // The const_cast is there because indexOfTopLevelItem takes a non-const pointer; the item is not
  // changed. Without a current item the result is 0.
  return item == nullptr ? 0 : list_->indexOfTopLevelItem(const_cast<QTreeWidgetItem*>(item));
}

int run_dialog_program(int argc, char** argv) {
  platform::prepare_runtime_folder();
  QApplication application(argc, argv);
  platform::qt::speak_japanese(application);
  QStringList arguments = QApplication::arguments();
  if (arguments.size() < 3) return kBadArguments;
  arguments.removeFirst();
  const QString answer_file = arguments.takeFirst();
  const QString mode = arguments.takeFirst();
  QString answer;
  // The counts are those left after the mode: a list of two candidates has caption, prompt,
  // headings and two rows, five in all.
  if (mode == QLatin1String("probe") && arguments.isEmpty()) {
    answer = QLatin1String(kProbeAnswer);
  } else if (mode == QLatin1String("box") && arguments.size() == 4) {
    answer = show_box(arguments);
  } else if (mode == QLatin1String("list") && arguments.size() >= 3) {
    answer = show_list(arguments);
  } else if (mode == QLatin1String("entry") && arguments.size() == 3) {
    answer = show_entry(arguments);
  } else {
    return kBadArguments;
  }
  return write_answer(answer_file, answer) ? kDone : kBadArguments;
}

}  // namespace dialogs
