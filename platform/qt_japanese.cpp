#include "platform/qt_japanese.h"

#include <clocale>

#include <QFileSystemModel>
#include <QIdentityProxyModel>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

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
      {"QPrintDialog", "Invalid Pages Definition", "ページ指定の誤り"},
      {"QPrintDialog",
       "%1 does not follow the correct syntax. Please use ',' to separate ranges and pages, '-' to define ranges and "
       "make sure ranges do not intersect with each other.",
       "%1 は正しいページ指定ではありません。ページと範囲は「,」で区切り、範囲は「-」で示して、範囲が重ならないように"
       "してください。"},
  };
};

// Writes the date column of a file system model in the application's locale.
class ApplicationLocaleDates : public QIdentityProxyModel {
public:
  using QIdentityProxyModel::QIdentityProxyModel;

  QVariant data(const QModelIndex& index, int role) const override {
    if (role == Qt::DisplayRole && index.column() == kDateColumn) {
      if (const auto* files = qobject_cast<const QFileSystemModel*>(sourceModel()))
        return QLocale().toString(files->lastModified(mapToSource(index)), QLocale::ShortFormat);
    }
    return QIdentityProxyModel::data(index, role);
  }

private:
  static constexpr int kDateColumn = 3;  // name, size, type, date modified
};

}  // namespace

QAbstractProxyModel* file_dates_in_japanese(QObject* owner) { return new ApplicationLocaleDates(owner); }

bool speak_japanese(QCoreApplication& application) {
  // QCoreApplication sets the user's locale on start; numbers go back to C.
  std::setlocale(LC_NUMERIC, "C");
  const QLocale japanese(QLocale::Japanese, QLocale::Japan);
  QLocale::setDefault(japanese);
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
