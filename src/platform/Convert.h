// Between the lower layers' types and Qt's.
#pragma once

#include <QColor>
#include <QRect>
#include <QString>
#include <string>
#include <string_view>

#include "base/Color.h"
#include "base/Geometry.h"

namespace sonavel {

inline QColor ToQt(Color color) {
    return {color.red, color.green, color.blue};
}

inline QRect ToQt(const Rect& rect) {
    return {rect.left, rect.top, rect.Width(), rect.Height()};
}

inline Point FromQt(QPoint point) {
    return {point.x(), point.y()};
}

/// Texts in records are bytes; each is shown as one character.
inline QString ToQt(std::string_view bytes) {
    return QString::fromLatin1(bytes.data(), static_cast<qsizetype>(bytes.size()));
}

inline std::string FromQt(const QString& text) {
    return text.toLatin1().toStdString();
}

}  // namespace sonavel
