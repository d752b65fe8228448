// The end of a window that may be closed from one of its own handlers.
#pragma once

#include <QWidget>

namespace sonavel {

/// Deletes the window once no modal loop is running. Qt's deleteLater also acts inside a modal loop that starts after
/// it, such as the "Out of Range" box of a field that loses the focus, while Qt is still using the window.
void DeleteWhenIdle(QWidget& window);

}  // namespace sonavel
