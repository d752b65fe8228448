#include "platform/Placement.h"

#include <QScreen>

#include "base/Numbers.h"

namespace sonavel {
namespace {

// A window has neither a screen nor a frame before it is shown, so its parent's stand in.
const QWidget& Reference(const QWidget& window) {
    return window.parentWidget() ? *window.parentWidget()->window() : window;
}

}  // namespace

QRect RoomOnScreen(const QWidget& window) {
    const QWidget& reference = Reference(window);
    const QRect area = reference.screen()->availableGeometry();
    return {area.topLeft(), area.size() - (reference.frameSize() - reference.size())};
}

void PlaceOnScreen(QWidget& window, QPoint wanted) {
    const QRect room = RoomOnScreen(window);
    const QSize slack = room.size() - window.size();
    wanted += Reference(window).screen()->geometry().topLeft();
    window.move(Range{room.x(), room.x() + slack.width()}.Clamp(wanted.x()),
                Range{room.y(), room.y() + slack.height()}.Clamp(wanted.y()));
}

}  // namespace sonavel
