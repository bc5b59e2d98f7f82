/*
 * Shows a laid-out report one page at a time, and prints it or writes it as a PDF. Moves from the
 * chapter list, keys and toolbar end in show_page, which clamps the page, draws it and brings the
 * number, scroll position and list selection into line. render draws page_ at page_width_, which
 * it fits to the view afresh unless the zoom is Fixed. The constructor must have built the widgets
 * and actions before its first show_page, which uses them. Both output dialogs start from
 * pdf_file_, which moves to the last file written by write_pdf_to.
 */
#include "outside/viewer_window.h"

#include <QAction>
#include <QFileDialog>
#include <QGuiApplication>
#include <QKeySequence>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPixmap>
#include <QPrintDialog>
#include <QPrinter>
#include <QPrinterInfo>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QSplitter>
#include <QStatusBar>
#include <QToolBar>
#include <QVBoxLayout>
#include <algorithm>
#include <cmath>

#include "outside/viewer_painter.h"
#include "outside/viewer_unfinished_run.h"
#include "platform/qt_japanese.h"
#include "platform/text.h"

namespace viewer {

namespace {

constexpr int kWindowWidth = 1100;
constexpr int kWindowHeight = 900;
constexpr double kScreenShare = 0.9;  // of the available area, at most
constexpr int kListWidth = 220;
constexpr double kA4Height = 297.0 / 210.0;  // to the width
// The limits, in pixels, hold for fitted and stepped widths alike.
constexpr int kMinPageWidth = 200;
constexpr int kMaxPageWidth = 3000;
constexpr double kZoomStep = 1.25;
constexpr int kPageMargin = 8;  // pixels round the page in the view

// Decodes the path's bytes by Qt's file name rules; write_pdf_to goes the other way with
// encodeName.
QString native(const std::filesystem::path& path) {
  return QFile::decodeName(QByteArray::fromStdString(path.string()));
}

}  // namespace

std::filesystem::path pdf_proposal(const Report& report, const std::filesystem::path& newest_project,
                                   const std::filesystem::path& home) {
  // The job name is CP932 in the stamp, so it is converted before it is compared with a file name
  // or becomes one.
  const std::string job = report.chapters.empty() ? std::string() : platform::cp932_to_utf8(report.chapters[0].stamp.job_name);
  const std::string name = job.empty() ? std::string("report") : job;
  // Job SAMPLE with /d/work/SAMPLE.zd2 gives /d/work/SAMPLE.pdf, but with OTHER.zd2 the home
  // folder. An empty job must not match: the stem of an empty project path is empty too, and its
  // parent is no folder.
  const bool of_the_project = !job.empty() && newest_project.stem().string() == job;
  const std::filesystem::path folder = of_the_project ? newest_project.parent_path() : home;
  return folder / (name + ".pdf");
}

// chapter_pages_ is computed from report_, not from the moved-from parameter, so report_ must stay
// declared before it in the class.
ViewerWindow::ViewerWindow(Report report, std::filesystem::path pdf_file)
    : report_(std::move(report)), chapter_pages_(report_.chapter_pages()), pdf_file_(std::move(pdf_file)) {
  const QString title = QString::fromUtf8("VIEWQVE2 - 計算書");
  setWindowTitle(report_.unfinished_run ? title + QString::fromUtf8("（中止した計算）") : title);

  chapter_list_ = new QListWidget;
  chapter_list_->setObjectName(QStringLiteral("chapters"));
  for (const auto& chapter : report_.chapters) chapter_list_->addItem(qt_text(chapter.title));
  page_view_ = new QLabel;
  page_view_->setObjectName(QStringLiteral("page"));
  page_view_->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
  page_view_->setStyleSheet(QStringLiteral("background-color: gray;"));  // the white page stands out
  scroll_ = new QScrollArea;
  scroll_->setWidget(page_view_);
  // The label grows to fill the view, so its gray and its centring cover the room round a small
  // page.
  scroll_->setWidgetResizable(true);
  auto* splitter = new QSplitter;
  splitter->addWidget(chapter_list_);
  splitter->addWidget(scroll_);
  // Extra width goes to the page; the list keeps its own.
  splitter->setStretchFactor(1, 1);
  splitter->setSizes({kListWidth, kWindowWidth - kListWidth});
  auto* central = new QWidget;
  auto* column = new QVBoxLayout(central);
  column->setContentsMargins(0, 0, 0, 0);
  if (QWidget* banner = unfinished_run_banner()) column->addWidget(banner);
  column->addWidget(splitter, 1);
  setCentralWidget(central);
  // Creates page_number_, which show_page writes to, so it must come before show_page(0).
  build_actions();
  // The first call creates the bar, so its height is taken from the start and the page does not
  // shift at the first message.
  statusBar();

  connect(chapter_list_, &QListWidget::currentRowChanged, this, [this](int row) {
    // The row is -1 when nothing is chosen; otherwise it indexes the chapters' pages.
    if (row >= 0 && row < static_cast<int>(chapter_pages_.size())) show_page(chapter_pages_[row]);
  });
  resize(kWindowWidth, kWindowHeight);
  show_page(0);
}

// Over the pages of a run that did not complete, where the reader looks
// first; null for a completed run.
QWidget* ViewerWindow::unfinished_run_banner() const {
  if (!report_.unfinished_run) return nullptr;
  auto* banner = new QLabel(qt_text(unfinished_run_notice(*report_.unfinished_run)));
  banner->setObjectName(QStringLiteral("unfinished_run"));
  banner->setWordWrap(true);
  banner->setMargin(kPageMargin);
  banner->setStyleSheet(
      QStringLiteral("color: rgb(200, 0, 0); font-weight: bold; background-color: rgb(255, 240, 240);"));
  return banner;
}

void ViewerWindow::showEvent(QShowEvent* event) {
  QMainWindow::showEvent(event);
  // Show events come again when the window is hidden and shown; only the first places it, so later
  // ones leave the user's position and size alone.
  if (placed_) return;
  placed_ = true;
  place_on_screen();
}

void ViewerWindow::build_actions() {
  auto* file = menuBar()->addMenu(QString::fromUtf8("ファイル(&F)"));
  auto* view = menuBar()->addMenu(QString::fromUtf8("表示(&V)"));
  auto* tools = addToolBar(QString::fromUtf8("操作"));
  tools->setMovable(false);
  // Puts one action in the menu and, unless bar is null, on the toolbar too. The first of the keys
  // is the one action->shortcut() returns.
  const auto add = [this](QMenu* menu, QToolBar* bar, const char* text, const QList<QKeySequence>& keys, auto slot) {
    QAction* action = menu->addAction(QString::fromUtf8(text));
    action->setShortcuts(keys);
    connect(action, &QAction::triggered, this, slot);
    if (bar != nullptr) bar->addAction(action);
    return action;
  };
  add(file, tools, "印刷...", {QKeySequence::Print}, [this] { print(); });
  add(file, tools, "PDF 保存...", {QKeySequence::Save}, [this] { save_pdf(); });
  file->addSeparator();
  add(file, tools, "閉じる", {QKeySequence(Qt::CTRL | Qt::Key_W), QKeySequence(Qt::Key_Escape)}, [this] { close(); });
  tools->addSeparator();
  // Stepping past either end is harmless: on the first page this asks for -1, which show_page
  // clamps to 0.
  add(view, tools, "前のページ", {QKeySequence::MoveToPreviousPage}, [this] { show_page(page_ - 1); });
  add(view, tools, "次のページ", {QKeySequence::MoveToNextPage}, [this] { show_page(page_ + 1); });
  add(view, nullptr, "章の最初のページ", {QKeySequence(Qt::Key_Home)}, [this] { chapter_end(false); });
  add(view, nullptr, "章の最後のページ", {QKeySequence(Qt::Key_End)}, [this] { chapter_end(true); });
  add(view, nullptr, "最初のページ", {QKeySequence(Qt::CTRL | Qt::Key_Home)}, [this] { show_page(0); });
  add(view, nullptr, "最後のページ", {QKeySequence(Qt::CTRL | Qt::Key_End)},
      [this] { show_page(static_cast<int>(report_.pages.size()) - 1); });
  page_number_ = new QLabel;
  page_number_->setObjectName(QStringLiteral("page_number"));
  tools->addWidget(page_number_);
  tools->addSeparator();
  view->addSeparator();
  add(view, tools, "幅に合わせる", {QKeySequence(Qt::CTRL | Qt::Key_1)}, [this] { set_zoom(Zoom::FitWidth); });
  add(view, tools, "ページ全体", {QKeySequence(Qt::CTRL | Qt::Key_2)}, [this] { set_zoom(Zoom::FitPage); });
  // Ctrl+= is added because plus needs Shift on many keyboards.
  add(view, tools, "拡大", {QKeySequence::ZoomIn, QKeySequence(Qt::CTRL | Qt::Key_Equal)}, [this] { zoom_step(1); });
  add(view, tools, "縮小", {QKeySequence::ZoomOut}, [this] { zoom_step(-1); });
}

// The window's wish, cut to the screen's available area and centred on it,
// so that its edges, scroll bars and the page foot are all on the screen.
void ViewerWindow::place_on_screen() {
  const QScreen* screen = this->screen() != nullptr ? this->screen() : QGuiApplication::primaryScreen();
  if (screen == nullptr) return;
  const QRect available = screen->availableGeometry();
  // An available area of 1280 x 720 gives 1100 x 648: the width fits within 1152, the height is
  // cut to 90 percent.
  const QSize wanted(std::min(kWindowWidth, static_cast<int>(available.width() * kScreenShare)),
                     std::min(kWindowHeight, static_cast<int>(available.height() * kScreenShare)));
  resize(wanted);
  // resize sets the size without title bar and borders, while move places the frame, so the
  // centring goes by the frame's rectangle.
  QRect whole = frameGeometry();
  whole.moveCenter(available.center());
  move(whole.topLeft());
}

void ViewerWindow::show_page(int page) {
  const int pages = static_cast<int>(report_.pages.size());
  // Without pages the clamp below would have an upper bound of -1, under its lower one.
  if (pages == 0) return;
  page_ = std::clamp(page, 0, pages - 1);
  render();
  page_number_->setText(QStringLiteral("  %1 / %2  ").arg(page_ + 1).arg(pages));
  scroll_->verticalScrollBar()->setValue(0);
  // The chapter chosen in the list stays chosen while its page is on view,
  // also when it begins below the top of the page.
  const PrintedPage& shown = report_.pages[page_];
  if (!shown.holds(chapter_list_->currentRow())) {
    // Unblocked, the new row would call show_page again with the chapter's first page. With a
    // chapter on pages 0 and 1, PageUp from page 2 would then land on 0 instead of 1.
    QSignalBlocker quiet(chapter_list_);
    chapter_list_->setCurrentRow(shown.chapter);
  }
}

void ViewerWindow::chapter_end(bool last) {
  if (report_.pages.empty()) return;
  // Goes by the chapter chosen in the list, which need not be the one show_page would pick for
  // this page.
  const int chapter = chapter_list_->currentRow();
  show_page(last ? report_.last_page_of(chapter) : report_.first_page_of(chapter));
}

// The room inside the scroll area, less the vertical scroll bar a page taller
// than the view shows, whether it is shown yet or not.
int ViewerWindow::fitted_width() const {
  const QSize room = scroll_->contentsRect().size() - QSize(2 * kPageMargin, 2 * kPageMargin);
  // Reserving the bar's width at all times keeps the fitted width from changing when the bar comes
  // or goes.
  const int by_width = room.width() - scroll_->verticalScrollBar()->sizeHint().width();
  if (zoom_ == Zoom::FitWidth) return by_width;
  // The whole page must fit both ways: a room 800 pixels high allows a width of 565, less if the
  // view is narrower.
  return std::min(by_width, static_cast<int>(room.height() / kA4Height));
}

void ViewerWindow::set_zoom(Zoom zoom) {
  // With Zoom::Fixed, render keeps the width last computed.
  zoom_ = zoom;
  render();
}

void ViewerWindow::zoom_step(int steps) {
  // Steps start from the width on view, fitted or not; it is still 0 if nothing has been rendered.
  const int from = page_width_ > 0 ? page_width_ : fitted_width();
  // From 800 pixels, one step up gives 1000 and one step down 640.
  page_width_ = std::clamp(static_cast<int>(std::lround(from * std::pow(kZoomStep, steps))), kMinPageWidth, kMaxPageWidth);
  // Without this, render would fit the page again and undo the step.
  zoom_ = Zoom::Fixed;
  render();
}

void ViewerWindow::render() {
  if (report_.pages.empty()) return;
  // In a very small window the fitted width can even be negative; the clamp lifts it to 200 and
  // the page is scrolled instead.
  if (zoom_ != Zoom::Fixed) page_width_ = std::clamp(fitted_width(), kMinPageWidth, kMaxPageWidth);
  page_view_->setPixmap(QPixmap::fromImage(render_page(report_, page_, page_width_)));
}

void ViewerWindow::resizeEvent(QResizeEvent* event) {
  QMainWindow::resizeEvent(event);
  // A fixed width does not depend on the window, so the drawn page stays valid.
  if (zoom_ != Zoom::Fixed) render();
}

void ViewerWindow::print() {
  QPrinter printer(QPrinter::HighResolution);
  printer.setPageSize(QPageSize(QPageSize::A4));
  // Printing to a file proposes the file Save as PDF proposes; the name alone
  // would choose the file over the user's printer.
  printer.setOutputFileName(native(pdf_file_));
  // Must follow setOutputFileName, which turns the format to PDF for a name ending in .pdf. With
  // no default printer the PDF format stays.
  if (!QPrinterInfo::defaultPrinter().isNull()) printer.setOutputFormat(QPrinter::NativeFormat);
  QPrintDialog dialog(&printer, this);
  dialog.setMinMax(1, static_cast<int>(report_.pages.size()));
  if (dialog.exec() != QDialog::Accepted) return;
  // print_on reports a written file itself; only a failure is told here.
  if (!print_on(printer)) {
    QMessageBox::warning(this, QString::fromUtf8("印刷"), QString::fromUtf8("印刷できませんでした。"));
  }
}

bool ViewerWindow::print_on(QPrinter& printer) {
  // Qt gives 0 as fromPage when no range is set. Its pages count from 1, those of paint_pages from
  // 0, so pages 2 to 3 become 1 to 2.
  const bool all = printer.fromPage() == 0;
  const int first = all ? 0 : printer.fromPage() - 1;
  const int last = all ? static_cast<int>(report_.pages.size()) - 1 : printer.toPage() - 1;
  if (!paint_pages(printer, report_, first, last)) return false;
  const bool to_file = printer.outputFormat() == QPrinter::PdfFormat && !printer.outputFileName().isEmpty();
  if (!to_file) return true;
  // Works on the file by name, so the pages must have been painted first. If it fails, the whole
  // print counts as failed.
  if (!mend_pdf_text(printer.outputFileName())) return false;
  statusBar()->showMessage(QString::fromUtf8(kPdfWritten) + printer.outputFileName());
  return true;
}

void ViewerWindow::save_pdf() {
  QFileDialog dialog(this, QString::fromUtf8("PDF 保存"), native(pdf_file_.parent_path()),
                     QStringLiteral("PDF (*.pdf)"));
  dialog.setAcceptMode(QFileDialog::AcceptSave);
  // A name typed without a suffix gets .pdf.
  dialog.setDefaultSuffix(QStringLiteral("pdf"));
  dialog.setProxyModel(platform::qt::file_dates_in_japanese(&dialog));
  // The folder was given to the dialog above, so only the name is selected here.
  dialog.selectFile(native(pdf_file_.filename()));
  if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return;
  write_pdf_to(dialog.selectedFiles().first());
}

bool ViewerWindow::write_pdf_to(const QString& path) {
  if (!write_pdf(report_, path)) {
    QMessageBox::warning(this, QString::fromUtf8("PDF 保存"), QString::fromUtf8(kPdfNotWritten) + path);
    return false;
  }
  // Taken over only after a successful write, so the next Save or Print proposes this file and a
  // failed one leaves the proposal as it was.
  pdf_file_ = std::filesystem::path(QFile::encodeName(path).toStdString());
  statusBar()->showMessage(QString::fromUtf8(kPdfWritten) + path);
  return true;
}

}  // namespace viewer
