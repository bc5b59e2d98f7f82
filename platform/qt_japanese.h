#pragma once
// Every Qt program of the system speaks Japanese, whatever the machine's
// locale: Qt's own texts (the buttons of boxes, the file and print dialogs,
// context menus) come from Qt's Japanese translation, and dates and sizes in
// Qt's dialogs follow the Japanese locale, also in the file dialogs that
// Qt's own dialogs open. Numbers stay those of the C locale, so every number
// is written and read with "." as the system's files have it. The columns of
// every file dialog's file list are as wide as their entries.

#include <QCoreApplication>
#include <QString>

class QAbstractProxyModel;

namespace platform::qt {

// Call right after the application is made. False when Qt's Japanese
// translation is not installed (Debian's qt6-translations-l10n); the
// application then runs with Qt's English texts.
bool speak_japanese(QCoreApplication& application);

// The file list of Qt's file dialogs writes the files' dates in the machine's
// locale ("15 Dec 2026" under C.UTF-8), not in the application's. Given to a
// dialog as its proxy model (QFileDialog::setProxyModel), this model writes
// them in the application's Japanese: 2026/12/15, and the sizes as
// file_size_text does. `owner` owns it.
QAbstractProxyModel* file_dates_in_japanese(QObject* owner);

// A file's size as a Japanese file dialog writes it: whole KB, rounded up
// (1 KB = 1024 bytes), the digits grouped: "0 KB", "1 KB", "1,206 KB". Qt's
// own column writes "7 バイト" and "1.18 KiB".
QString file_size_text(qint64 bytes);

}  // namespace platform::qt
