/*
 * Paints a progress bar as the leading part of a red-to-blue gradient of 255 strips, up to the
 * strip that reaches the position.
 */
#include "controls/GradientProgressCtrl.h"

#include <QPainter>

#include "platform/Look.h"

namespace sonavel {

void CGradientProgressCtrl::SetRange(int lower, int upper) {
    m_range = {lower, upper};
    SetPos(lower);
}

void CGradientProgressCtrl::SetPos(int position) {
    m_position = position;
    update();
}

void CGradientProgressCtrl::paintEvent(QPaintEvent* /*event*/) {
    constexpr int kBands = 255;
    QPainter painter(this);
    painter.fillRect(rect(), kButtonFace);
    if (m_position <= m_range.min || m_position > m_range.max) return;

    const int length = m_vertical ? height() : width();
    // The share is of the upper bound alone: position 50 of 100 on 200 pixels gives 100.
    const int extent = Truncate(static_cast<double>(m_position) / m_range.max * length);
    for (int band = 0, start = 0; band < kBands && start <= extent; ++band) {
        // Multiplying before dividing makes the last strip end exactly at length.
        const int end = (band + 1) * length / kBands;
        painter.fillRect(m_vertical ? QRect(0, start, width(), end - start) : QRect(start, 0, end - start, height()),
                         QColor(kBands - band, 0, band));
        start = end;
    }
}

}  // namespace sonavel
