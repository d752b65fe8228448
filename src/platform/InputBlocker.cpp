#include "platform/InputBlocker.h"

#include <QCursor>
#include <QEvent>
#include <QGuiApplication>

namespace sonavel {

InputBlocker::InputBlocker() {
    qApp->installEventFilter(this);
    QGuiApplication::setOverrideCursor(Qt::WaitCursor);
}

InputBlocker::~InputBlocker() {
    QGuiApplication::restoreOverrideCursor();
}

bool InputBlocker::eventFilter(QObject* /*watched*/, QEvent* event) {
    const QEvent::Type type = event->type();
    if (type == QEvent::Close) event->ignore();
    return event->isInputEvent() || type == QEvent::Shortcut || type == QEvent::Close;
}

}  // namespace sonavel
