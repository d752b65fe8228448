/*
 * Deletes a window from a timer callback, which tries again every 100 ms while a modal widget is
 * open or event loops are nested.
 */
#include "platform/Lifetime.h"

#include <QApplication>
#include <QThread>
#include <QTimer>

namespace sonavel {
namespace {

constexpr std::chrono::milliseconds kRetryPeriod{100};

void DeleteAfter(std::chrono::milliseconds delay, QWidget& window) {
    // The window is also the timer's context, so no callback runs after its destruction.
    QTimer::singleShot(delay, &window, [&window] {
        if (QApplication::activeModalWidget() || QThread::currentThread()->loopLevel() > 1) {
            DeleteAfter(kRetryPeriod, window);
        } else {
            window.deleteLater();
        }
    });
}

}  // namespace

void DeleteWhenIdle(QWidget& window) {
    DeleteAfter({}, window);
}

}  // namespace sonavel
