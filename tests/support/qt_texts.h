#pragma once
// Tests of Qt windows: every text a person reads in a window and its
// children, and the English words among them.

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QComboBox>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QRegularExpression>
#include <QTabWidget>
#include <QWidget>

namespace test_support {

// The window's title and the visible texts of its visible children: labels,
// buttons, group titles, tabs, list entries, column headings and hints.
inline QStringList visible_texts(const QWidget& window) {
  QStringList texts{window.windowTitle()};
  auto add = [&texts](const QString& text) {
    if (!text.trimmed().isEmpty()) texts << text;
  };
  for (const QWidget* widget : window.findChildren<QWidget*>()) {
    if (!widget->isVisibleTo(&window)) continue;
    if (auto* label = qobject_cast<const QLabel*>(widget)) add(label->text());
    if (auto* button = qobject_cast<const QAbstractButton*>(widget)) add(button->text());
    if (auto* group = qobject_cast<const QGroupBox*>(widget)) add(group->title());
    if (auto* edit = qobject_cast<const QLineEdit*>(widget)) add(edit->placeholderText());
    if (auto* tabs = qobject_cast<const QTabWidget*>(widget)) {
      for (int i = 0; i < tabs->count(); ++i) add(tabs->tabText(i));
    }
    if (auto* combo = qobject_cast<const QComboBox*>(widget)) {
      for (int i = 0; i < combo->count(); ++i) add(combo->itemText(i));
    }
    if (auto* header = qobject_cast<const QHeaderView*>(widget); header && header->model()) {
      for (int i = 0; i < header->count(); ++i) {
        if (!header->isSectionHidden(i)) add(header->model()->headerData(i, header->orientation()).toString());
      }
    }
  }
  return texts;
}

// The words of two or more Latin letters in `texts`, but for those in
// `allowed` (names such as "PDF" or a file's extension).
inline QStringList english_words(const QStringList& texts, const QStringList& allowed = {}) {
  static const QRegularExpression word(QStringLiteral("[A-Za-z]{2,}"));
  QStringList found;
  for (const QString& text : texts) {
    for (auto match = word.globalMatch(text); match.hasNext();) {
      const QString w = match.next().captured();
      if (!allowed.contains(w)) found << w + QStringLiteral(" in \"") + text + QStringLiteral("\"");
    }
  }
  return found;
}

}  // namespace test_support
