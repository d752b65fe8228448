/*
 * Works the widgets through Qt mouse and key events, as a person would, and reads back texts and
 * colours. Controls are looked up by numeric id, and a missing one throws. Activate and Drag also
 * handle what their events post; after the other helpers, a caller that depends on posted work has
 * to call Settle itself.
 */
#include "support/Operator.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QRadioButton>
#include <QTest>

#include "support/StandIns.h"

namespace sonavel::test {

std::string TextOf(const QWidget& window, int id) {
    const QWidget& control = Find(window, id);
    return control.property(qobject_cast<const QComboBox*>(&control) ? "currentText" : "text").toString().toStdString();
}

QColor ColorAt(QWidget& widget, int x, int y) {
    return widget.grab().toImage().pixelColor(x, y);
}

void Activate(QWidget& window) {
    window.show();
    window.activateWindow();
    Settle();
}

void Press(QWidget& control, QPoint point) {
    // QTest takes (0, 0) to mean the centre.
    QTest::mousePress(&control, Qt::LeftButton, {}, point.isNull() ? QPoint(1, 0) : point);
}

void MoveTo(QWidget& control, QPoint point) {
    // Passes on the buttons held at this moment, so that a move after Press counts as a drag.
    QMouseEvent move(QEvent::MouseMove, point, control.mapToGlobal(point), Qt::NoButton, QApplication::mouseButtons(),
                     {});
    QApplication::sendEvent(&control, &move);
}

void Release(QWidget& control, QPoint point) {
    QTest::mouseRelease(&control, Qt::LeftButton, {}, point.isNull() ? QPoint(1, 0) : point);
}

void Drag(QWidget& control, QPoint from, QPoint to) {
    MoveTo(control, from);
    Press(control, from);
    // The move goes to the full target while the release is clamped: in a control 100 wide, a drag
    // to x = 130 moves there and releases at 99.
    MoveTo(control, to);
    Settle();
    // QTest objects to a point outside the window.
    Release(control, {std::clamp(to.x(), 0, control.width() - 1), std::clamp(to.y(), 0, control.height() - 1)});
    Settle();
}

void Click(QWidget& control) {
    // A radio button reacts on its indicator and label alone, which the middle of a wide one can
    // miss.
    const int x = qobject_cast<QRadioButton*>(&control) ? 6 : control.width() / 2;
    QTest::mouseClick(&control, Qt::LeftButton, {}, {x, control.height() / 2});
}

void Click(const QWidget& window, int id) {
    Click(Find(window, id));
}

void Type(QWidget& field, const QString& text) {
    if (!field.isActiveWindow()) Activate(*field.window());
    Click(field);
    QTest::keyClick(&field, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(&field, Qt::Key_Backspace);
    QTest::keyClicks(&field, text);
}

void Enter(const QWidget& window, int id, const QString& text) {
    Type(Find(window, id), text);
    QTest::keyClick(&Find(window, id), Qt::Key_Return);
}

void Choose(const QWidget& window, int id, const QString& item) {
    auto& list = Find<QComboBox>(window, id);
    const int index = list.findText(item);
    if (index < 0) throw std::logic_error("the list does not offer " + item.toStdString());
    list.showPopup();
    // Confirming in the popup makes the box emit its activated signal, which setting the index on
    // the box itself would not.
    list.view()->setCurrentIndex(list.model()->index(index, 0));
    QTest::keyClick(list.view(), Qt::Key_Return);
}

}  // namespace sonavel::test
