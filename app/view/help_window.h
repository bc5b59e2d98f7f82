#pragma once
// The program's help on the screen: the shipped HTML help file in a window of
// the program's own, opened at a topic (a heading's id), with its links
// followed inside the window.

#include <QTextBrowser>
#include <filesystem>

namespace view {

class HelpWindow : public QTextBrowser {
public:
  explicit HelpWindow(QWidget* owner);

  // Shows `file` scrolled to `topic` ("はじめに.htm" or "はじめに"); a topic
  // that the top of the page shows already is shown with the page's title.
  void show_topic(const std::filesystem::path& file, const QString& topic);

protected:
  // Esc closes the window, as it closes the program's dialogs.
  void keyPressEvent(QKeyEvent* event) override;
};

}  // namespace view
