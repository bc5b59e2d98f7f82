/*
 * Builds the widgets of a form and keeps both sides in step through two maps, control to widget
 * and widget to control. User actions arrive as Qt signals or through eventFilter, are handed to
 * the form's user_* calls, and in most cases are followed by a push that overwrites what Qt did on
 * its own. Model changes arrive through the observer calls and take the same push. Signals are
 * blocked during a push, or a program change would come back as a user action. The form must list
 * a container before its children, and it must outlive the view.
 */
#include "app/view/form_view.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QFocusEvent>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QStackedWidget>
#include <QStyle>
#include <QTabBar>
#include <QToolButton>
#include <vector>

#include "app/ui/control.h"
#include "app/view/grid_view.h"
#include "app/view/picture_view.h"
#include "app/view/qt_text.h"
#include "app/view/toolbar_icons.h"

namespace view {

// Integer division drops the remainder, so a length shorter than one pixel becomes 0.
int pixels(int twips) { return twips / ui::kTwipsPerPixel; }

namespace {

constexpr int kNoLengthLimit = 32767;  // QLineEdit's own default

}  // namespace

// A tab control: a tab bar over a stack of pages, one page per sub-tab. The
// stack follows the model's current sub-tab only, so that disabling the
// current sub-tab never moves it.
class TabControlWidget : public QWidget {
public:
  explicit TabControlWidget(QWidget* parent) : QWidget(parent), bar_(new QTabBar(this)), stack_(new QStackedWidget(this)) {
    bar_->setDrawBase(true);
    bar_->setExpanding(false);
  }

  QTabBar* bar() { return bar_; }
  // Pages are made by show_state, so a slot has no page until the tab control has been pushed
  // once. FormView places a control whose page is nullptr directly on the view.
  QWidget* page(int tab) { return tab >= 0 && tab < stack_->count() ? stack_->widget(tab) : nullptr; }

  void show_state(const ui::Control& control) {
    // FormView::push blocks the signals of this widget but not those of its child bar. Without
    // this second blocker, adding or selecting a tab here would emit currentChanged and reach the
    // model as the user's choice.
    const QSignalBlocker blocker(bar_);
    while (bar_->count() < control.tab_count()) {
      bar_->addTab(QString());
      auto* page_widget = new QWidget(stack_);
      stack_->addWidget(page_widget);
    }
    for (int tab = 0; tab < control.tab_count(); ++tab) {
      bar_->setTabText(tab, qt_text(control.tab_caption(tab)));
      bar_->setTabEnabled(tab, control.tab_enabled(tab));
      bar_->setTabVisible(tab, control.tab_visible(tab));
    }
    // Set after the loop, because QTabBar moves to another tab by itself when the current one is
    // disabled or hidden. This puts the bar back on the model's tab.
    bar_->setCurrentIndex(control.current_tab());
    stack_->setCurrentIndex(control.current_tab());
    layout_children();
  }

protected:
  void resizeEvent(QResizeEvent*) override { layout_children(); }

private:
  // Controls on a sub-tab are placed relative to the whole tab control, as
  // the page lies under the tab strip.
  void layout_children() {
    bar_->setGeometry(0, 0, width(), bar_->sizeHint().height());
    stack_->setGeometry(0, 0, width(), height());
    // The stack covers the whole widget, strip included, so the bar has to lie above it to be seen
    // and clicked.
    bar_->raise();
  }

  QTabBar* bar_;
  QStackedWidget* stack_;
};

// A bordered frame drawn as the windows draw theirs: the caption sits on the
// top line, which runs half a text line down. Controls placed just below the
// caption thus lie clear of the line (styles such as Fusion put the caption
// above the line, through the first row of controls).
class CaptionedFrame : public QGroupBox {
public:
  using QGroupBox::QGroupBox;

protected:
  // With a text height of 16 the top line runs at y = 8, through the middle of the caption's
  // rectangle; without a title it runs at 0.
  void paintEvent(QPaintEvent*) override {
    QPainter painter(this);
    const QFontMetrics metrics = fontMetrics();
    const int line_y = title().isEmpty() ? 0 : metrics.height() / 2;
    // An etched line: dark, with a light line inside it.
    const QRect outline = rect().adjusted(0, line_y, -2, -2);
    painter.setPen(palette().color(QPalette::Mid));
    painter.drawRect(outline);
    painter.setPen(palette().color(QPalette::Light));
    // In a frame 100 pixels wide the outline is 98 wide, and drawRect covers columns 0 to 98. This
    // copy, moved by one, covers 1 to 99, so both lines stay inside the widget.
    painter.drawRect(outline.translated(1, 1));
    if (title().isEmpty()) return;
    const QRect caption(kCaptionInset, 0, metrics.horizontalAdvance(title()) + 2 * kCaptionPad, metrics.height());
    // Wipes the part of the top line behind the caption, with kCaptionPad pixels clear on either
    // side of the text.
    painter.fillRect(caption, palette().color(QPalette::Window));
    style()->drawItemText(&painter, caption, Qt::AlignCenter, palette(), isEnabled(), title(), QPalette::WindowText);
  }

private:
  static constexpr int kCaptionInset = 6;
  static constexpr int kCaptionPad = 2;
};

namespace {

// Images count from 1 and the ten icons repeat: image 1 and image 11 both give the first. An image
// of 0 would index before the array, so the caller checks for a positive one.
QStyle::StandardPixmap page_button_icon(int image) {
  static const QStyle::StandardPixmap icons[] = {
      QStyle::SP_FileDialogDetailedView, QStyle::SP_MessageBoxWarning, QStyle::SP_ArrowDown,
      QStyle::SP_ArrowRight,             QStyle::SP_DirHomeIcon,       QStyle::SP_BrowserStop,
      QStyle::SP_DriveHDIcon,            QStyle::SP_FileDialogListView, QStyle::SP_ArrowForward,
      QStyle::SP_FileDialogContentsView};
  return icons[(image - 1) % 10];
}

// The caption with each run of two blanks or more (half- or full-width)
// made a line break: "ｅ：傾斜角度（度）    ［横断面で見た角度］" shows its
// bracket whole on the second line.
QString broken_at_padding(const QString& caption) {
  static const QRegularExpression padding(QStringLiteral("[ \\x{3000}]{2,}"));
  QString broken = caption;
  return broken.replace(padding, QStringLiteral("\n"));
}

// A size of 0 keeps the base font's size, while bold, italic and underline are set either way and
// replace those of the base.
QFont styled_font(const ui::Style& style, const QFont& base) {
  QFont font = base;
  if (style.font_points > 0) font.setPointSize(style.font_points);
  font.setBold(style.bold);
  font.setItalic(style.italic);
  font.setUnderline(style.underline);
  return font;
}

Qt::Alignment alignment(ui::Align align) {
  switch (align) {
    case ui::Align::Right: return Qt::AlignRight | Qt::AlignVCenter;
    case ui::Align::Centre: return Qt::AlignCenter;
    case ui::Align::Left: break;
  }
  return Qt::AlignLeft | Qt::AlignVCenter;
}

// Widgets without a click signal of their own (text boxes, labels, pictures):
// a left-button release over them is the control's Click.
bool is_clicked_by_release(QObject* widget) {
  return qobject_cast<QLineEdit*>(widget) != nullptr || qobject_cast<QLabel*>(widget) != nullptr ||
         dynamic_cast<PictureView*>(widget) != nullptr;
}

// Controls of these three kinds get no entry in the maps, which is how control_changed knows to
// pass their changes to the other handler.
bool has_widget(ui::Kind kind) {
  return kind != ui::Kind::MenuItem && kind != ui::Kind::ToolbarButton && kind != ui::Kind::StatusBar;
}

}  // namespace

FormView::FormView(ui::Form& form, QWidget* parent) : QWidget(parent), form_(form) {
  for (ui::Control* control : form_.controls()) {
    if (!has_widget(control->kind())) continue;
    // The parent's widget is looked up in the map filled by this same loop. A parent not found
    // there gives nullptr, and the child then goes directly on the view.
    QWidget* parent_widget = control->parent() ? container_of(*control->parent()) : this;
    if (control->parent() && control->tab_slot() >= 0) {
      if (auto* tabs = dynamic_cast<TabControlWidget*>(widget_of(*control->parent()))) {
        parent_widget = tabs->page(control->tab_slot());
      }
    }
    if (parent_widget == nullptr) parent_widget = this;
    QWidget* widget = create_widget(*control, parent_widget);
    widgets_[control] = widget;
    controls_[widget] = control;
    connect_user_actions(*control, widget);
    // Pushed at once and not after the loop: for a tab control this creates the pages that its
    // children, later in the list, are placed on.
    push(*control);
  }
  // A child with no tab slot is parented to the tab control itself, and Qt stacks a new child
  // above its older siblings. The bars are raised again now that all children exist.
  for (ui::Control* control : form_.controls()) {
    if (auto* tabs = dynamic_cast<TabControlWidget*>(widget_of(*control))) tabs->bar()->raise();
  }
  form_.set_observer(this);
}

FormView::~FormView() {
  // Another observer may have been set on the form since; only this view's own registration is
  // removed.
  if (form_.observer() == this) form_.set_observer(nullptr);
}

QWidget* FormView::widget_of(const ui::Control& control) const {
  const auto found = widgets_.find(&control);
  return found == widgets_.end() ? nullptr : found->second;
}

QWidget* FormView::container_of(const ui::Control& control) { return widget_of(control); }

QWidget* FormView::create_widget(ui::Control& control, QWidget* parent) {
  switch (control.kind()) {
    case ui::Kind::TextBox: return new QLineEdit(parent);
    case ui::Kind::Label: return new QLabel(parent);
    case ui::Kind::Frame: {
      // The choice is made once, from the style at creation. A frame without a border becomes a
      // plain widget, for which push_state sets no caption.
      if (!control.style().border) return new QWidget(parent);
      auto* frame = new CaptionedFrame(parent);
      frame->setMouseTracking(true);  // frames have a MouseMove of their own
      return frame;
    }
    case ui::Kind::OptionButton:
      if (control.image() > 0) {
        auto* button = new QToolButton(parent);
        button->setCheckable(true);
        button->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
        button->setIcon(with_greyed_look(button->style()->standardIcon(page_button_icon(control.image()))));
        button->setIconSize(QSize(16, 16));
        return button;
      } else {
        auto* button = new QRadioButton(parent);
        // Qt would otherwise switch off the other radio buttons of the same parent by itself.
        // Which button is on comes from the model, through push.
        button->setAutoExclusive(false);
        return button;
      }
    case ui::Kind::CheckBox: {
      auto* box = new QCheckBox(parent);
      // Needed to show value 2 as partially checked. Qt's own click then steps through three
      // states, but the push after the click sets the box to the model's value.
      box->setTristate(true);
      return box;
    }
    case ui::Kind::ComboBox: return new QComboBox(parent);
    case ui::Kind::ListBox: return new QListWidget(parent);
    case ui::Kind::CommandButton: return new QPushButton(parent);
    case ui::Kind::Picture: return new PictureView(control, parent);
    case ui::Kind::TabControl: return new TabControlWidget(parent);
    case ui::Kind::Grid: return new GridView(control.grid(), parent);
    case ui::Kind::ScrollBar: {
      const ui::Rect& r = control.geometry();
      // The longer side decides the direction once, at creation; a square counts as vertical.
      return new QScrollBar(r.width > r.height ? Qt::Horizontal : Qt::Vertical, parent);
    }
    default: return new QWidget(parent);
  }
}

// The event filter goes on every widget, since focus and mouse moves are reported for all kinds.
// The lambdas keep a pointer to the control, which must therefore stay valid as long as the view.
// The QAbstractButton case serves push, tool, radio and check buttons alike.
void FormView::connect_user_actions(ui::Control& control, QWidget* widget) {
  ui::Control* c = &control;
  widget->installEventFilter(this);
  if (auto* edit = qobject_cast<QLineEdit*>(widget)) {
    // textEdited is emitted for the user's typing but not for setText. No push follows, so the box
    // is rewritten only if the model calls control_changed.
    QObject::connect(edit, &QLineEdit::textEdited, this, [this, c](const QString& text) {
      const QSignalBlocker blocker(widget_of(*c));
      form_.user_type(*c, model_text(text));
    });
  } else if (auto* button = qobject_cast<QAbstractButton*>(widget)) {
    QObject::connect(button, &QAbstractButton::clicked, this, [this, c] {
      // Qt has already toggled a checkable button when clicked arrives. The push afterwards shows
      // what the model decided, even if that is the state before the click.
      form_.user_click(*c);
      push(*c);
    });
  } else if (auto* combo = qobject_cast<QComboBox*>(widget)) {
    QObject::connect(combo, &QComboBox::activated, this, [this, c](int item) {
      form_.user_select_item(*c, item);
      push(*c);
    });
  } else if (auto* list = qobject_cast<QListWidget*>(widget)) {
    QObject::connect(list, &QListWidget::itemPressed, this, [this, c, list](QListWidgetItem* item) {
      form_.user_select_item(*c, list->row(item));
      push(*c);
    });
  } else if (auto* tabs = dynamic_cast<TabControlWidget*>(widget)) {
    // Only the bar has moved at this point. The push turns the stack to the model's tab, and moves
    // the bar back if the model did not accept the choice.
    QObject::connect(tabs->bar(), &QTabBar::currentChanged, this, [this, c](int tab) {
      form_.user_select_tab(*c, tab);
      push(*c);
    });
  } else if (auto* bar = qobject_cast<QScrollBar*>(widget)) {
    // valueChanged is also emitted for setValue, so it is the blocker in push that keeps program
    // changes from arriving here as scrolling.
    QObject::connect(bar, &QScrollBar::valueChanged, this, [this, c](int value) { form_.user_scroll(*c, value); });
  }
}

// Runs before the widget handles the event, and passes it on, so the widget's own behaviour still
// follows.
bool FormView::eventFilter(QObject* watched, QEvent* event) {
  const auto found = controls_.find(watched);
  if (found != controls_.end()) {
    ui::Control& control = *found->second;
    if (event->type() == QEvent::FocusIn) {
      const auto reason = static_cast<QFocusEvent*>(event)->reason();
      // Focus that returns when a popup closes or the window becomes active again is not a move by
      // the user, so the model is not told.
      if (reason != Qt::PopupFocusReason && reason != Qt::ActiveWindowFocusReason) form_.user_focus(control);
    } else if (event->type() == QEvent::MouseButtonRelease && is_clicked_by_release(watched)) {
      if (static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton) form_.user_click(control);
    } else if (event->type() == QEvent::MouseMove) {
      const auto* mouse = static_cast<QMouseEvent*>(event);
      const QPoint at = mouse->position().toPoint();
      ui::MouseArgs args = mouse_args(mouse->buttons(), mouse->modifiers());
      args.x = at.x() * ui::kTwipsPerPixel;
      args.y = at.y() * ui::kTwipsPerPixel;
      // Pictures also report the position in their own scale, worked out from the unrounded mouse
      // position; x and y are whole pixels turned into twips.
      if (const auto* picture = dynamic_cast<PictureView*>(watched)) {
        const QPointF scaled = picture->to_scale(mouse->position());
        args.scale_x = scaled.x();
        args.scale_y = scaled.y();
      }
      form_.user_mouse_move(control, args);
    }
  }
  return QWidget::eventFilter(watched, event);
}

void FormView::control_changed(ui::Control& control) {
  if (widget_of(control)) {
    push(control);
  } else if (other_change_handler_) {
    other_change_handler_(control);
  }
}

void FormView::focus_changed(ui::Control* focused) {
  // With no focused control in the model, Qt's keyboard focus stays where it is.
  if (focused == nullptr) return;
  QWidget* widget = widget_of(*focused);
  // setFocus comes back through eventFilter as a FocusIn and so as user_focus. The hasFocus test
  // stops the two sides from calling each other without end.
  if (widget && !widget->hasFocus()) widget->setFocus(Qt::OtherFocusReason);
}

void FormView::form_changed() {
  if (form_changed_handler_) form_changed_handler_();
}

void FormView::push(ui::Control& control) {
  QWidget* widget = widget_of(control);
  if (widget == nullptr) return;
  const QSignalBlocker blocker(widget);
  push_state(control, widget);
}

void FormView::push_state(ui::Control& control, QWidget* widget) {
  const ui::Rect& r = control.geometry();
  // A control lacking a width or a height is only moved, and takes the size its widget prefers.
  if (r.width > 0 && r.height > 0) {
    widget->setGeometry(pixels(r.left), pixels(r.top), pixels(r.width), pixels(r.height));
  } else {
    widget->move(pixels(r.left), pixels(r.top));
    widget->adjustSize();
  }
  widget->setEnabled(control.enabled());
  widget->setVisible(control.visible());
  const ui::Style& style = control.style();
  // Starts from the view's font, not the widget's, so a size or weight from an earlier push does
  // not linger once the style drops it.
  widget->setFont(styled_font(style, font()));
  if (style.has_colour) {
    QPalette palette = widget->palette();
    // The style's colour is read as 0xRRGGBB: 0xFF0000 becomes 0xFFFF0000, opaque red.
    const QColor colour(QRgb(0xFF000000u | style.colour));
    palette.setColor(QPalette::WindowText, colour);
    palette.setColor(QPalette::Text, colour);
    widget->setPalette(palette);
  }
  if (style.has_back_colour) {
    QPalette palette = widget->palette();
    palette.setColor(QPalette::Window, QColor(QRgb(0xFF000000u | style.back_colour)));
    widget->setPalette(palette);
    // Many widgets, labels among them, do not paint their Window colour unless this is on.
    widget->setAutoFillBackground(true);
  }
  const QString caption = qt_text(control.caption());

  if (auto* edit = qobject_cast<QLineEdit*>(widget)) {
    // A text box's colour and tooltip come and go with what it holds.
    if (!style.has_colour) {
      QPalette palette = edit->palette();
      palette.setColor(QPalette::Text, QApplication::palette(edit).color(QPalette::Text));
      edit->setPalette(palette);
    }
    edit->setToolTip(qt_text(control.tooltip()));
    const QString text = qt_text(control.text());
    // setText moves the cursor to the end and drops the selection, so an unchanged text is left
    // alone while the user is working in it.
    if (edit->text() != text) {
      edit->setText(text);
      // A text set by the program is shown from its start.
      if (!edit->hasFocus()) edit->setCursorPosition(0);
    }
    // A code page 932 character is one character of Qt's text as well.
    edit->setMaxLength(control.max_length() > 0 ? control.max_length() : kNoLengthLimit);
    edit->setReadOnly(style.read_only);
    edit->setFrame(style.border);
    edit->setAlignment(alignment(style.align));
    // The model's selection counts bytes of its text, Qt's counts characters. With one double-byte
    // character before a selected "A", start 2 and length 1 become setSelection(1, 1). An empty
    // selection leaves the cursor where it is.
    if (control.selection_length() > 0) {
      const QString before = qt_text(control.text().substr(0, static_cast<std::size_t>(control.selection_start())));
      const QString chosen = qt_text(control.text().substr(static_cast<std::size_t>(control.selection_start()),
                                                           static_cast<std::size_t>(control.selection_length())));
      edit->setSelection(static_cast<int>(before.size()), static_cast<int>(chosen.size()));
    }
  } else if (auto* label = qobject_cast<QLabel*>(widget)) {
    if (control.kind() == ui::Kind::Label) {
      // A label as high as two lines or more wraps its caption, at the blanks
      // that pad a line to push the rest of the caption onto the next.
      const bool wraps = pixels(r.height) >= 2 * label->fontMetrics().height();
      label->setText(wraps ? broken_at_padding(caption) : caption);
      label->setAlignment(alignment(style.align));
      label->setFrameShape(style.boxed ? QFrame::Box : QFrame::NoFrame);
      label->setWordWrap(wraps);
    }
  } else if (auto* group = qobject_cast<QGroupBox*>(widget)) {
    group->setTitle(caption);
  } else if (auto* bar = qobject_cast<QScrollBar*>(widget)) {
    // The range goes first, because setValue clamps to the range in force and would cut a value
    // that fits only the new one.
    bar->setRange(control.scroll_min(), control.scroll_max());
    bar->setValue(control.value());
  } else if (auto* picture = dynamic_cast<PictureView*>(widget)) {
    picture->update();  // the scale or what it draws changed
  } else if (auto* tool = qobject_cast<QToolButton*>(widget)) {
    tool->setText(caption);
    tool->setChecked(control.value() == 1);
  } else if (auto* check = qobject_cast<QCheckBox*>(widget)) {
    check->setText(caption);
    check->setCheckState(control.value() == 1 ? Qt::Checked : control.value() == 2 ? Qt::PartiallyChecked : Qt::Unchecked);
  } else if (auto* radio = qobject_cast<QRadioButton*>(widget)) {
    radio->setText(caption);
    radio->setChecked(control.value() == 1);
  } else if (auto* push_button = qobject_cast<QPushButton*>(widget)) {
    push_button->setText(caption);
    push_button->setDefault(style.default_button);
  } else if (auto* combo = qobject_cast<QComboBox*>(widget)) {
    // Clearing also loses the current item, so the index is set after refilling; -1 shows no
    // choice.
    combo->clear();
    for (const std::string& item : control.items()) combo->addItem(qt_text(item));
    combo->setCurrentIndex(control.list_index());
  } else if (auto* list = qobject_cast<QListWidget*>(widget)) {
    list->setSelectionMode(control.multi_select() ? QAbstractItemView::MultiSelection
                                                  : QAbstractItemView::SingleSelection);
    // With the same number of items the texts are replaced in place, which keeps the list's items
    // and scroll position. A changed count rebuilds the list.
    if (list->count() != control.item_count()) {
      list->clear();
      for (const std::string& item : control.items()) list->addItem(qt_text(item));
    } else {
      for (int i = 0; i < control.item_count(); ++i) list->item(i)->setText(qt_text(control.items()[static_cast<std::size_t>(i)]));
    }
    for (int i = 0; i < control.item_count(); ++i) list->item(i)->setSelected(control.item_selected(i));
    // NoUpdate moves the current row without touching the selection just set from the model; a
    // plain setCurrentRow would select the row as well.
    if (control.list_index() >= 0) list->setCurrentRow(control.list_index(), QItemSelectionModel::NoUpdate);
  } else if (auto* tabs = dynamic_cast<TabControlWidget*>(widget)) {
    tabs->show_state(control);
  } else if (auto* grid = dynamic_cast<GridView*>(widget)) {
    grid->refresh();
  }
}

}  // namespace view
