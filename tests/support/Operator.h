// An operator's hands: real mouse and key events, and a look at the pixels.
#pragma once

#include <QWidget>
#include <stdexcept>
#include <string>

namespace sonavel::test {

/// The control with this id that sits directly in `window`.
template <class Control = QWidget>
Control& Find(const QWidget& window, int id) {
    auto* control = dynamic_cast<Control*>(window.findChild<QWidget*>(QString::number(id), Qt::FindDirectChildrenOnly));
    if (!control) throw std::logic_error("there is no such control as " + std::to_string(id));
    return *control;
}

std::string TextOf(const QWidget& window, int id);
QColor ColorAt(QWidget& widget, int x, int y);

/// Shows the window and gives it the keyboard.
void Activate(QWidget& window);

void Press(QWidget& control, QPoint point);
/// With the button as the last Press or Release left it.
void MoveTo(QWidget& control, QPoint point);
void Release(QWidget& control, QPoint point);
/// Hovers, presses, moves and releases, and handles what that posts.
void Drag(QWidget& control, QPoint from, QPoint to);
void Click(QWidget& control);
void Click(const QWidget& window, int id);

/// Clicks into a field and replaces its text, without leaving it.
void Type(QWidget& field, const QString& text);
/// The same, followed by Enter.
void Enter(const QWidget& window, int id, const QString& text);
/// Picks an item from a drop-down list.
void Choose(const QWidget& window, int id, const QString& item);

}  // namespace sonavel::test
