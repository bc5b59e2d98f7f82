#pragma once
// The one place where the system's CP932 text meets Qt's UTF-16 strings, and
// the font the windows are drawn in.

#include <QFont>
#include <QString>
#include <string>

namespace view {

QString qt_text(const std::string& cp932);
std::string model_text(const QString& text);

// A fixed-pitch Japanese font: a full-width character is exactly twice as
// wide as a half-width one, so texts laid out by byte count line up.
QFont japanese_fixed_font(int points = 9);

}  // namespace view
