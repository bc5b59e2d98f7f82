#pragma once
// Paints laid-out report pages with Qt: on screen images, on a printer and
// into PDF files. Each page has a running header (chapter title, job name,
// date and time of the run), the body on the grid of viewer_layout.h, and the
// page number at its foot.

#include <QImage>
#include <QPagedPaintDevice>
#include <QString>
#include <string>

#include "outside/viewer_layout.h"

class QPainter;

namespace viewer {

QString qt_text(const std::string& cp932);

// Paints pages `first` to `last` (0-based, inclusive) one per device page.
// False when the device cannot be painted on.
bool paint_pages(QPagedPaintDevice& device, const Report& report, int first, int last);

// Writes the whole report as an A4 PDF. False when the file cannot be written.
[[nodiscard]] bool write_pdf(const Report& report, const QString& path);

// Mends the text layer of a PDF file that paint_pages wrote (a printer that
// prints to a file), as write_pdf does its own, so that the text copied out
// of it is the report's. False when the file cannot be read or written.
[[nodiscard]] bool mend_pdf_text(const QString& path);

// What the viewer says after writing a PDF, before the file's name (UTF-8).
inline constexpr const char* kPdfWritten = "PDF を保存しました: ";
inline constexpr const char* kPdfNotWritten = "PDF を書けませんでした: ";

// One page as an A4-shaped image `width` pixels wide, for the screen.
QImage render_page(const Report& report, int page, int width);

}  // namespace viewer
