// A rotary knob that is turned by dragging on its rim. Its parent is posted WM_KNOB_MOVING during a drag and
// WM_KNOB_MOVED for navigation keys; the setters post nothing. The underlying slider's own value is never shown.
#pragma once

#include <QAbstractSlider>

#include "controls/SliderGeometry.h"

namespace sonavel {

class CKbutsliderCtrl : public QAbstractSlider {
public:
    enum class CentreState { Outside, Inside, Pressed };

    explicit CKbutsliderCtrl(QWidget* parent);

    /// The position is left as it is.
    void SetRange(int min, int max) { m_range = {min, max}; }
    void SetRangeMin(int min) { m_range.min = min; }
    void SetRangeMax(int max) { m_range.max = max; }

    void SetPos(int position);
    int GetPos() const { return m_position; }
    void SetLogValue(int frequency) { SetPos(FreqToLogStep(frequency)); }
    int GetLogValue() const { return LogStepToFreq(m_position); }

protected:
    virtual void OnCentreButtonUp(CentreState /*state*/) {}
    virtual void OnCentreButtonDown(CentreState /*state*/) {}
    virtual void NotifyParent(int scrollCode);

    void resizeEvent(QResizeEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    KnobDial Dial() const { return KnobDial(std::min(width(), height())); }
    void Track(Point pointer);
    bool EndDragInDeadSector(Point pointer);

    Range m_range{0, 100};
    int m_position = 0;
    int m_angle = 0;  ///< Where the pointer is drawn. A click changes the position but not this.
    bool m_dragging = false;
    bool m_centrePressed = false;
    CentreState m_centreState = CentreState::Outside;
};

}  // namespace sonavel
