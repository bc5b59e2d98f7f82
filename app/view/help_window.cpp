#include "app/view/help_window.h"

#include <QFile>
#include <QKeyEvent>
#include <QScrollBar>
#include <QUrl>

#include "app/view/main_window_view.h"

namespace view {

namespace {

constexpr int kWidth = 640;
constexpr int kHeight = 520;

}  // namespace

HelpWindow::HelpWindow(QWidget* owner) : QTextBrowser(owner) {
  setWindowFlags(Qt::Window);
  setObjectName(QStringLiteral("help"));
  setOpenExternalLinks(true);
  resize(kWidth, kHeight);
}

void HelpWindow::show_topic(const std::filesystem::path& file, const QString& topic) {
  QUrl url = QUrl::fromLocalFile(QFile::decodeName(QByteArray::fromStdString(std::filesystem::absolute(file).string())));
  const bool found = QFile::exists(url.toLocalFile());
  if (!found) {
    setPlainText(QString::fromUtf8("ヘルプファイル %1 が見つかりません。").arg(url.toLocalFile()));
  } else {
    setSource(url);
  }
  setWindowTitle(documentTitle().isEmpty() ? QString::fromUtf8("ヘルプ") : documentTitle());
  if (!isVisible()) centre_on_screen(*this);
  show();
  raise();
  activateWindow();
  // Scrolled once shown, when the page is laid out at the window's width.
  QString anchor = topic;
  if (anchor.endsWith(QStringLiteral(".htm"))) anchor.chop(4);
  if (found && !anchor.isEmpty()) scrollToAnchor(anchor);
  // A topic near the top (the first under the title) is shown with the title.
  if (verticalScrollBar()->value() < viewport()->height() / 4) verticalScrollBar()->setValue(0);
}

void HelpWindow::keyPressEvent(QKeyEvent* event) {
  if (event->key() == Qt::Key_Escape) {
    close();
    return;
  }
  QTextBrowser::keyPressEvent(event);
}

}  // namespace view
