#pragma once
// The viewer's window: the chapter list ("chapters"), the page on view
// ("page", its number in "page_number"), zoom, page keys, Print, Save as PDF
// and Close. It opens inside the screen's available area, centred. The
// chapters of a run that did not complete have a notice over them
// ("unfinished_run") and in the window's title.
//
// Keys: PageUp/PageDown the page before/after, Home/End the first/last page
// of the chapter chosen in the list (the chapter on view, or one that begins
// below the top of the page on view), Ctrl+Home/Ctrl+End the first/last page
// of the report, Ctrl++ and Ctrl+- a zoom step, Ctrl+W (or Esc) closes.

#include <QMainWindow>
#include <filesystem>

#include "outside/viewer_layout.h"

class QLabel;
class QListWidget;
class QPrinter;
class QScrollArea;

namespace viewer {

// Where Save as PDF proposes to write: the folder of the project the report
// is of, named after it. The newest recent project of the main program is
// taken when its name is the job name of the report; else the home folder.
std::filesystem::path pdf_proposal(const Report& report, const std::filesystem::path& newest_project,
                                   const std::filesystem::path& home);

class ViewerWindow : public QMainWindow {
public:
  enum class Zoom { FitWidth, FitPage, Fixed };

  ViewerWindow(Report report, std::filesystem::path pdf_file);

  int page() const { return page_; }
  // The page's width on the screen in pixels.
  int page_width() const { return page_width_; }
  void show_page(int page);
  void set_zoom(Zoom zoom);
  void zoom_step(int steps);  // + larger, - smaller
  // Writes the PDF to `path` and says where in the status bar; false (told
  // in a box) when it cannot be written.
  bool write_pdf_to(const QString& path);
  // Prints the pages the printer's range names (all for none) on `printer`,
  // which the print dialog has set up; a PDF file it writes gets the same
  // text layer as Save as PDF's, and the status bar says where it was
  // written. False when it cannot be printed.
  bool print_on(QPrinter& printer);

protected:
  void resizeEvent(QResizeEvent* event) override;
  void showEvent(QShowEvent* event) override;

private:
  void build_actions();
  QWidget* unfinished_run_banner() const;
  void place_on_screen();
  void render();
  int fitted_width() const;
  void chapter_end(bool last);
  void print();
  void save_pdf();

  Report report_;
  std::vector<int> chapter_pages_;
  std::filesystem::path pdf_file_;
  QListWidget* chapter_list_ = nullptr;
  QScrollArea* scroll_ = nullptr;
  QLabel* page_view_ = nullptr;
  QLabel* page_number_ = nullptr;
  int page_ = 0;
  Zoom zoom_ = Zoom::FitWidth;
  int page_width_ = 0;
  bool placed_ = false;
};

}  // namespace viewer
