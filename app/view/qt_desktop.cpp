/*
 * Carries out the program's requests for boxes, file dialogs, forms and help with Qt widgets.
 * Boxes and file choices first ask whether the session is scripted and then go to the scripted
 * desktop instead. A form is loaded before a window is built for it, and the window holds only a
 * reference, so the form must outlive it. From then on the form decides: its changes reach the
 * window through the form-changed handler, and a user's wish to close the window is put to the
 * form first.
 */
#include "app/view/qt_desktop.h"

#include <QApplication>
#include <QCloseEvent>
#include <QDialog>
#include <QFile>
#include <QFileDialog>
#include <QKeyEvent>
#include <QMessageBox>
#include <QPushButton>
#include <QUrl>
#include <QVBoxLayout>

#include "app/ui/form.h"
#include "app/view/form_view.h"
#include "app/view/help_window.h"
#include "app/view/main_window_view.h"
#include "app/view/qt_text.h"
#include "platform/qt_japanese.h"
#include "platform/script.h"

namespace view {

namespace {

// A form shown as a modal dialog: closing the dialog asks the form.
class FormDialog : public QDialog {
public:
  FormDialog(ui::Form& form, QWidget* owner) : QDialog(owner), form_(form), view_(new FormView(form, this)) {
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(view_);
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);
    setWindowFlag(Qt::WindowMinMaxButtonsHint, false);
    // The handler reports later changes only, so follow_form() also runs once here to set the
    // first title and size.
    view_->set_form_changed_handler([this] { follow_form(); });
    follow_form();
  }

  // Escape acts as a click on the first command button marked as the cancel button, and the dialog
  // then stays open unless that click closes the form. Without such a button the form is asked
  // directly and may refuse.
  void reject() override {
    for (ui::Control* control : form_.controls()) {
      if (control->style().cancel_button && control->kind() == ui::Kind::CommandButton) {
        form_.user_click(*control);
        return;
      }
    }
    if (form_.close()) QDialog::reject();
  }

protected:
  void closeEvent(QCloseEvent* event) override {
    // A form that is closed already is not asked a second time.
    if (form_.closed() || form_.close()) {
      event->accept();
    } else {
      event->ignore();
    }
  }

private:
  void follow_form() {
    setWindowTitle(qt_text(form_.caption()));
    setFixedSize(form_.width() / ui::kTwipsPerPixel, form_.height() / ui::kTwipsPerPixel);
    // The result code carries nothing: show_modal() ignores it and looks at the form's own state.
    if (form_.closed()) done(QDialog::Accepted);
  }

  ui::Form& form_;
  FormView* view_;
};

// A form shown without waiting (the splash box); a key goes to the form.
class FormWindow : public QWidget {
public:
  explicit FormWindow(ui::Form& form) : form_(form), view_(new FormView(form, this)) {
    Qt::WindowFlags flags = Qt::Window;
    if (form.borderless()) flags = Qt::SplashScreen | Qt::FramelessWindowHint;
    setWindowFlags(flags);
    setWindowTitle(qt_text(form.caption()));
    const QSize size(form.width() / ui::kTwipsPerPixel, form.height() / ui::kTwipsPerPixel);
    resize(size);
    view_->setGeometry(0, 0, size.width(), size.height());
    if (form.has_back_colour()) {
      QPalette palette = this->palette();
      palette.setColor(QPalette::Window, QColor(QRgb(0xFF000000u | form.back_colour())));
      setPalette(palette);
      setAutoFillBackground(true);
    }
    // The window is only hidden here, since this runs inside a call from its own view;
    // close_form() destroys it.
    view_->set_form_changed_handler([this] {
      if (form_.closed()) hide();
    });
  }

protected:
  void keyPressEvent(QKeyEvent* event) override {
    const QString text = event->text();
    // Only the first character is passed on. Keys without text, such as the arrows, and characters
    // outside Latin-1 arrive as 0.
    form_.user_key_press(text.isEmpty() ? '\0' : static_cast<char>(text.at(0).toLatin1()));
  }

private:
  ui::Form& form_;
  FormView* view_;
};

// Decodes the path's bytes as Qt decodes file names; choose_file() goes back with encodeName(), so
// a name survives the round trip.
QString native_qt_path(const std::filesystem::path& path) {
  return QFile::decodeName(QByteArray::fromStdString(path.string()));
}

QMessageBox::Icon qt_icon(ui::Icon icon) {
  switch (icon) {
    case ui::Icon::Critical: return QMessageBox::Critical;
    case ui::Icon::Question: return QMessageBox::Question;
    case ui::Icon::Exclamation: return QMessageBox::Warning;
    case ui::Icon::Information: return QMessageBox::Information;
    case ui::Icon::None: break;
  }
  return QMessageBox::NoIcon;
}

// The order counts, because a box's default button is an index into this list: 1 in a YesNo box
// means No.
std::vector<std::pair<QMessageBox::StandardButton, ui::Answer>> box_buttons(ui::Buttons buttons) {
  switch (buttons) {
    case ui::Buttons::Ok: return {{QMessageBox::Ok, ui::Answer::Ok}};
    case ui::Buttons::OkCancel: return {{QMessageBox::Ok, ui::Answer::Ok}, {QMessageBox::Cancel, ui::Answer::Cancel}};
    case ui::Buttons::YesNo: return {{QMessageBox::Yes, ui::Answer::Yes}, {QMessageBox::No, ui::Answer::No}};
    case ui::Buttons::YesNoCancel:
      return {{QMessageBox::Yes, ui::Answer::Yes}, {QMessageBox::No, ui::Answer::No}, {QMessageBox::Cancel, ui::Answer::Cancel}};
  }
  return {{QMessageBox::Ok, ui::Answer::Ok}};
}

}  // namespace

QString qt_filter(const std::string& filter) {
  const QStringList parts = qt_text(filter).split(QLatin1Char('|'));
  QStringList filters;
  // Labels and patterns come in pairs, and a last label without a pattern is dropped.
  // "Data|*.a;*.b" becomes "Data (*.a *.b)", as Qt separates patterns by blanks.
  for (int i = 0; i + 1 < parts.size(); i += 2) {
    const QString shown = QStringLiteral("(") + QString(parts[i + 1]).replace(QLatin1Char(';'), QLatin1Char(' ')) +
                          QStringLiteral(")");
    // Qt reads the patterns from the label's last brackets; a label that
    // shows them already is taken as it stands.
    filters << (parts[i].endsWith(shown) ? parts[i] : parts[i] + QLatin1Char(' ') + shown);
  }
  return filters.join(QStringLiteral(";;"));
}

// The name a dialog starts with. An open dialog offers the request's name
// only where it names a file that is there, with the default extension added
// to a name without one, so that Enter opens that file.
std::filesystem::path starting_name(const ui::FileDialogRequest& request) {
  if (request.mode == ui::FileDialogRequest::Mode::Save || request.file_name.empty()) return request.file_name;
  std::filesystem::path name = request.file_name;
  // "bridge" with the default extension "zd2" is looked up as "bridge.zd2" in the request's
  // folder. The error code keeps an unreadable folder from throwing; the name then counts as not
  // there.
  if (!name.has_extension() && !request.default_extension.empty()) name += "." + request.default_extension;
  std::error_code ignored;
  return std::filesystem::is_regular_file(request.folder / name, ignored) ? name : std::filesystem::path();
}

std::unique_ptr<QFileDialog> make_file_dialog(const ui::FileDialogRequest& request, QWidget* owner) {
  const bool open = request.mode == ui::FileDialogRequest::Mode::Open;
  auto dialog = std::make_unique<QFileDialog>(owner, qt_text(request.title));
  dialog->setAcceptMode(open ? QFileDialog::AcceptOpen : QFileDialog::AcceptSave);
  dialog->setFileMode(open && request.file_must_exist ? QFileDialog::ExistingFile : QFileDialog::AnyFile);
  dialog->setOption(QFileDialog::DontConfirmOverwrite);
  dialog->setProxyModel(platform::qt::file_dates_in_japanese(dialog.get()));
  dialog->setNameFilters(qt_filter(request.filter).split(QStringLiteral(";;")));
  dialog->setDefaultSuffix(QString::fromStdString(request.default_extension));
  QList<QUrl> places = dialog->sidebarUrls();
  for (const std::filesystem::path& place : request.places) {
    std::error_code error;
    const std::filesystem::path folder = std::filesystem::absolute(place, error);
    // An empty place or one that cannot be made absolute is left out, and the check below keeps a
    // folder from appearing twice in the sidebar.
    if (place.empty() || error) continue;
    const QUrl url = QUrl::fromLocalFile(native_qt_path(folder));
    if (!places.contains(url)) places.append(url);
  }
  dialog->setSidebarUrls(places);
  // The folder is set before the name, because selectFile() takes a relative name from the
  // dialog's current directory.
  if (!request.folder.empty()) dialog->setDirectory(native_qt_path(request.folder));
  dialog->selectFile(native_qt_path(starting_name(request)));
  return dialog;
}

QtDesktop::QtDesktop() = default;
QtDesktop::~QtDesktop() {
  // A help window with a parent is deleted by that parent, after which the guarded pointer reads
  // null; only one without a parent is deleted here.
  if (help_ != nullptr && help_->parent() == nullptr) delete help_;
}

QWidget* QtDesktop::help_window() const { return help_; }

// A dialog sits over its owner; over an owner not shown yet (a box of the
// start-up, such as the one that refuses a second copy of the program) it
// would sit at the screen's corner, so it is centred on the screen instead,
// where the main window opens.
QWidget* QtDesktop::shown_owner() const { return owner_ != nullptr && owner_->isVisible() ? owner_ : nullptr; }

ui::Answer QtDesktop::show_box(const ui::MessageBox& box) {
  if (platform::script::is_scripted()) return unattended_.show_box(box);
  QMessageBox dialog(qt_icon(box.icon), qt_text(box.title), qt_text(box.text), QMessageBox::NoButton, shown_owner());
  const auto buttons = box_buttons(box.buttons);
  for (std::size_t i = 0; i < buttons.size(); ++i) {
    QPushButton* button = dialog.addButton(buttons[i].first);
    // An index outside the list matches no button and leaves the choice of default to Qt.
    if (static_cast<int>(i) == box.default_button) dialog.setDefaultButton(button);
  }
  const auto clicked = static_cast<QMessageBox::StandardButton>(dialog.exec());
  for (const auto& [button, answer] : buttons) {
    if (button == clicked) return answer;
  }
  // Reached when exec() returns something other than a button of the list.
  return ui::safe_answer(box.buttons);
}

std::optional<std::filesystem::path> QtDesktop::choose_file(const ui::FileDialogRequest& request) {
  if (platform::script::is_scripted()) return unattended_.choose_file(request);
  const auto dialog = make_file_dialog(request, owner_);
  if (dialog->exec() != QDialog::Accepted || dialog->selectedFiles().isEmpty()) return std::nullopt;
  return std::filesystem::path(QFile::encodeName(dialog->selectedFiles().first()).toStdString());
}

void QtDesktop::show_modal(ui::Form& form) {
  form.load();
  // Loading may already close the form, and then there is nothing to show.
  if (form.closed()) return;
  FormDialog dialog(form, shown_owner());
  dialog.exec();
  // Whatever ended the dialog, the form does not stay open behind it without a window.
  if (!form.closed()) form.close();
}

void QtDesktop::show_modeless(ui::Form& form) {
  form.load();
  if (form.closed()) return;
  auto window = std::make_unique<FormWindow>(form);
  centre_on_screen(*window);
  window->show();
  // The caller goes on working without returning to the event loop, so the window is painted now;
  // otherwise a splash box could stay blank.
  window->repaint();
  QApplication::processEvents();
  // The form's address is the key: showing the same form again replaces its earlier window and
  // destroys it.
  modeless_[&form] = std::move(window);
}

void QtDesktop::close_form(ui::Form& form) {
  form.close();
  // The window goes whatever close() answers.
  modeless_.erase(&form);
}

void QtDesktop::process_events() { QApplication::processEvents(); }

void QtDesktop::enable_main_window(bool enabled) {
  if (owner_ == nullptr) return;
  owner_->setEnabled(enabled);
  // While the owner was disabled another window may have become the active one, so it is brought
  // back to the front.
  if (enabled) owner_->activateWindow();
}

void QtDesktop::open_help(const std::filesystem::path& file, const std::string& topic) {
  if (platform::script::is_scripted()) return;
  // The main window owns the help window; without one the desktop does.
  if (help_ == nullptr) help_ = new HelpWindow(owner_);
  help_->show_topic(file, qt_text(topic));
}

}  // namespace view
