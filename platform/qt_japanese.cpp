#include "platform/qt_japanese.h"

#include <clocale>

#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

namespace platform::qt {

bool speak_japanese(QCoreApplication& application) {
  // QCoreApplication sets the user's locale on start; numbers go back to C.
  std::setlocale(LC_NUMERIC, "C");
  const QLocale japanese(QLocale::Japanese, QLocale::Japan);
  QLocale::setDefault(japanese);
  // "qt_" is Qt's catalogue of all its modules' texts. The application owns
  // the translator and outlives every window.
  auto* translator = new QTranslator(&application);
  if (translator->load(japanese, QStringLiteral("qt"), QStringLiteral("_"),
                       QLibraryInfo::path(QLibraryInfo::TranslationsPath)) &&
      QCoreApplication::installTranslator(translator))
    return true;
  delete translator;
  return false;
}

}  // namespace platform::qt
