#include "controls/SLamp.h"

#include <QPainter>
#include <array>

namespace sonavel {
namespace {

constexpr int kSegmentCount = static_cast<int>(Segments().size());
constexpr int kClipSegment = kSegmentCount - 1;
constexpr int kGap = 2;
constexpr QColor kBackground{76, 85, 118};

QColor SegmentColor(int segment) {
    if (segment == kClipSegment) return Qt::red;
    return segment == kClipSegment - 1 ? Qt::yellow : Qt::green;
}

Segments Column(int height) {
    return (1U << height) - 1;
}

}  // namespace

Segments LitSegments(int levelCode) {
    constexpr std::array kHeights{0, 2, 4, 6, 8, 10, 10, 13, 13};
    // From this code on the unit reports a level together with a clip that it is holding.
    constexpr int kClipHeld = 16;
    constexpr int kLastClipHeld = 22;

    if (levelCode >= 0 && levelCode < std::ssize(kHeights)) return Column(kHeights[levelCode]);
    if (levelCode >= kClipHeld && levelCode <= kLastClipHeld)
        return Column(2 * (levelCode - kClipHeld)).set(kClipSegment);
    return Column(kSegmentCount);
}

CSLamp::CSLamp(QWidget* parent) : QWidget(parent) {
    // Twelve of these repaint ten times a second; nothing behind them should.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void CSLamp::SetLevelCode(int code) {
    const Segments lit = LitSegments(code);
    if (std::exchange(m_lit, lit) != lit) update();
}

void CSLamp::paintEvent(QPaintEvent* /*event*/) {
    QPainter painter(this);
    painter.fillRect(rect(), kBackground);
    const int segmentHeight = (height() - kGap * (kSegmentCount - 1)) / kSegmentCount;
    for (int segment = 0; segment < kSegmentCount; ++segment) {
        const int top = height() - segmentHeight - segment * (segmentHeight + kGap);
        if (m_lit[segment]) painter.fillRect(1, top + 1, width() - 2, segmentHeight - 1, SegmentColor(segment));
    }
}

}  // namespace sonavel
