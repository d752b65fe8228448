// Strokes that several controls share.
#pragma once

#include <QPainter>

#include "platform/Look.h"

namespace sonavel {

inline void DrawFocusRect(QPainter& painter, const QRect& rect) {
    painter.setPen(QPen(kButtonShadow, 0, Qt::DotLine));
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(rect.adjusted(0, 0, -1, -1));
}

/// A frame of one pixel just inside `rect`.
inline void DrawBevel(QPainter& painter, const QRect& rect, QColor topLeft, QColor bottomRight) {
    painter.fillRect(rect.x(), rect.y(), rect.width(), 1, topLeft);
    painter.fillRect(rect.x(), rect.y(), 1, rect.height(), topLeft);
    painter.fillRect(rect.x(), rect.bottom(), rect.width(), 1, bottomRight);
    painter.fillRect(rect.right(), rect.y(), 1, rect.height(), bottomRight);
}

/// The look of a disabled caption.
inline void DrawEmbossed(QPainter& painter, const QRect& rect, int flags, const QString& text) {
    painter.setPen(kButtonHighlight);
    painter.drawText(rect.translated(1, 1), flags, text);
    painter.setPen(kGreyText);
    painter.drawText(rect, flags, text);
}

/// One centred line, cut with an ellipsis if it does not fit.
inline void DrawCaption(QPainter& painter, const QRect& rect, QColor color, const QString& text) {
    painter.setPen(color);
    painter.drawText(rect, Qt::AlignCenter | Qt::TextSingleLine,
                     painter.fontMetrics().elidedText(text, Qt::ElideRight, rect.width()));
}

}  // namespace sonavel
