#include "app/view/help_window.h"

#include <QFile>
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
  if (!QFile::exists(url.toLocalFile())) {
    setPlainText(QString::fromUtf8("ヘルプファイル %1 が見つかりません。").arg(url.toLocalFile()));
  } else {
    setSource(url);
    QString anchor = topic;
    if (anchor.endsWith(QStringLiteral(".htm"))) anchor.chop(4);
    if (!anchor.isEmpty()) scrollToAnchor(anchor);
  }
  setWindowTitle(documentTitle().isEmpty() ? QString::fromUtf8("ヘルプ") : documentTitle());
  if (!isVisible()) centre_on_screen(*this);
  show();
  raise();
  activateWindow();
}

}  // namespace view
