#pragma once
// Every Qt program of the system speaks Japanese, whatever the machine's
// locale: Qt's own texts (the buttons of boxes, the file and print dialogs,
// context menus) come from Qt's Japanese translation, and dates and sizes in
// Qt's dialogs follow the Japanese locale. Numbers stay those of the C
// locale, so every number is written and read with "." as the system's files
// have it.

#include <QCoreApplication>

namespace platform::qt {

// Call right after the application is made. False when Qt's Japanese
// translation is not installed (Debian's qt6-translations-l10n); the
// application then runs with Qt's English texts.
bool speak_japanese(QCoreApplication& application);

}  // namespace platform::qt
