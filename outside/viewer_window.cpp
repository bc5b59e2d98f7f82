#include "outside/viewer_window.h"

#include <QAction>
#include <QFileDialog>
#include <QKeySequence>
#include <QLabel>
#include <QListWidget>
#include <QMessageBox>
#include <QPixmap>
#include <QPrintDialog>
#include <QPrinter>
#include <QScrollArea>
#include <QSplitter>
#include <QToolBar>
#include <algorithm>

#include "outside/viewer_painter.h"

namespace viewer {

namespace {

constexpr int kPageWidthPixels = 820;
constexpr int kWindowWidth = 1100;
constexpr int kWindowHeight = 900;
constexpr int kListWidth = 260;

}  // namespace

ViewerWindow::ViewerWindow(Report report) : report_(std::move(report)), chapter_pages_(report_.chapter_pages()) {
  setWindowTitle(QString::fromUtf8("VIEWQVE2 - 計算書"));
  resize(kWindowWidth, kWindowHeight);

  chapter_list_ = new QListWidget;
  chapter_list_->setObjectName(QStringLiteral("chapters"));
  for (const auto& chapter : report_.chapters) chapter_list_->addItem(qt_text(chapter.title));
  page_view_ = new QLabel;
  page_view_->setObjectName(QStringLiteral("page"));
  page_view_->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
  page_view_->setStyleSheet(QStringLiteral("background-color: gray;"));  // the white page stands out
  auto* scroll = new QScrollArea;
  scroll->setWidget(page_view_);
  scroll->setWidgetResizable(true);
  auto* splitter = new QSplitter;
  splitter->addWidget(chapter_list_);
  splitter->addWidget(scroll);
  splitter->setSizes({kListWidth, kWindowWidth - kListWidth});
  setCentralWidget(splitter);

  auto* tools = addToolBar(QString::fromUtf8("操作"));
  tools->addAction(QString::fromUtf8("印刷..."), QKeySequence::Print, this, &ViewerWindow::print);
  tools->addAction(QString::fromUtf8("PDF 保存..."), QKeySequence::Save, this, &ViewerWindow::save_pdf);
  tools->addSeparator();
  tools->addAction(QString::fromUtf8("前のページ"), QKeySequence::MoveToPreviousPage, this, [this] { show_page(page_ - 1); });
  tools->addAction(QString::fromUtf8("次のページ"), QKeySequence::MoveToNextPage, this, [this] { show_page(page_ + 1); });
  page_number_ = new QLabel;
  page_number_->setObjectName(QStringLiteral("page_number"));
  tools->addWidget(page_number_);

  connect(chapter_list_, &QListWidget::currentRowChanged, this, [this](int row) {
    if (row >= 0 && row < static_cast<int>(chapter_pages_.size())) show_page(chapter_pages_[row]);
  });
  show_page(0);
}

void ViewerWindow::show_page(int page) {
  const int pages = static_cast<int>(report_.pages.size());
  if (pages == 0) return;
  page_ = std::clamp(page, 0, pages - 1);
  page_view_->setPixmap(QPixmap::fromImage(render_page(report_, page_, kPageWidthPixels)));
  page_number_->setText(QStringLiteral("  %1 / %2").arg(page_ + 1).arg(pages));
  const int chapter = report_.pages[page_].chapter;
  if (chapter_list_->currentRow() != chapter) {
    QSignalBlocker quiet(chapter_list_);
    chapter_list_->setCurrentRow(chapter);
  }
}

void ViewerWindow::print() {
  QPrinter printer(QPrinter::HighResolution);
  printer.setPageSize(QPageSize(QPageSize::A4));
  QPrintDialog dialog(&printer, this);
  dialog.setMinMax(1, static_cast<int>(report_.pages.size()));
  if (dialog.exec() != QDialog::Accepted) return;
  const bool all = printer.fromPage() == 0;
  const int first = all ? 0 : printer.fromPage() - 1;
  const int last = all ? static_cast<int>(report_.pages.size()) - 1 : printer.toPage() - 1;
  if (!paint_pages(printer, report_, first, last)) {
    QMessageBox::warning(this, QString::fromUtf8("印刷"), QString::fromUtf8("印刷できませんでした。"));
  }
}

void ViewerWindow::save_pdf() {
  const QString path = QFileDialog::getSaveFileName(this, QString::fromUtf8("PDF 保存"), QStringLiteral("report.pdf"),
                                                    QStringLiteral("PDF (*.pdf)"));
  if (path.isEmpty()) return;
  if (!write_pdf(report_, path)) {
    QMessageBox::warning(this, QString::fromUtf8("PDF 保存"), QString::fromUtf8("PDF を書けませんでした: ") + path);
  }
}

}  // namespace viewer
