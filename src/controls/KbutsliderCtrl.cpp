/*
 * Turns mouse positions into a knob position and paints the result. Press, move and release each
 * ask Dial() for fresh geometry from the current size, so a resize needs no cached state
 * refreshed. Track posts and stores the position in all three cases, while the drawn angle is kept
 * apart and changes only in SetPos and in a move. A press starts a drag, and a release, a lost
 * button or the dead sector ends it.
 */
#include "controls/KbutsliderCtrl.h"

#include <QKeyEvent>
#include <QPainter>

#include "platform/Convert.h"
#include "platform/Messaging.h"

namespace sonavel {
namespace {

constexpr int kThumbTrack = 5;
constexpr QColor kDisc{83, 88, 91};
constexpr QColor kRim{230, 230, 230};

QPointF PixelCentre(Point point) {
    // The middle of pixel 10 lies at 10.5, which keeps antialiased circles symmetric.
    return {point.x + 0.5, point.y + 0.5};
}

void DrawRing(QPainter& painter, QPointF centre, double radius, QColor color, Qt::PenStyle style = Qt::SolidLine) {
    painter.setPen(QPen(color, 1.2, style));
    painter.setBrush(Qt::NoBrush);
    painter.drawEllipse(centre, radius, radius);
}

}  // namespace

CKbutsliderCtrl::CKbutsliderCtrl(QWidget* parent) : QAbstractSlider(parent) {
    setFocusPolicy(Qt::StrongFocus);
    setRange(0, 359);
    setSingleStep(1);
    setPageStep(10);
}

void CKbutsliderCtrl::SetPos(int position) {
    m_position = m_range.Clamp(position);
    // The angle is worked out with the range of this moment, so a new range moves the drawn
    // pointer only at the next SetPos.
    m_angle = KnobDial::PosToAngle(m_position, m_range);
    update();
}

void CKbutsliderCtrl::NotifyParent(int scrollCode) {
    // The shift binds tighter than the bar: code 5 with a slider value of 2 gives 2 * 65536 + 5 =
    // 131077. The code must fit in the low 16 bits.
    PostToParent(*this, {WM_HSCROLL, scrollCode | value() << 16, ControlId(*this)});
}

void CKbutsliderCtrl::Track(Point pointer) {
    NotifyParent(kThumbTrack);
    m_position = KnobDial::AngleToPos(Dial().PointToAngle(pointer), m_range);
    update();
}

// Without this gap, a drag past one end would jump to the other: from full cut to full boost.
bool CKbutsliderCtrl::EndDragInDeadSector(Point pointer) {
    if (!Dial().InDeadSector(pointer)) return false;
    m_dragging = false;
    update();
    return true;
}

void CKbutsliderCtrl::mousePressEvent(QMouseEvent* event) {
    const Point pointer = FromQt(event->pos());
    if (event->button() != Qt::LeftButton || Dial().InDeadSector(pointer)) return;
    if (Dial().InCentreZone(pointer)) {
        m_centrePressed = true;
        m_centreState = CentreState::Pressed;
        OnCentreButtonDown(m_centreState);
    }
    // Only the press that starts a drag tracks. A press in the centre zone starts one too.
    if (!std::exchange(m_dragging, true)) Track(pointer);
}

void CKbutsliderCtrl::mouseMoveEvent(QMouseEvent* event) {
    const Point pointer = FromQt(event->pos());
    // Ends a drag whose release never reached this widget.
    if (!event->buttons().testFlag(Qt::LeftButton)) m_dragging = false;
    if (EndDragInDeadSector(pointer)) return;

    const CentreState inside = m_centrePressed ? CentreState::Pressed : CentreState::Inside;
    m_centreState = Dial().InCentreZone(pointer) ? inside : CentreState::Outside;
    // In the inner zone the drag stays alive, but the knob keeps its last angle and position.
    if (!m_dragging || Dial().InInnerZone(pointer)) return;
    // Track does not touch the angle, so without this line the pointer would not follow the drag.
    m_angle = Dial().PointToAngle(pointer);
    Track(pointer);
    PostToParent(*this, {WM_KNOB_MOVING, ControlId(*this), m_position});
}

void CKbutsliderCtrl::mouseReleaseEvent(QMouseEvent* event) {
    const Point pointer = FromQt(event->pos());
    if (event->button() != Qt::LeftButton || EndDragInDeadSector(pointer)) return;
    if (Dial().InCentreZone(pointer)) {
        m_centrePressed = false;
        OnCentreButtonUp(m_centreState);
    }
    // After a drag that already ended in the dead sector, the release tracks nothing.
    if (std::exchange(m_dragging, false)) Track(pointer);
}

void CKbutsliderCtrl::keyPressEvent(QKeyEvent* event) {
    if (IsNavigationKey(event->key())) PostToParent(*this, {WM_KNOB_MOVED, ControlId(*this), m_position});
    QAbstractSlider::keyPressEvent(event);
}

void CKbutsliderCtrl::resizeEvent(QResizeEvent* /*event*/) {
    const int side = std::min(width(), height());
    // Uses the same side as Dial(), so that the round mask and the drawn knob keep the same size.
    setMask(QRegion(0, 0, side, side, QRegion::Ellipse));
}

void CKbutsliderCtrl::paintEvent(QPaintEvent* /*event*/) {
    constexpr int kDot = KnobDial::kDotRadius;
    const KnobDial dial = Dial();
    const QPointF centre = PixelCentre(dial.centre);
    QPainter painter(this);
    painter.fillRect(rect(), kDisc);
    painter.setRenderHint(QPainter::Antialiasing);

    DrawRing(painter, centre, dial.radius - 1, kRim);
    for (int i = 0; i <= kDot; ++i) {
        // Runs 200, 170, 140 and so on outwards; the shade stays valid only while kDot is at most
        // 6.
        const int grey = 200 - 30 * i;
        DrawRing(painter, centre, dial.radius + i, {grey, grey, grey});
    }
    // An angle in the gap has no place on the rim, so the knob is shown without a pointer.
    if (KnobDial::IsInGap(m_angle)) return;

    const QPointF dot = PixelCentre(dial.AngleToPoint(m_angle));
    painter.setPen(Qt::NoPen);
    painter.setBrush(Qt::red);
    painter.drawEllipse(dot, kDot, kDot);
    for (const int radius : {kDot - 1, kDot - 2}) DrawRing(painter, dot, radius, m_dragging ? Qt::yellow : Qt::red);
    painter.setPen(QPen(Qt::white, 2, Qt::SolidLine, Qt::RoundCap));
    painter.drawLine(centre, dot);
    if (hasFocus()) DrawRing(painter, dot, kDot, Qt::yellow, Qt::DotLine);
}

}  // namespace sonavel
