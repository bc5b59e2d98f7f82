/*
 * Paints a laid-out report on a Qt device. paint_pages (printer or PDF) and render_page (screen
 * image) each work out a paint area and end in paint_page, which builds a Grid from it and hands
 * every placed item to the title, text or figure routine. Text stays in code page 932 until
 * draw_segments, because one byte is one column of the grid. The painter's pen and brush are
 * shared state: routines set what they need and mostly leave a black pen behind. write_pdf adds a
 * temporary file, the mending of its text and a check of its end before the rename.
 */
#include "outside/viewer_painter.h"

#include <QCoreApplication>
#include <QFile>
#include <QFont>
#include <QFontMetricsF>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPainterPath>
#include <QPdfWriter>
#include <QPolygonF>
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <variant>

#include "formats/text_markup.h"
#include "outside/viewer_pdf_text.h"
#include "outside/viewer_unfinished_run.h"
#include "platform/text.h"

namespace viewer {

namespace {

constexpr int kHeaderLines = 3;
constexpr int kNoticeLine = 2;  // of the header, under the rule
constexpr int kFooterLines = 2;
constexpr int kPageLines = kHeaderLines + kBodyLines + kFooterLines;
constexpr double kA4HeightMm = 297.0;
constexpr double kTopMarginMm = 10.0;
constexpr int kPdfResolution = 600;
constexpr double kBaselineInLine = 0.8;   // of the line pitch, from the line's top
constexpr double kFontInLine = 0.85;      // largest font size, of the line pitch
// Indexed by heading level. The scale widens the byte cells as well as the font, so a level 0
// heading of 40 bytes covers 44 columns.
constexpr double kHeadingScale[] = {1.1, 1.0, 1.0};
// Text heights in figures come from the records, so a damaged record could ask for an enormous
// font; sized_font stops here.
constexpr int kMaxFontPixels = 4000;
constexpr double kMinFigureExtent = 100;  // figure units: a figure of one point is not blown up
const QColor kVerdictColor(200, 0, 0);
const char* const kFont = "Noto Sans Mono CJK JP";

// The grid of one page inside the device's paint area.
struct Grid {
  QRectF area;
  double column = 0;  // pitch of one byte column
  double line = 0;    // pitch of one line
  double font = 0;    // font size in device pixels

  explicit Grid(const QRectF& paint_area) : area(paint_area) {
    column = area.width() / kColumns;
    line = area.height() / kPageLines;
    // A double-byte character is two columns wide, which limits the font to 2 * column, and the
    // line pitch limits its height. With a column of 10 and a line of 20 the font is min(20, 17) =
    // 17.
    font = std::min(2 * column, kFontInLine * line);
  }
  double x(int column_index) const { return area.left() + column_index * column; }
  double top(int line_index) const { return area.top() + line_index * line; }
  double baseline(int line_index) const { return top(line_index) + kBaselineInLine * line; }
  double body_top(int body_line) const { return top(kHeaderLines + body_line); }
};

QFont sized_font(double pixels, bool bold) {
  QFont font(QString::fromLatin1(kFont));
  font.setStyleHint(QFont::TypeWriter);
  // Qt wants a pixel size above zero, so a size that rounds to 0 is raised to 1.
  font.setPixelSize(std::clamp(static_cast<int>(std::lround(pixels)), 1, kMaxFontPixels));
  font.setBold(bold);
  return font;
}

// Draws `segments` from (x, baseline), every byte `cell` wide, so that texts
// on the grid line up whatever the font's own widths are.
void draw_segments(QPainter& painter, double x, double baseline, double cell, double size,
                   const std::vector<formats::Segment>& segments, bool bold) {
  for (const auto& segment : segments) {
    // Counts code page 932 bytes, not characters: a double-byte character takes two cells. Scripts
    // get a smaller font but keep whole cells, so the text after them stays on the grid.
    const double width = cell * static_cast<double>(segment.text.size());
    const bool script = segment.shift != formats::Shift::None;
    const QFont font = sized_font(script ? size * formats::kScriptScale : size, bold);
    // Device y grows downwards, hence the minus for a raised script. The shift is a share of the
    // full size, not of the reduced script size.
    const double shift = segment.shift == formats::Shift::Super ? -formats::kSuperRise * size
                         : segment.shift == formats::Shift::Sub ? formats::kSubDrop * size
                                                      : 0.0;
    const QString text = qt_text(segment.text);
    // Measured for the device painted on, so that the stretch below fits the widths drawText uses
    // there.
    const double natural = QFontMetricsF(font, painter.device()).horizontalAdvance(text);
    painter.save();
    painter.setFont(font);
    // The origin moves to the start of the segment first, so the scaling stretches the text
    // without moving it. A natural width of 18 in cells of 20 is stretched by 20 / 18; an empty
    // segment skips the division.
    painter.translate(x, baseline + shift);
    if (natural > 0 && width > 0) painter.scale(width / natural, 1.0);
    painter.drawText(QPointF(0, 0), text);
    painter.restore();
    x += width;
  }
}

// A judgement that failed: the value ends with the verdict "OUT".
bool is_failed_verdict(const std::string& text) {
  static const std::string kFullWidthOut = platform::utf8_to_cp932("ＯＵＴ");
  // Blanks that pad the value are ignored, and a value of blanks alone is no verdict. "1.25 OUT  "
  // is cut to 8 bytes, of which the last 3 are compared.
  const auto end = text.find_last_not_of(' ');
  if (end == std::string::npos) return false;
  const std::string trimmed = text.substr(0, end + 1);
  for (const std::string& verdict : {std::string("OUT"), kFullWidthOut}) {
    if (trimmed.size() >= verdict.size() && trimmed.compare(trimmed.size() - verdict.size(), verdict.size(), verdict) == 0) {
      return true;
    }
  }
  return false;
}

void paint_text_item(QPainter& painter, const Grid& grid, int body_line, const Item& item) {
  const bool heading = item.kind == ItemKind::Heading;
  // Levels outside 0 to 2 take the nearest entry of the table.
  const double scale = heading ? kHeadingScale[std::clamp(item.heading_level, 0, 2)] : 1.0;
  const double baseline = grid.body_top(body_line) + kBaselineInLine * grid.line;
  for (const auto& run : item.runs) {
    // Only runs marked as fields are tested, so other text of the line that ends in OUT stays
    // black.
    const bool failed = run.field && is_failed_verdict(run.text);
    painter.setPen(failed ? kVerdictColor : QColor(Qt::black));
    // The start column is not scaled, only the cells after it, so a larger heading still begins on
    // its grid column.
    draw_segments(painter, grid.x(run.column), baseline, grid.column * scale, grid.font * scale,
                  formats::split_chapter_markup(run.text), heading || failed);
  }
  painter.setPen(Qt::black);
}

// Figure units to the page, fitted into a box with the aspect kept.
struct FigureFit {
  double scale = 1;
  double dx = 0;
  double dy = 0;
  // There is no change of sign for y: figure units grow downwards, as the page does.
  QPointF map(double x, double y) const { return {dx + x * scale, dy + y * scale}; }
  QPointF map(const Point& p) const { return map(p.x, p.y); }
};

FigureFit fit_figure(const Extent& extent, const QRectF& box, double column) {
  // The lower limit also keeps a figure without width or height from dividing by zero below.
  const double width = std::max(extent.right - extent.left, kMinFigureExtent);
  const double height = std::max(extent.bottom - extent.top, kMinFigureExtent);
  FigureFit fit;
  // The tighter of two limits wins. A figure of 2000 by 1000 units in a box of 4000 by 3000 gives
  // the ratios 2 and 3, so the width decides and 2 * kFigureFill is the first limit. The second
  // keeps kFigureUnitsPerColumn units from growing wider than one text column, so a small figure
  // is not stretched to fill its box.
  fit.scale = std::min(kFigureFill * std::min(box.width() / width, box.height() / height),
                       column / kFigureUnitsPerColumn);
  // Puts the middle of the extent on the middle of the box. For an extent from 0 to 2000, a scale
  // of 2 and a box centre at 3000, dx is 3000 - 1000 * 2 = 1000, and the figure spans 1000 to
  // 5000.
  fit.dx = box.center().x() - (extent.left + width / 2) * fit.scale;
  fit.dy = box.center().y() - (extent.top + height / 2) * fit.scale;
  return fit;
}

QPen figure_pen(QPainter& painter, int style, int pen) {
  // An inch is 25.4 mm: at 600 dots per inch a millimetre is about 23.6 pixels.
  const double pixels_per_mm = painter.device()->logicalDpiX() / 25.4;
  QPen result(Qt::black, pen_width_mm(pen) * pixels_per_mm);
  static const Qt::PenStyle kStyles[] = {Qt::SolidLine, Qt::DashLine, Qt::DotLine, Qt::DashDotLine};
  // A style number outside the table, as in a damaged record, is drawn solid.
  result.setStyle(style >= 0 && style <= 3 ? kStyles[style] : Qt::SolidLine);
  // Qt's default square cap would lengthen each stroke by half the pen width at both ends.
  result.setCapStyle(Qt::FlatCap);
  return result;
}

// Fills with the painter's current brush, so the caller sets that first. For a tip at (100, 0), a
// line from (0, 0), length 30 and width 20, the base is at (70, 0) and the other corners at (70,
// 10) and (70, -10).
void draw_arrow_head(QPainter& painter, QPointF tip, QPointF from, double length, double width) {
  const QPointF along = tip - from;
  const double norm = std::hypot(along.x(), along.y());
  // A line without length has no direction, and dividing by its norm would fail.
  if (norm <= 0) return;
  const QPointF unit = along / norm;
  const QPointF normal(-unit.y(), unit.x());
  const QPointF base = tip - unit * length;
  painter.drawPolygon(QPolygonF({tip, base + normal * (width / 2), base - normal * (width / 2)}));
}

// Visitor for std::visit with one overload per record type. It keeps references, so the painter
// and the fit must outlive it. Each overload sets the pen and brush it depends on, since the
// record before may have left others.
class FigurePainter {
public:
  FigurePainter(QPainter& painter, const FigureFit& fit) : painter_(painter), fit_(fit) {}

  void operator()(const LineRecord& line) {
    painter_.setPen(figure_pen(painter_, line.style, line.pen));
    painter_.drawLine(fit_.map(line.from), fit_.map(line.to));
  }
  void operator()(const BoxRecord& box) {
    painter_.setPen(figure_pen(painter_, box.style, box.pen));
    // A triangle or an arrow drawn earlier leaves a black brush, which would fill the box.
    painter_.setBrush(Qt::NoBrush);
    // The two corners may come in either order; normalizing makes width and height positive.
    painter_.drawRect(QRectF(fit_.map(box.corner1), fit_.map(box.corner2)).normalized());
  }
  void operator()(const TriangleRecord& triangle) {
    painter_.setPen(figure_pen(painter_, 0, kTrianglePen));
    painter_.setBrush(Qt::black);
    painter_.drawPolygon(QPolygonF({fit_.map(triangle.corners[0]), fit_.map(triangle.corners[1]),
                                    fit_.map(triangle.corners[2])}));
  }
  void operator()(const ArrowRecord& arrow) {
    const QPointF from = fit_.map(arrow.from);
    const QPointF to = fit_.map(arrow.to);
    painter_.setPen(figure_pen(painter_, 0, kArrowPen));
    painter_.drawLine(from, to);
    painter_.setBrush(Qt::black);
    // A negative head length would put the base of the head beyond its tip, so only the magnitudes
    // count.
    const double length = std::abs(arrow.head_length) * fit_.scale;
    const double width = std::abs(arrow.head_width) * fit_.scale;
    draw_arrow_head(painter_, to, from, length, width);
    // Tip and origin change places for the head at the other end. Values other than 2 draw a
    // single head.
    if (arrow.heads == 2) draw_arrow_head(painter_, from, to, length, width);
  }
  void operator()(const TextRecord& text) {
    painter_.save();
    painter_.setPen(Qt::black);
    painter_.translate(fit_.map(text.at));
    // QPainter turns clockwise for positive angles, while a positive angle in the record turns the
    // text counter-clockwise: 90 reads upwards.
    painter_.rotate(-text.angle);
    // The record's width is that of a double-byte character, so one byte gets half of it: at width
    // 100, the four bytes of "12.3" take 200 figure units.
    draw_segments(painter_, 0, 0, text.width / 2.0 * fit_.scale, text.height * fit_.scale,
                  formats::split_figure_markup(text.text), false);
    painter_.restore();
  }
  void operator()(const LegendRecord&) {}  // drawn together in one corner

private:
  QPainter& painter_;
  const FigureFit& fit_;
};

// Legends in the bottom right corner of the drawing: a stretch of the curve's
// line and its name, on white so that the drawing does not cross them.
void paint_legends(QPainter& painter, const Grid& grid, const QRectF& drawing, const Figure& figure) {
  constexpr int kSampleColumns = 4;
  std::vector<const LegendRecord*> legends;
  for (const auto& record : figure.records) {
    if (const auto* legend = std::get_if<LegendRecord>(&record)) legends.push_back(legend);
  }
  // Places the last legend's baseline half a line above the bottom edge, with the others stacked
  // over it. Three legends with a line of 20 and a bottom at 1000 stand at 950, 970 and 990. The
  // count becomes a double before the subtraction, so zero legends do not wrap around.
  double baseline = drawing.bottom() - grid.line * (static_cast<double>(legends.size()) - 1) - grid.line / 2;
  for (const auto* legend : legends) {
    const auto segments = formats::split_figure_markup(legend->text);
    // The sample line, one blank column and the text; one more column stays free at the right
    // edge.
    const double width = (formats::display_columns(segments) + kSampleColumns + 1) * grid.column;
    const double left = drawing.right() - width - grid.column;
    painter.fillRect(QRectF(left, baseline - grid.font, width, grid.line), Qt::white);
    const double middle = baseline - grid.font / 3;
    painter.setPen(figure_pen(painter, legend->style, legend->pen));
    painter.drawLine(QPointF(left, middle), QPointF(left + kSampleColumns * grid.column, middle));
    painter.setPen(Qt::black);
    draw_segments(painter, left + (kSampleColumns + 1) * grid.column, baseline, grid.column, grid.font, segments, false);
    baseline += grid.line;
  }
}

void paint_missing_figure(QPainter& painter, const Grid& grid, const QRectF& box, const std::string& name) {
  painter.setPen(QPen(Qt::black, grid.column / 8, Qt::DashLine));
  painter.setBrush(Qt::NoBrush);
  painter.drawRect(box);
  painter.drawLine(box.topLeft(), box.bottomRight());
  painter.drawLine(box.topRight(), box.bottomLeft());
  // The name is already in code page 932, so only the literals around it are converted.
  const std::string message = platform::utf8_to_cp932("図 ") + name + platform::utf8_to_cp932(" を表示できません");
  const auto segments = formats::split_chapter_markup(message);
  const double x = box.center().x() - formats::display_columns(segments) * grid.column / 2;
  // Clears the crossing diagonals behind the message, so it has to come after them and before the
  // text.
  painter.fillRect(QRectF(x, box.center().y() - grid.line / 2, formats::display_columns(segments) * grid.column, grid.line), Qt::white);
  painter.setPen(Qt::black);
  draw_segments(painter, x, box.center().y() + grid.font / 3, grid.column, grid.font, segments, false);
}

void paint_figure_item(QPainter& painter, const Grid& grid, int body_line, const Item& item) {
  // The division drops a half: with 29 columns to spare, 14 are left of the figure and 15 right of
  // it.
  const double left = grid.x((kColumns - item.figure_columns) / 2);
  // A quarter line free above and below keeps the lines around off the box.
  const QRectF box(left, grid.body_top(body_line) + grid.line / 4, item.figure_columns * grid.column,
                   (item.height - 0.5) * grid.line);
  // A figure that could not be had gets the crossed box and a message, while one that has no
  // extent leaves its place blank.
  if (!item.figure) {
    paint_missing_figure(painter, grid, box, item.figure_name);
    return;
  }
  const auto extent = figure_extent(*item.figure);
  if (!extent) return;
  const FigureFit fit = fit_figure(*extent, box, grid.column);
  painter.save();
  painter.setRenderHint(QPainter::Antialiasing);
  FigurePainter draw(painter, fit);
  for (const auto& record : item.figure->records) std::visit(draw, record);
  painter.restore();
  // Comes after all the records, because the white patches of the legends must cover the drawing.
  paint_legends(painter, grid, QRectF(fit.map(extent->left, extent->top), fit.map(extent->right, extent->bottom)),
                *item.figure);
  painter.setBrush(Qt::NoBrush);
}

std::string stamp_text(const JobStamp& stamp) {
  // A chapter without a stamp gives an empty text, so the header shows the job name without a
  // date.
  if (!stamp.stamped()) return {};
  constexpr int kCentury = 2000;
  char text[64];
  // The year is stored without its century: 7, 4, 2, 10, 15, 3 becomes "2007/04/02 10:15:03".
  // snprintf cuts whatever would not fit the buffer.
  std::snprintf(text, sizeof text, "%04d/%02d/%02d %02d:%02d:%02d", kCentury + stamp.year, stamp.month,
                stamp.day, stamp.hour, stamp.minute, stamp.second);
  return text;
}

// A chapter's title in bold from the left edge on the line whose top is
// `top`, and a rule across the page through the middle of the line under it.
void draw_chapter_title(QPainter& painter, const Grid& grid, double top, const std::string& title) {
  painter.setPen(Qt::black);
  draw_segments(painter, grid.x(0), top + kBaselineInLine * grid.line, grid.column, grid.font,
                formats::split_chapter_markup(title), true);
  const double rule = top + grid.line * 3 / 2;
  painter.setPen(QPen(Qt::black, grid.column / 10));
  painter.drawLine(QPointF(grid.area.left(), rule), QPointF(grid.area.right(), rule));
  painter.setPen(Qt::black);
}

void paint_header(QPainter& painter, const Grid& grid, const Chapter& chapter, int page, int pages) {
  draw_chapter_title(painter, grid, grid.top(0), chapter.title);
  const std::string right = chapter.stamp.job_name + "  " + stamp_text(chapter.stamp);
  const auto right_segments = formats::split_chapter_markup(right);
  // Aligned to the right by the columns counted after the markup is split off; the raw length
  // would include the markup's own bytes.
  draw_segments(painter, grid.x(kColumns - formats::display_columns(right_segments)), grid.baseline(0), grid.column,
                grid.font, right_segments, false);
  const std::string number = std::to_string(page + 1) + " / " + std::to_string(pages);
  draw_segments(painter, grid.x((kColumns - static_cast<int>(number.size())) / 2), grid.baseline(kPageLines - 1),
                grid.column, grid.font, {formats::Segment{number, formats::Shift::None}}, false);
}

// On every page of a run that did not complete, under the header's rule: a
// page taken out of the report still says that its results are not valid.
void paint_unfinished_run_notice(QPainter& painter, const Grid& grid, const formats::UnfinishedRun& run) {
  // The limit is in bytes, one per column, and the cut does not split a double-byte character.
  const std::string notice = platform::cut_at_char_boundary(unfinished_run_notice(run), kColumns);
  painter.setPen(kVerdictColor);
  draw_segments(painter, grid.x(0), grid.baseline(kNoticeLine), grid.column, grid.font, {formats::Segment{notice, formats::Shift::None}},
                true);
  painter.setPen(Qt::black);
}

// The index is not checked here: paint_pages clamps its range and render_page tests the page
// before calling.
void paint_page(QPainter& painter, const QRectF& area, const Report& report, int page_index) {
  const Grid grid(area);
  const PrintedPage& page = report.pages[static_cast<std::size_t>(page_index)];
  paint_header(painter, grid, report.chapters[static_cast<std::size_t>(page.chapter)], page_index,
               static_cast<int>(report.pages.size()));
  if (report.unfinished_run) paint_unfinished_run_notice(painter, grid, *report.unfinished_run);
  for (const auto& placed : page.items) {
    if (placed.item.kind == ItemKind::Figure) {
      paint_figure_item(painter, grid, placed.line, placed.item);
    } else if (placed.item.kind == ItemKind::ChapterTitle) {
      for (const auto& run : placed.item.runs) draw_chapter_title(painter, grid, grid.body_top(placed.line), run.text);
    } else {
      paint_text_item(painter, grid, placed.line, placed.item);
    }
  }
}

}  // namespace

// Byte counts give the column widths, so text is converted only when it is handed to Qt, after it
// has been measured.
QString qt_text(const std::string& cp932) { return QString::fromStdString(platform::cp932_to_utf8(cp932)); }

bool paint_pages(QPagedPaintDevice& device, const Report& report, int first, int last) {
  first = std::max(first, 0);
  // For a report without pages this gives -1, and the loop below does not run.
  last = std::min(last, static_cast<int>(report.pages.size()) - 1);
  QPainter painter;
  if (!painter.begin(&device)) return false;
  // The device's width and height leave out the margins and its origin is the corner of the
  // paintable area, so no offset is added, unlike in render_page.
  const QRectF area(0, 0, device.width(), device.height());
  for (int page = first; page <= last; ++page) {
    // Starting the painter already opens the first page; a new page before it would leave a blank
    // one in front.
    if (page > first) device.newPage();
    paint_page(painter, area, report, page);
  }
  return painter.end();
}

namespace {

// The report painted into the PDF file `path`; false when it cannot be.
bool paint_pdf(const Report& report, const QString& path) {
  // Opened here: a place that cannot be written is a plain false (the
  // painter would first warn about it on the console).
  QFile file(path);
  if (!file.open(QIODevice::WriteOnly)) return false;
  // Declared after the file, so it is destroyed first. The file then closes on return, and its
  // buffered bytes are written out before write_pdf reads it again.
  QPdfWriter writer(&file);
  writer.setResolution(kPdfResolution);
  writer.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait,
                                   QMarginsF(kSideMarginMm, kTopMarginMm, kSideMarginMm, kTopMarginMm),
                                   QPageLayout::Millimeter));
  // The first chapter stands for the whole run; the test keeps front() off an empty list.
  if (!report.chapters.empty()) writer.setTitle(qt_text(report.chapters.front().stamp.job_name));
  return paint_pages(writer, report, 0, static_cast<int>(report.pages.size()) - 1);
}

// True when the file at `path` ends with the end-of-file marker of a PDF:
// the writer got every byte onto the disk. (QPdfWriter reports no failed
// write, so a full disk leaves a cut file that it calls done.)
bool is_complete_pdf(const QString& path) {
  // A file that cannot be opened reads as empty, has no marker and so counts as incomplete.
  std::ifstream in(QFile::encodeName(path).toStdString(), std::ios::binary);
  const std::string pdf{std::istreambuf_iterator<char>(in), {}};
  const std::size_t marker = pdf.rfind("%%EOF");
  // The marker is 5 characters long, and only line ends may follow its last occurrence.
  return marker != std::string::npos && pdf.find_first_not_of("\r\n", marker + 5) == std::string::npos;
}

}  // namespace

// The temporary file lies in the target's folder, since a rename cannot cross file systems, and
// carries the process id so that two viewers writing the same PDF do not share it.
bool write_pdf(const Report& report, const QString& path) {
  // The PDF is written beside its place and renamed into it only when whole:
  // a failed write never leaves a cut PDF, nor spoils one that was there.
  const QString temporary = path + QStringLiteral(".tmp") + QString::number(QCoreApplication::applicationPid());
  // The order matters: mending rewrites the finished file, so completeness is tested last, on the
  // bytes that will be kept. The first failure skips the remaining steps.
  const bool written = paint_pdf(report, temporary) && mend_pdf_text(temporary) && is_complete_pdf(temporary);
  std::error_code error;
  if (written) {
    // Replaces an existing PDF in one step. This overload reports failure through `error` instead
    // of throwing, so the temporary file is still removed below.
    std::filesystem::rename(QFile::encodeName(temporary).toStdString(), QFile::encodeName(path).toStdString(), error);
    if (!error) return true;
  }
  QFile::remove(temporary);
  return false;
}

// Must name the font the pages were painted with, because the mending depends on which characters
// share a glyph in it.
bool mend_pdf_text(const QString& path) { return mend_text_layer(path, QFont(QString::fromLatin1(kFont))); }

QImage render_page(const Report& report, int page, int width) {
  // Keeps the A4 proportion: a width of 600 gives 600 * 297 / 210, rounded to 849.
  const int height = static_cast<int>(std::lround(width * kA4HeightMm / kA4WidthMm));
  QImage image(width, height, QImage::Format_RGB32);
  image.fill(Qt::white);
  // A page number out of range gives a blank white sheet, not a null image.
  if (page < 0 || page >= static_cast<int>(report.pages.size())) return image;
  const double per_mm = width / kA4WidthMm;
  // An image has no margins of its own, so those of the PDF are taken off here; the grid then has
  // the same proportions on screen as on paper.
  const QRectF area(kSideMarginMm * per_mm, kTopMarginMm * per_mm, width - 2 * kSideMarginMm * per_mm,
                    height - 2 * kTopMarginMm * per_mm);
  QPainter painter(&image);
  painter.setRenderHint(QPainter::TextAntialiasing);
  paint_page(painter, area, report, page);
  return image;
}

}  // namespace viewer
