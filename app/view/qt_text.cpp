/*
 * Converts text both ways by way of UTF-8 and builds the windows' font.
 */
#include "app/view/qt_text.h"

#include "platform/text.h"

namespace view {

QString qt_text(const std::string& cp932) { return QString::fromStdString(platform::cp932_to_utf8(cp932)); }

std::string model_text(const QString& text) { return platform::utf8_to_cp932(text.toStdString()); }

QFont japanese_fixed_font(int points) {
  QFont font(QStringLiteral("Noto Sans Mono CJK JP"), points);
  // Guides Qt to a fixed-pitch substitute where the named font is not installed.
  font.setStyleHint(QFont::TypeWriter);
  font.setFixedPitch(true);
  return font;
}

}  // namespace view
