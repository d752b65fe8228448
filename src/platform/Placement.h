// Keeps windows on the screen that their parent is on.
#pragma once

#include <QWidget>

namespace sonavel {

/// The screen's free area, shrunk by the size of a window's frame.
QRect RoomOnScreen(const QWidget& window);

/// Moves the window to `wanted`, counted from the screen's corner, or as near as keeps it whole. Of a window that is
/// too large, the top left part stays visible.
void PlaceOnScreen(QWidget& window, QPoint wanted);

}  // namespace sonavel
