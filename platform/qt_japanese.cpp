#include "platform/qt_japanese.h"

#include <clocale>

#include <QEvent>
#include <QFileDialog>
#include <QFileSystemModel>
#include <QHeaderView>
#include <QIdentityProxyModel>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>
#include <QTreeView>

namespace platform::qt {

namespace {

// Texts of Qt's own dialogs that Debian's Japanese catalogue leaves in
// English. Asked before that catalogue; any other text falls through to it.
class MissingQtTexts : public QTranslator {
public:
  using QTranslator::QTranslator;

  bool isEmpty() const override { return false; }

  QString translate(const char* context, const char* source, const char*, int) const override {
    for (const Text& text : kTexts) {
      if (qstrcmp(context, text.context) == 0 && qstrcmp(source, text.source) == 0)
        return QString::fromUtf8(text.japanese);
    }
    return {};
  }

private:
  struct Text {
    const char* context;
    const char* source;
    const char* japanese;
  };
  static constexpr Text kTexts[] = {
      {"QPrintSettingsOutput", "Pages", "ページ指定"},
      {"QPrintSettingsOutput", "Double Sided Printing", "両面印刷"},
      {"QPrintSettingsOutput", "Off", "しない"},
      {"QPrintSettingsOutput", "Long side binding", "長辺綴じ"},
      {"QPrintSettingsOutput", "Short side binding", "短辺綴じ"},
      {"QPrintPropertiesWidget", "Advanced", "詳細設定"},
      {"QPrintDialog", "Invalid Pages Definition", "ページ指定の誤り"},
      // The type column of the file dialogs' detailed list.
      {"QAbstractFileIconProvider", "Folder", "フォルダー"},
      {"QAbstractFileIconProvider", "Shortcut", "ショートカット"},
      {"QAbstractFileIconProvider", "Drive", "ドライブ"},
      {"QAbstractFileIconProvider", "Unknown", "不明"},
      {"QPrintDialog",
       "%1 does not follow the correct syntax. Please use ',' to separate ranges and pages, '-' to define ranges and "
       "make sure ranges do not intersect with each other.",
       "%1 は正しいページ指定ではありません。ページと範囲は「,」で区切り、範囲は「-」で示して、範囲が重ならないように"
       "してください。"},
  };
};

// Writes the size and date columns of a file system model in the
// application's locale, the sizes as a Japanese file dialog does.
class ApplicationLocaleDates : public QIdentityProxyModel {
public:
  using QIdentityProxyModel::QIdentityProxyModel;

  QVariant data(const QModelIndex& index, int role) const override {
    const auto* files = qobject_cast<const QFileSystemModel*>(sourceModel());
    if (role == Qt::DisplayRole && files != nullptr) {
      const QModelIndex file = mapToSource(index);
      if (index.column() == kSizeColumn && !files->isDir(file)) return file_size_text(files->size(file));
      if (index.column() == kDateColumn) return QLocale().toString(files->lastModified(file), QLocale::ShortFormat);
    }
    return QIdentityProxyModel::data(index, role);
  }

private:
  static constexpr int kSizeColumn = 1;  // name, size, type, date modified
  static constexpr int kDateColumn = 3;
};

// Every column of the dialog's detailed file list as wide as its widest
// entry, so that no size, type or date is cut short; the list scrolls
// sideways when the columns are wider than the dialog.
void fit_columns_to_contents(QFileDialog& dialog) {
  for (auto* list : dialog.findChildren<QTreeView*>()) {
    list->header()->setStretchLastSection(false);
    list->header()->setSectionResizeMode(QHeaderView::ResizeToContents);
  }
}

// Every file dialog as it is shown: the dialogs that Qt's own dialogs open
// (the print dialog's choice of its output file) get the dates of the
// application's locale, a dialog that has its own proxy model keeps it; the
// columns of every file list fit their contents.
class FileDialogDates : public QObject {
public:
  using QObject::QObject;

  bool eventFilter(QObject* watched, QEvent* event) override {
    auto* dialog = event->type() == QEvent::Show ? qobject_cast<QFileDialog*>(watched) : nullptr;
    if (dialog == nullptr) return false;
    if (dialog->proxyModel() == nullptr) dialog->setProxyModel(file_dates_in_japanese(dialog));
    fit_columns_to_contents(*dialog);
    return false;
  }
};

}  // namespace

QAbstractProxyModel* file_dates_in_japanese(QObject* owner) { return new ApplicationLocaleDates(owner); }

QString file_size_text(qint64 bytes) {
  constexpr qint64 kBytesPerKb = 1024;
  const qint64 kb = (bytes + kBytesPerKb - 1) / kBytesPerKb;
  return QLocale().toString(kb) + QStringLiteral(" KB");
}

bool speak_japanese(QCoreApplication& application) {
  // QCoreApplication sets the user's locale on start; numbers go back to C.
  std::setlocale(LC_NUMERIC, "C");
  const QLocale japanese(QLocale::Japanese, QLocale::Japan);
  QLocale::setDefault(japanese);
  application.installEventFilter(new FileDialogDates(&application));
  // "qt_" is Qt's catalogue of all its modules' texts. The application owns
  // the translator and outlives every window.
  auto* translator = new QTranslator(&application);
  if (!translator->load(japanese, QStringLiteral("qt"), QStringLiteral("_"),
                        QLibraryInfo::path(QLibraryInfo::TranslationsPath)) ||
      !QCoreApplication::installTranslator(translator)) {
    delete translator;
    return false;
  }
  // Installed last, so asked first.
  QCoreApplication::installTranslator(new MissingQtTexts(&application));
  return true;
}

}  // namespace platform::qt
