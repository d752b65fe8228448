/*
 * Filters the application's events on behalf of everyone who shares the watcher. A mouse press is
 * reported to its window at once, an activation only if no window or dialog was hidden shortly
 * before. The filter consumes nothing.
 */
#include "dialogs/ActivationWatcher.h"

#include <QApplication>

namespace sonavel {
namespace {

// The focus may go to another program instead, and then no activation ends the wait.
constexpr std::chrono::milliseconds kHandBackTime{500};

void ReportClick(QWidget& widget) {
    if (auto* window = dynamic_cast<ActivationWatcher::Window*>(widget.window())) window->OnClickActivation();
}

}  // namespace

std::shared_ptr<ActivationWatcher> ActivationWatcher::Share() {
    // Held weakly, so the filter goes with its last holder and a later call makes a new one.
    static std::weak_ptr<ActivationWatcher> shared;
    auto watcher = shared.lock();
    if (!watcher) shared = watcher = std::make_shared<ActivationWatcher>();
    return watcher;
}

ActivationWatcher::ActivationWatcher() {
    qApp->installEventFilter(this);
}

bool ActivationWatcher::eventFilter(QObject* watched, QEvent* event) {
    if (!watched->isWidgetType()) return false;
    auto& widget = *static_cast<QWidget*>(watched);
    const QEvent::Type type = event->type();
    if (type == QEvent::MouseButtonPress) ReportClick(widget);
    if (widget.windowType() != Qt::Window && widget.windowType() != Qt::Dialog) return false;

    if (type == QEvent::Hide) m_handBack.Start(kHandBackTime);
    if (type == QEvent::WindowActivate) {
        // One hide excuses one activation: after a hide, an activation at 100 ms is passed over,
        // but another at 200 ms is reported.
        if (!m_handBack.IsRunning()) ReportClick(widget);
        m_handBack.Stop();
    }
    return false;
}

}  // namespace sonavel
