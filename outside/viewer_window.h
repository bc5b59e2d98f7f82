#pragma once
// The viewer's window: the chapter list ("chapters"), the page on view
// ("page", its number in "page_number"), Print and Save as PDF.

#include <QMainWindow>

#include "outside/viewer_layout.h"

class QLabel;
class QListWidget;
class QScrollArea;

namespace viewer {

class ViewerWindow : public QMainWindow {
public:
  explicit ViewerWindow(Report report);

private:
  void show_page(int page);
  void print();
  void save_pdf();

  Report report_;
  std::vector<int> chapter_pages_;
  QListWidget* chapter_list_ = nullptr;
  QLabel* page_view_ = nullptr;
  QLabel* page_number_ = nullptr;
  int page_ = 0;
};

}  // namespace viewer
