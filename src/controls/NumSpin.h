// The arrows beside a numeric field, its buddy, which must be set before anything else. A step shows in the buddy at
// once and is committed by sending the parent WM_COMMAND with the spin's own id; while an arrow is held, at most every
// 400 ms and on release.
#pragma once

#include "controls/NumEdit.h"
#include "platform/Timer.h"

namespace sonavel {

class CNumSpin : public QWidget {
public:
    explicit CNumSpin(QWidget* parent) : QWidget(parent) {}

    /// The buddy's up and down keys step too.
    void SetBuddy(CNumEdit& buddy);
    CNumEdit* GetBuddy() const { return m_buddy; }
    /// Also the buddy's.
    void SetRange(int min, int max);
    Range GetRange32() const { return m_range; }

    int GetPos();
    /// Complains to the operator about an index outside the range.
    void SetPos(int index);
    bool IsModified() const { return m_buddy->IsModified(); }

protected:
    bool event(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    void OnDeltaPos(int delta);
    void Repeat();
    void LetGo();
    void CommitPending();

    CNumEdit* m_buddy = nullptr;
    Range m_range;
    int m_position = 0;
    int m_heldDelta = 0;  ///< 0 while no arrow is held.
    bool m_pending = false;
    Timer m_commitTimer{[this] { CommitPending(); }};
    Timer m_repeatTimer{[this] { Repeat(); }};
};

}  // namespace sonavel
