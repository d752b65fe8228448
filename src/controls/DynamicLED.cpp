/*
 * Draws a lamp that alternates between a dark and a bright shade. SetLED only stores the colour
 * and shape and restarts the timer; OnTimer copies them into the shown pair that paintEvent reads,
 * so a new setting appears one period later.
 */
#include "controls/DynamicLED.h"

#include "controls/Painting.h"

namespace sonavel {
namespace {

constexpr QColor kBezel{128, 128, 128};
constexpr QColor kBezelLight{192, 192, 192};

QColor Shade(LedColor color, bool bright) {
    const int level = bright ? 250 : 150;
    switch (color) {
        case LedColor::Red: return {level, 0, 0};
        case LedColor::Green: return {0, level, 0};
        case LedColor::Blue: return {0, 0, level};
        case LedColor::Yellow: return bright ? QColor(200, 200, 0) : QColor(level, level, 0);
    }
    return {};
}

}  // namespace

void CDynamicLED::SetLED(LedColor color, LedShape shape, std::chrono::milliseconds period) {
    m_color = color;
    m_shape = shape;
    m_timer.Stop();
    if (period.count() > 0) m_timer.Start(period);
}

void CDynamicLED::OnTimer() {
    // The exchange also puts m_blink back to true. After SetBlink(false) this tick still changes
    // the shade, then the timer rests until SetLED.
    if (!std::exchange(m_blink, true)) m_timer.Stop();
    m_shownColor = Shade(m_color, m_brightNext);
    m_shownShape = m_shape;
    m_brightNext = !m_brightNext;
    update();
}

void CDynamicLED::paintEvent(QPaintEvent* /*event*/) {
    if (!m_shownColor.isValid()) return;
    QPainter painter(this);
    if (m_shownShape == LedShape::Square) {
        painter.fillRect(rect(), m_shownColor);
        DrawBevel(painter, rect(), kBezel, kBezelLight);
        return;
    }

    const QRectF lamp = QRectF(rect()).adjusted(1, 1, -1, -1);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setBrush(m_shownColor);
    for (const QPen& pen : {QPen(kBezel, 2), QPen(kBezelLight, 1)}) {
        painter.setPen(pen);
        painter.drawEllipse(lamp);
    }
    painter.setPen(Qt::white);
    // Qt counts sixteenths of a degree counter-clockwise from three o'clock, so this highlight
    // runs from the bottom to the upper right.
    painter.drawArc(lamp, -90 * 16, 135 * 16);
    painter.setBrush(Qt::white);
    painter.drawEllipse(QRectF(4, 4, 2, 2));
}

}  // namespace sonavel
