#include "platform/InputBlocker.h"

#include <QApplication>
#include <QCursor>
#include <QEvent>

namespace sonavel {

InputBlocker::InputBlocker() {
    qApp->installEventFilter(this);
    QGuiApplication::setOverrideCursor(Qt::WaitCursor);
}

InputBlocker::~InputBlocker() {
    QGuiApplication::restoreOverrideCursor();
}

bool InputBlocker::eventFilter(QObject* /*watched*/, QEvent* event) {
    // Another window may lose its link meanwhile, and its message box has to be dismissed for the wait to end.
    if (QApplication::activeModalWidget()) return false;
    const QEvent::Type type = event->type();
    if (type == QEvent::Close) event->ignore();
    return event->isInputEvent() || type == QEvent::Shortcut || type == QEvent::Close;
}

}  // namespace sonavel
