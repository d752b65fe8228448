/*
 * Turns presses on the arrows and the buddy's up and down keys into steps of an index. Every step
 * goes through OnDeltaPos, which shows it in the buddy and marks it pending; CommitPending then
 * tells the parent once. A key step is committed straight away, whereas steps from a held arrow
 * wait for the commit timer or for LetGo.
 */
#include "controls/NumSpin.h"

#include <QKeyEvent>
#include <QPainter>

#include "platform/Look.h"
#include "platform/Messaging.h"
#include "platform/Prompts.h"

namespace sonavel {
namespace {

constexpr std::chrono::milliseconds kCommitPeriod{400};
constexpr std::chrono::milliseconds kRepeatDelay{500};
constexpr std::chrono::milliseconds kRepeatPeriod{50};

constexpr QColor kFace{84, 93, 114};
constexpr QColor kHeldFace{6, 144, 221};

}  // namespace

void CNumSpin::SetBuddy(CNumEdit& buddy) {
    if (m_buddy) m_buddy->removeEventFilter(this);
    m_buddy = &buddy;
    buddy.installEventFilter(this);
    setFocusPolicy(Qt::ClickFocus);
    // A click on the arrows puts the focus in the field, where the keys can carry on.
    setFocusProxy(&buddy);
}

void CNumSpin::SetRange(int min, int max) {
    m_range = {min, max};
    m_buddy->SetRange(min, max);
}

int CNumSpin::GetPos() {
    m_position = m_buddy->GetValue();
    return m_position;
}

void CNumSpin::SetPos(int index) {
    if (!m_range.Contains(index)) {
        ShowMessage("Pos设定错误");
        return;
    }
    m_position = index;
    m_buddy->SetValue(index);
}

void CNumSpin::OnDeltaPos(int delta) {
    // Must be asked before GetPos, which reads the typed text and clears the buddy's flag.
    const bool typed = IsModified();
    const int start = typed ? GetPos() : m_position;
    m_position = m_range.Clamp(start + delta);
    // A step that commits nothing must show nothing either: a bypassed band's field is not to read its remembered gain.
    if (m_position == start && !typed && !m_buddy->IsBeyondRange() && m_heldDelta != 0) return;
    m_pending = true;
    m_buddy->SetValue(m_position);
    // A key press gets here even at the end of the range and commits the unchanged value.
    if (m_heldDelta == 0) CommitPending();
}

void CNumSpin::CommitPending() {
    // The flag is cleared before sending, so a LetGo that arrives while the parent handles the
    // message does not send it twice.
    if (std::exchange(m_pending, false)) SendToParent(*this, {WM_COMMAND, ControlId(*this)});
}

void CNumSpin::Repeat() {
    // Replaces the first delay of 500 ms with the 50 ms period. It is started before the step, so
    // that a LetGo during the step still has the last word.
    m_repeatTimer.Start(kRepeatPeriod);
    OnDeltaPos(m_heldDelta);
}

void CNumSpin::LetGo() {
    // The held state and both timers end before the commit, so no further step can start while the
    // parent is busy with it.
    m_heldDelta = 0;
    m_commitTimer.Stop();
    m_repeatTimer.Stop();
    update();
    CommitPending();
}

bool CNumSpin::event(QEvent* event) {
    // After any of these the release never arrives, and the value would run on by itself.
    const QEvent::Type type = event->type();
    if (type == QEvent::WindowBlocked || type == QEvent::Hide || type == QEvent::EnabledChange) LetGo();
    return QWidget::event(event);
}

bool CNumSpin::eventFilter(QObject* /*watched*/, QEvent* event) {
    if (event->type() != QEvent::KeyPress) return false;
    const int key = static_cast<QKeyEvent*>(event)->key();
    if (key != Qt::Key_Up && key != Qt::Key_Down) return false;
    OnDeltaPos(key == Qt::Key_Up ? 1 : -1);
    // The field never sees these two keys; all other events pass through to it.
    return true;
}

void CNumSpin::mousePressEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton) return;
    // At a height of 20, y from 0 to 9 steps up and the rest steps down. It has to be set before
    // OnDeltaPos, which would otherwise commit at once.
    m_heldDelta = event->pos().y() < height() / 2 ? 1 : -1;
    m_commitTimer.Start(kCommitPeriod);
    m_repeatTimer.Start(kRepeatDelay);
    update();
    OnDeltaPos(m_heldDelta);
}

void CNumSpin::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton) LetGo();
}

void CNumSpin::paintEvent(QPaintEvent* /*event*/) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(isEnabled() ? QColor(Qt::white) : kGreyText.lighter(125));
    const int half = height() / 2;
    for (const int delta : {1, -1}) {
        // At a height of 20 the faces cover rows 0 to 8 and 11 to 19, with a gap between them. The
        // sign of delta also turns the triangle over.
        const QRectF face(0, delta > 0 ? 0 : half + 1, width(), half - 1);
        painter.fillRect(face, delta == m_heldDelta ? kHeldFace : kFace);
        const QPointF centre = face.center();
        painter.drawPolygon(QPolygonF(
            {centre + QPointF(0, -2 * delta), centre + QPointF(-3.5, 2 * delta), centre + QPointF(3.5, 2 * delta)}));
    }
}

}  // namespace sonavel
